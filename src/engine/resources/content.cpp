/*
 * Finds resources by name across the root folders and hands out their parsed trees. A lookup
 * splits the path into directory and leaf, scans that directory in every root the first time it is
 * asked for, and remembers the names found. Load then reads the file behind the name once and
 * keeps its tree, so later calls return references into the same document. SetRoots and Forget
 * drop whichever of these remembered results no longer hold.
 */
#include "engine/resources/content.h"

#include <fmt/format.h>

#include <memory>
#include <set>
#include <sstream>

#include "engine/platform/files.h"
#include "engine/resources/content_cooked.h"

namespace {

constexpr std::string_view EXTENSION = ".yaml";
constexpr std::string_view SET_EXTENSION = ".set.yaml";

struct Resource {
    // Index into contentRoots, so it only has meaning for the list of roots that was scanned.
    size_t root;
    /// Relative to the root.
    std::string file;
    /// Another file of the same root that claims the name.
    std::string rival;
};
using Directory = StringMap<Resource>;

std::vector<std::string> contentRoots;
std::string cookedFolder;
StringMap<Directory> directories;
// Keyed by full path. A null pointer means the file is yet to be read, or was forgotten.
StringMap<std::unique_ptr<ContentNode>> documents;
std::vector<std::unique_ptr<ContentNode>> forgottenDocuments;

/// The top-level keys of a set, found without parsing it. Keys that begin with "_" only hold anchors.
std::vector<std::string> KeysOfSet(const std::string& path) {
    std::vector<std::string> keys;
    std::istringstream lines(ReadWholeFile(path).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(':');
        // find_first_of gives 0 exactly when the first character is one of these. So "fence: {}"
        // yields fence, while the indented "  height: 2" below it, a comment or a list item is
        // skipped.
        if (colon == line.npos || line.find_first_of(" #_-") == 0) continue;
        std::string key = line.substr(0, colon);
        // A quoted key must give the same name as the parser will, or Require would not find it
        // later.
        std::erase(key, '"');
        keys.push_back(std::move(key));
    }
    return keys;
}

Directory Scan(const std::string& directory) {
    Directory found;
    for (size_t root = 0; root < contentRoots.size(); ++root) {
        const std::string folder = contentRoots[root] + "/" + directory;
        for (const std::string& file : FilesIn(folder, Descend::No)) {
            if (!file.ends_with(EXTENSION)) continue;
            const std::string relative = directory.empty() ? file : directory + "/" + file;
            // A set also ends in .yaml. Without this test first, village.set.yaml would count as
            // one resource called "village.set".
            const std::vector<std::string> names =
                file.ends_with(SET_EXTENSION) ? KeysOfSet(folder + "/" + file)
                                              : std::vector{file.substr(0, file.size() - EXTENSION.size())};
            for (const std::string& name : names) {
                // try_emplace keeps the entry of the earliest root, which is how the first match
                // wins. A second claim within the same root is only noted here; it becomes an
                // error when Load asks for that name.
                const auto [entry, added] = found.try_emplace(name, Resource{root, relative});
                if (!added && entry->second.root == root) entry->second.rival = relative;
            }
        }
    }
    return found;
}

// Files added to a directory after its scan stay unseen until the remembered scans are cleared.
const Directory& DirectoryAt(std::string_view directory) {
    const auto known = directories.find(directory);
    if (known != directories.end()) return known->second;
    return directories.emplace(directory, Scan(std::string(directory))).first->second;
}

std::string_view DirectoryOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return path.substr(0, slash == path.npos ? 0 : slash);
}

std::string_view LeafOf(std::string_view path) {
    // Without a slash, npos + 1 wraps around to 0 and the whole path is the leaf.
    return path.substr(path.rfind('/') + 1);
}

std::string Joined(std::string_view folder, std::string_view path) {
    // The slash only goes between two non-empty parts: "models" and "village" give
    // "models/village", "models" and "" give "models".
    return fmt::format("{}{}{}", folder, folder.empty() || path.empty() ? "" : "/", path);
}

const Resource* FindResource(std::string_view folder, std::string_view path) {
    // For "models" and "village/fence" this looks up fence in the directory "models/village".
    const Directory& directory = DirectoryAt(Joined(folder, DirectoryOf(path)));
    const auto found = directory.find(LeafOf(path));
    return found == directory.end() ? nullptr : &found->second;
}

