/*
 * Turns the pose entries of clip files into maps from a key to its numbers and source node. A
 * reader first gathers a file and those it uses, then resolves an entry recursively: maps give
 * settings, lists give layers, and scalars name other poses, which are read in the scope of the
 * file where they were found. All three forms build up by layering, where what comes later
 * replaces or adds to what lies below. Settings keep pointers into the loaded content, so that
 * content has to outlive the poses.
 */
#include "engine/animation/pose.h"

#include <utility>

#include "engine/animation/rig.h"
#include "engine/base/lists.h"
#include "engine/resources/content.h"
#include "engine/resources/read.h"

namespace {

// Counts steps from one named pose into another; lists and `base` stay at the same depth, as they
// can only nest as far as the file itself does.
constexpr int MAX_POSE_DEPTH = 24;

std::string OtherSide(std::string name) {
    if (name.ends_with('R')) {
        name.back() = 'L';
    } else if (name.ends_with('L')) {
        name.back() = 'R';
    }
    return name;
}

/// `active` and component fields are read later, by the type of what they set.
bool TakesNumbers(const std::string& key) {
    return std::ranges::count(key, '.') < 2 && !key.ends_with(".active");
}

}  // namespace

void Pose::Layer(const Pose& over) {
    for (const auto& [key, setting] : over.settings) {
        const auto below = settings.find(key);
        if (setting.additive && below != settings.end()) {
            // Only the numbers change: the entry below keeps its node and its own `additive`. With
            // 2 below and 1 added, the result is 3.
            below->second.numbers = Sum(below->second.numbers, setting.numbers);
        } else {
            // An additive setting that finds nothing below is kept as additive, so it still adds
            // when this pose is itself laid over another.
            settings[key] = setting;
        }
    }
}

Pose Pose::Mirrored(const Rig& rig) const {
    Pose mirrored;
    for (auto [key, setting] : settings) {
        const Rig::Control* control = rig.FindControl(key);
        // A limb's numbers already count outward from its own side, so swapping the name is
        // enough. A shift holds ahead, up and sideways, of which only the last flips; turns about
        // y and z flip, those about x do not.
        if (control && !control->IsLimb()) {
            if (control->kind != Rig::Control::Kind::Shift) setting.numbers[1] *= -1;
            setting.numbers[2] *= -1;
        }
        mirrored.settings[control ? OtherSide(key) : key] = setting;
    }
    return mirrored;
}

PoseValue ReadPoseValue(const ContentNode& node) {
    PoseValue value{};
    if (node.IsList()) {
        if (node.Items().size() > LimbValue::HoldAt) node.Fail("expected at most six numbers");
        std::ranges::transform(node.Items(), value.begin(), ReadAs<float>);
    } else if (const std::vector<std::string> words = SplitWords(node.Text());
               words.size() == 2 && words[0] == "hold") {
        // `hold 0.3` gives 0.3 in slot 6 and a full weight of 1 in slot 7, with the six others at
        // 0.
        value[LimbValue::HoldAt] = ReadAs<float>(ContentNode::Scalar(words[1], node.Where()));
        value[LimbValue::HoldWeight] = 1;
    } else {
        value[0] = ReadAs<float>(node);
    }
    return value;
}

PoseValue Sum(PoseValue a, const PoseValue& b) {
    for (size_t i = 0; i < a.size(); ++i) a[i] += b[i];
    return a;
}

std::vector<std::string> SplitWords(std::string_view text, char separator) {
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::vector<std::string> ExchangedWords(const ContentNode& node, const ClipFile::Words& words) {
    std::vector<std::string> result;
    // With `$move` set to `mirror step` and `step` to `hop`, `$move` becomes `mirror hop`. A plain
    // word is exchanged once only, so two names can be swapped for each other.
    for (const std::string& word : SplitWords(node.Text())) {
        const auto other = words.find(word);
        if (other == words.end() && word.starts_with('$'))
            node.Fail("no value for " + word + " under `with`");
        for (const std::string& part : SplitWords(other == words.end() ? word : other->second)) {
            // What a variable brings in can still be replaced.
            const auto replaced = word.starts_with('$') ? words.find(part) : words.end();
            std::ranges::move(SplitWords(replaced == words.end() ? part : replaced->second),
                              std::back_inserter(result));
        }
    }
    return result;
}

ClipFile::ClipFile(const std::string& path) {
    Use(path);
}

void ClipFile::Use(const std::string& path) {
    // Also ends a circle of files that use each other, since a path is listed before its own
    // `uses` are followed.
    if (Contains(files, path)) return;
    const ContentNode& file = Content::Load("clips", path);
    file.AllowKeys({"rig", "uses", "poses", "patterns", "clips"});
    files.push_back(path);
    if (!rig && file["rig"]) {
        rig = Asset<Rig>(file["rig"].Text()).Get();
        if (!rig) file["rig"].Fail("cannot load the rig");
    }
    for (const ContentNode& used : file["uses"].Items()) {
        if (!Content::Exists("clips", used.Text())) used.Fail("no clip file '" + used.Text() + "'");
        Use(used.Text());
    }
}

ClipFile::Found ClipFile::Find(std::string_view section, std::string_view name,
                               const ContentNode* except) const {
    for (const std::string& file : files) {
        const ContentNode& entry = Content::Load("clips", file)[section][name];
        if (entry && &entry != except) return {&entry, file};
    }
    return {};
}

Pose ClipFile::ReadPose(const ContentNode& node, const Words& words) const {
    return ReadPose(node, words, nullptr, 0);
}

Pose ClipFile::ReadPose(const ContentNode& node, const Words& words, const ContentNode* owner,
                        int depth) const {
    if (depth > MAX_POSE_DEPTH) node.Fail("a pose is based on itself");
    if (node.IsScalar()) return ReadExpression(node, words, owner, depth);
    Pose pose;
    if (node.IsList()) {
        for (const ContentNode& layer : node.Items()) pose.Layer(ReadPose(layer, words, owner, depth));
        return pose;
    }
    if (node["base"]) pose = ReadPose(node["base"], words, owner, depth);
    // Kept apart until it is complete, so that `add` sums with the base instead of overwriting it.
    Pose own;
    const bool additive = ReadOr(node["add"], false);
    for (const ContentNode& entry : node.Entries()) {
        if (entry.Key() == "base" || entry.Key() == "add") continue;
        own.settings[entry.Key()] = {TakesNumbers(entry.Key()) ? ReadPoseValue(entry) : PoseValue(), &entry,
                                     additive};
    }
    pose.Layer(own);
    return pose;
}

Pose ClipFile::ReadExpression(const ContentNode& node, const Words& words, const ContentNode* owner,
                              int depth) const {
    Pose pose;
    bool mirror = false;
    for (const std::string& word : ExchangedWords(node, words)) {
        if (word == "+") continue;
        if (word == "mirror") {
            if (!rig) node.Fail("only poses of a rig can be mirrored");
            mirror = true;
            continue;
        }
        // The owner is left out, so `step: step + lean` in one file can build on the `step` of a
        // file it uses.
        const Found found = Find("poses", word, owner);
        if (!found.node) node.Fail("no pose '" + word + "' in " + files.front() + " or the files it uses");
        // A pose means what it means in its own file, whatever its user calls by the same names.
        const Pose layer = ClipFile(found.file).ReadPose(*found.node, {}, found.node, depth + 1);
        // `mirror` holds for the next pose alone: in `mirror step + carry`, `carry` stays as it
        // is.
        pose.Layer(std::exchange(mirror, false) ? layer.Mirrored(*rig) : layer);
    }
    return pose;
}
