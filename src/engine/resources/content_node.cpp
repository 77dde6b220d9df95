/*
 * Parses YAML into a tree of small nodes and gives checked access to it, with errors that name the
 * file, line and key. YamlReader gets the parser's events, keeps the lists and maps that are still
 * open on a stack, and passes each finished node to its parent until the root becomes the
 * document. Keys, texts and file names are stored once in tables for the whole process, and nodes
 * refer to them by number or pointer. A list or map owns the array of its children, so copying it
 * copies the whole subtree, while moving it only hands over the array.
 */
#include "engine/resources/content_node.h"

#include "engine/base/lists.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

const std::string ContentNode::NO_TEXT;

namespace {

/// Every text and key that any node has, each with its number.
struct TextTable {
    std::unordered_map<std::string, uint32_t, StringHash, std::equal_to<>> numbers;
    // Points at the keys of the map above, which stay in place when an unordered_map rehashes. The
    // index is the number.
    std::vector<const std::string*> byNumber;

    // Gives the empty text the number 0, which Fail reads as "this node has no key".
    TextTable() { byNumber.push_back(&numbers.try_emplace("", 0).first->first); }

    // Equal texts share one string and one number, so keys can be compared as integers. Nothing is
    // ever removed, which keeps the pointers valid.
    std::pair<const std::string*, uint32_t> Keep(std::string_view text) {
        auto found = numbers.find(text);
        if (found == numbers.end()) {
            found = numbers.emplace(text, static_cast<uint32_t>(byNumber.size())).first;
            byNumber.push_back(&found->first);
        }
        return {&found->first, found->second};
    }
};

// Left alive to the very end, for nodes that outlive every other static.

TextTable& Texts() {
    static auto& texts = *new TextTable();
    return texts;
}

struct Files {
    // Number 0 is the empty Name, for nodes that come from no file.
    std::vector<Name> names{Name()};
    std::unordered_map<Name, uint32_t> numbers{{Name(), 0}};
};

Files& KnownFiles() {
    static auto& files = *new Files();
    return files;
}

}  // namespace

static_assert(sizeof(ContentNode) <= 3 * sizeof(void*), "the game holds tens of thousands of nodes");

const std::string* ContentNode::Kept(std::string_view text) {
    return text.empty() ? &NO_TEXT : Texts().Keep(text).first;
}

uint32_t ContentNode::KeyNumber(std::string_view key) {
    return Texts().Keep(key).second;
}

uint32_t ContentNode::FileNumber(Name file) {
    Files& files = KnownFiles();
    const auto [found, added] = files.numbers.try_emplace(file, static_cast<uint32_t>(files.names.size()));
    if (added) files.names.push_back(file);
    return found->second;
}

/// Builds nodes straight from the parser's events, which is much quicker than going through YAML::Node.
class YamlReader : public YAML::EventHandler {
public:
    YamlReader(Name file, ContentNode::Aliases aliases)
        : file(ContentNode::FileNumber(file)), aliases(aliases) {
        // An empty file sends no node, so the document stays null. It still needs a place for
        // errors to point at.
        document.line = 1;
        document.file = this->file;
    }

    ContentNode document;

private:
    using Kind = ContentNode::Kind;