/// A cooked file stands for any root's file of that name, but only for exactly the bytes it was made from.
ContentNode TreeOf(const std::string& yaml, const std::string& file) {
    const std::optional<std::string> cooked =
        cookedFolder.empty() ? std::nullopt : ReadWholeFile(cookedFolder + "/" + CookedContent::PathOf(file));
    std::optional<ContentNode> tree = cooked ? CookedContent::Read(*cooked, yaml, file) : std::nullopt;
    return tree ? std::move(*tree) : ContentNode::Parse(yaml, file);
}

const ContentNode& DocumentOf(const Resource& resource) {
    const std::string path = contentRoots[resource.root] + "/" + resource.file;
    // If reading or parsing throws, the entry stays null and the next call tries the file again.
    std::unique_ptr<ContentNode>& document = documents[path];
    if (!document) {
        const std::optional<std::string> text = ReadWholeFile(path);
        if (!text) throw ContentError("cannot read " + path);
        document = std::make_unique<ContentNode>(TreeOf(*text, resource.file));
    }
    return *document;
}

}  // namespace

void Content::SetRoots(std::vector<std::string> roots) {
    // The scans hold root indices, which another list of roots would make wrong. The documents go
    // by full path and can stay.
    if (roots != contentRoots) directories.clear();
    contentRoots = std::move(roots);
}

const std::vector<std::string>& Content::Roots() {
    return contentRoots;
}

void Content::SetCookedFolder(std::string folder) {
    cookedFolder = std::move(folder);
}

void Content::Forget(std::string_view file) {
    // An edited set may have gained or lost keys, so the scans must be made anew as well.
    directories.clear();
    for (const std::string& root : contentRoots) {
        // Moving the tree out leaves null behind, which makes DocumentOf read the file again. The
        // old tree is kept alive because references that Load returned may still point into it.
        forgottenDocuments.push_back(std::move(documents[Joined(root, file)]));
    }
}

bool Content::Exists(std::string_view folder, std::string_view path) {
    return FindResource(folder, path) != nullptr;
}

const ContentNode& Content::Load(std::string_view folder, std::string_view path) {
    const Resource* resource = FindResource(folder, path);
    if (!resource) throw ContentError(Joined(folder, path) + " is missing");
    if (!resource->rival.empty()) {
        throw ContentError(fmt::format("'{}' is in both {} and {}", path, resource->file, resource->rival));
    }
    const ContentNode& document = DocumentOf(*resource);
    // For a set the result is the node under the key, still owned by the document of the whole
    // file.
    return resource->file.ends_with(SET_EXTENSION) ? document.Require(LeafOf(path)) : document;
}

std::vector<std::string> Content::List(std::string_view folder) {
    std::set<std::string> subfolders;
    // The files only tell which subfolders to look at. The names come from the scans, as one set
    // file can hold many resources.
    for (const std::string& file : ListFiles(folder, EXTENSION)) subfolders.emplace(DirectoryOf(file));
    std::set<std::string> paths;
    for (const std::string& subfolder : subfolders) {
        for (const auto& entry : DirectoryAt(Joined(folder, subfolder)))
            paths.insert(Joined(subfolder, entry.first));
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> Content::Locate(std::string_view file) {
    for (const std::string& root : contentRoots) {
        if (std::string path = Joined(root, file); IsFile(path)) return path;
    }
    return std::nullopt;
}

std::string Content::ReadFile(std::string_view file) {
    std::optional<std::string> bytes = ReadWholeFile(Locate(file).value_or(""));
    if (!bytes) throw ContentError(fmt::format("{} is missing", file));
    return std::move(*bytes);
}

std::vector<std::string> Content::ListFiles(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and merges a file that several roots have into one entry.
    std::set<std::string> paths;
    for (const std::string& root : contentRoots) {
        for (const std::string& file : FilesIn(Joined(root, folder), Descend::Yes)) {
            if (file.ends_with(extension)) paths.insert(file.substr(0, file.size() - extension.size()));
        }
    }
    return {paths.begin(), paths.end()};
}