    struct OpenNode {
        ContentNode node;
        std::vector<ContentNode> children;
        YAML::anchor_t anchor;
        /// Tells this map's keys from those of every other map in the file.
        uint64_t serial = 0;
        /// In a map, the key that waits for its value, and its number.
        std::optional<ContentNode> key;
        uint32_t keyNumber = 0;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(Make(Kind::Null, mark), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (aliases == ContentNode::Aliases::Refused)
            Make(Kind::Null, mark).Fail("this file may hold no alias");
        // A node is entered in anchored only once it is complete, so an alias to a list or map
        // that is still open finds nothing here.
        if (!anchored.contains(anchor)) Make(Kind::Null, mark).Fail("an alias inside its own anchor");
        // Adds a full copy of the anchored subtree. Anchor 0 means none, so the copy is not
        // registered again.
        Add(anchored[anchor], 0);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        ContentNode node = Make(Kind::Scalar, mark);
        node.text = ContentNode::Kept(value);
        Add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Make(Kind::List, mark), {}, anchor, ++opened});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Make(Kind::Map, mark), {}, anchor, ++opened});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    /// A list or a map is made without children, which it adopts once it closes.
    ContentNode Make(Kind kind, const YAML::Mark& mark) const {
        ContentNode node;
        node.Become(kind);
        // The parser counts lines from 0.
        node.line = mark.line + 1;
        node.file = file;
        return node;
    }

    void Close() {
        // Taken off the stack before Add, which looks for the parent at the top.
        OpenNode closed = std::move(open.back());
        open.pop_back();
        // Must come before Adopt, while the children are still a growable vector, and before Add,
        // so that an anchor on this map keeps the merged entries too.
        if (closed.node.IsMap()) ExpandMergeKey(closed);
        closed.node.Adopt(std::move(closed.children));
        Add(std::move(closed.node), closed.anchor);
    }

    // Replaces the "<<" entry by those entries of its map that this map lacks. With a base of a: 0
    // and b: 2, a map that merges it and sets a: 1 ends up with a: 1 and b: 2. A list of maps
    // under "<<" is refused by Entries.
    void ExpandMergeKey(OpenNode& map) {
        if (!HasKey(map, ContentNode::KeyNumber("<<"))) return;
        const auto merge = std::ranges::find(map.children, "<<", &ContentNode::Key);
        const ContentNode defaults = std::move(*merge);
        map.children.erase(merge);
        for (const ContentNode& entry : defaults.Entries()) {
            if (!HasKey(map, entry.key)) map.children.push_back(entry);
        }
    }

    /// Keys are looked up in one table for the whole file, since a map may have hundreds of thousands.
    static uint64_t KeyInMap(const OpenNode& map, uint32_t keyNumber) { return map.serial << 32 | keyNumber; }
    bool HasKey(const OpenNode& map, uint32_t keyNumber) const {
        return keysInMaps.contains(KeyInMap(map, keyNumber));
    }

    void Add(ContentNode node, YAML::anchor_t anchor) {
        // Stored before the key is set below, so that an alias can put the copy under another key.
        if (anchor) anchored[anchor] = node;
        if (open.empty()) {
            document = std::move(node);
            return;
        }
        OpenNode& parent = open.back();
        if (parent.node.IsMap()) {
            // In a map the nodes arrive in turns: first a key, then its value. Text refuses a key
            // that is null, a list or a map.
            if (!parent.key) {
                parent.keyNumber = ContentNode::KeyNumber(node.Text());
                if (!keysInMaps.insert(KeyInMap(parent, parent.keyNumber)).second)
                    node.Fail("the key '" + node.Text() + "' stands twice");
                parent.key = std::move(node);
                return;
            }
            node.key = parent.keyNumber;
            // Errors about a value should point at the line of its key, even if the value starts
            // further down or was copied from an anchor.
            node.line = parent.key->line;
            parent.key.reset();
        }
        parent.children.push_back(std::move(node));
    }

    uint32_t file;
    ContentNode::Aliases aliases;
    std::vector<OpenNode> open;
    uint64_t opened = 0;
    std::unordered_set<uint64_t> keysInMaps;
    std::map<YAML::anchor_t, ContentNode> anchored;
};

ContentNode ContentNode::Parse(const std::string& yaml, Name file, Aliases aliases) {
    std::istringstream stream(yaml);
    YamlReader reader(file, aliases);
    try {
        // Reads only the first document of the stream. A ContentError thrown by the reader passes
        // through with its own place, as only the parser's exceptions are translated.
        YAML::Parser(stream).HandleNextDocument(reader);
    } catch (const YAML::Exception& error) {
        throw BrokenFileError({file, error.mark.line + 1}, "broken YAML: " + error.msg);
    }
    return std::move(reader.document);
}

ContentNode ContentNode::Scalar(std::string_view text, const SourceLocation& where) {
    ContentNode node;
    node.kind = Kind::Scalar;
    node.text = Kept(text);
    node.line = where.line;
    node.file = FileNumber(where.file);
    return node;
}

// Made whole before the children are copied, so that they are let go if copying one of them fails.
ContentNode::ContentNode(const ContentNode& other) : ContentNode() {
    key = other.key;
    line = other.line;
    file = other.file;
    Become(other.kind);
    if (!HasChildren()) {
        // Kept texts are never freed, so sharing the pointer is enough.
        text = other.text;
        return;
    }
    MakeChildren(other.count);
    std::ranges::copy(other.Children(), children);
}

ContentNode::ContentNode(ContentNode&& other) noexcept {
    Steal(other);
}

ContentNode& ContentNode::operator=(const ContentNode& other) {
    // The copy is made in full first, so this node is unchanged if copying throws, and it may be
    // assigned from itself or from one of its own children.
    return *this = ContentNode(other);
}

ContentNode& ContentNode::operator=(ContentNode&& other) noexcept {
    // Taken out first, as `other` may lie among this node's own children.
    ContentNode taken(std::move(other));
    Release();
    Steal(taken);
    return *this;
}

ContentNode::~ContentNode() {
    Release();
}

// Frees the children and leaves an empty list or map of the same kind. Other kinds own nothing.
void ContentNode::Release() {
    if (!HasChildren() || !children) return;
    std::destroy_n(children, count);
    std::allocator<ContentNode>().deallocate(children, count);
    children = nullptr;
    count = 0;
}

void ContentNode::Become(Kind newKind) {
    // Has to run under the old kind, which tells whether there are children to free.
    Release();
    kind = newKind;
    if (HasChildren()) {
        children = nullptr;
        count = 0;
    } else {
        text = &NO_TEXT;
    }
}

// Overwrites this node without freeing anything, so it must own no children at this point. The
// other node is left null, and its destructor then has nothing to free.
void ContentNode::Steal(ContentNode& other) {
    key = other.key;
    count = other.count;
    line = other.line;
    file = other.file;
    kind = other.kind;
    if (HasChildren()) {
        children = other.children;
    } else {
        text = other.text;
    }
    other.kind = Kind::Null;
    other.text = &NO_TEXT;
    other.count = 0;
}

const std::string& ContentNode::Key() const {
    return *Texts().byNumber[key];
}

std::span<const ContentNode> ContentNode::Children() const {
    if (!HasChildren()) return {};
    return {children, count};
}

// Makes an array of exactly this size, filled with default nodes for the caller to assign. The
// node must already be a list or a map.
void ContentNode::MakeChildren(uint32_t size) {
    Release();
    children = size ? std::allocator<ContentNode>().allocate(size) : nullptr;
    std::uninitialized_default_construct_n(children, size);
    count = size;
}

void ContentNode::Adopt(std::vector<ContentNode>&& nodes) {
    MakeChildren(static_cast<uint32_t>(nodes.size()));
    std::ranges::move(nodes, children);
}

const std::string& ContentNode::Text() const {
    if (!IsScalar())
        Fail(IsNull() ? "expected a value (a bare # starts a comment)" : "expected a single value");
    return *text;
}

std::span<const ContentNode> ContentNode::Items() const {
    // A key with nothing after it is null and counts as an empty list here, and as an empty map in
    // Entries.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return Children();
}

std::span<const ContentNode> ContentNode::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map of keys and values");
    return Children();
}

bool ContentNode::Has(std::string_view wanted) const {
    return std::ranges::find(Entries(), wanted, &ContentNode::Key) != Entries().end();
}

// An absent key gives a shared null node instead of an error, so node["a"]["b"] also works when a
// is missing. Looking into a scalar or a list still fails.
const ContentNode& ContentNode::operator[](std::string_view wanted) const {
    static const ContentNode missing;
    const auto found = std::ranges::find(Entries(), wanted, &ContentNode::Key);
    return found == Entries().end() ? missing : *found;
}

const ContentNode& ContentNode::Require(std::string_view wanted) const {
    // Fails on this map, which knows its place in the file, unlike the shared node for missing
    // keys. A key whose value is null passes.
    if (!Has(wanted)) Fail(fmt::format("expected the key '{}'", wanted));
    return (*this)[wanted];
}

void ContentNode::AllowKeys(std::initializer_list<std::string_view> allowed) const {
    for (const ContentNode& entry : Entries()) {
        if (Contains(allowed, entry.Key())) continue;
        // Reported on the entry, so that the message carries the line and name of the unknown key.
        entry.Fail(fmt::format("unknown key; expected one of {}", fmt::join(allowed, ", ")));
    }
}

SourceLocation ContentNode::Where() const {
    return {KnownFiles().names[file], line};
}

void ContentNode::Fail(std::string_view problem) const {
    // Under the key size, "expected a list" becomes "size: expected a list".
    throw ContentError(Where(), key == 0 ? std::string(problem) : fmt::format("{}: {}", Key(), problem));
}

bool ContentNode::operator==(const ContentNode& other) const {
    // The place counts as well: the same content on another line or in another file is not equal.
    if (kind != other.kind || key != other.key || line != other.line || file != other.file) return false;
    if (IsScalar()) return *text == *other.text;
    return std::ranges::equal(Children(), other.Children());
}
