/*
 * Builds an AnimationClip from its entry in a clip file. Load first folds the entry and its chain
 * of bases into one Recipe, then turns each row into a Key and a Pose while adding up the length,
 * and at last makes tracks from all the poses together for whatever is not a plain control of the
 * rig. Times are divided by the recipe's speed on the way, so the finished clip carries no speed
 * of its own.
 */
#include <cctype>
#include <limits>
#include <set>

#include "engine/animation/animation_clip.h"
#include "engine/animation/pose.h"
#include "engine/animation/rig.h"
#include "engine/resources/content.h"
#include "engine/resources/read.h"

namespace {

using Property = AnimationClip::Track::Property;

constexpr float DEFAULT_BLEND_TIME = 0.08f;
constexpr int MAX_CLIP_DEPTH = 16;

/// A clip's entry with those of its bases laid under it.
struct Recipe {
    const ContentNode* keys = nullptr;
    // Words to exchange in the rows: those from `with` are stored under a leading $, those from
    // `replace` as they stand.
    ClipFile::Words words;
    bool loop = false;
    float blendTime = DEFAULT_BLEND_TIME;
    float speed = 1;
    std::set<std::string> dropped;
    std::vector<const ContentNode*> addedEvents;
};

const ContentNode& FindBase(ClipFile& file, const ContentNode& entry) {
    const ContentNode& base = entry["base"];
    const size_t slash = base.Text().rfind('/');
    // Without a slash, `slash + 1` wraps round to 0, so the whole text is the name and the base is
    // sought in the same file.
    const std::string name = base.Text().substr(slash + 1);
    const std::string otherFile = slash == std::string::npos ? "" : base.Text().substr(0, slash);
    if (!otherFile.empty() && !Content::Exists("clips", otherFile))
        base.Fail("no clip file '" + otherFile + "'");
    if (!otherFile.empty()) file.Use(otherFile);
    const ClipFile scope = otherFile.empty() ? file : ClipFile(otherFile);
    // Patterns are searched first, so a pattern hides a clip of the same name.
    for (const char* section : {"patterns", "clips"}) {
        if (const ContentNode* found = scope.Find(section, name, &entry).node) return *found;
    }
    base.Fail("no pattern or clip '" + base.Text() + "'");
}

// The base is read first and the entry laid over it. Keys, loop and blend replace the base's,
// words replace one by one, drops and added events pile up, and speeds multiply, so 1.5 on a base
// of 2 gives 3.
Recipe ReadRecipe(ClipFile& file, const ContentNode& entry, int depth = 0) {
    entry.AllowKeys({"base", "with", "replace", "keys", "loop", "blend", "speed", "events", "drop"});
    // Entries that name each other as base would otherwise recurse without end.
    if (depth > MAX_CLIP_DEPTH) entry.Fail("a clip is based on itself");
    Recipe recipe = entry["base"] ? ReadRecipe(file, FindBase(file, entry), depth + 1) : Recipe();
    if (entry["keys"]) recipe.keys = &entry["keys"];
    for (const ContentNode& word : entry["with"].Entries()) recipe.words["$" + word.Key()] = word.Text();
    for (const ContentNode& word : entry["replace"].Entries()) recipe.words[word.Key()] = word.Text();
    recipe.loop = ReadOr(entry["loop"], recipe.loop);
    recipe.speed *= ReadOr(entry["speed"], 1.f);
    if (recipe.speed <= 0) entry["speed"].Fail("expected a speed above 0");
    if (const ContentNode& blend = entry["blend"]) {
        // Infinity survives the later division by speed, and MomentAt caps it at each key's
        // duration, so the whole key is spent blending.
        recipe.blendTime =
            blend.Text() == "smooth" ? std::numeric_limits<float>::infinity() : ReadAs<float>(blend);
    }
    for (const ContentNode& name : entry["drop"].Items()) recipe.dropped.insert(name.Text());
    for (const ContentNode& added : entry["events"].Entries()) recipe.addedEvents.push_back(&added);
    return recipe;
}

float ReadNumber(const std::string& word, const ContentNode& place) {
    return ReadAs<float>(ContentNode::Scalar(word, place.Where()));
}

bool IsNumber(const std::string& word) {
    return word.find_first_not_of("-.0123456789") == std::string::npos;
}

/// "Name", then in any order a whole number, a number with a point, a word and a resource path.
AnimationEvent ReadEvent(const std::vector<std::string>& words, const ContentNode& place) {
    AnimationEvent event;
    event.message = words.front();
    bool hasFraction = false;
    for (const std::string& word : std::span(words).subspan(1)) {
        if (IsNumber(word)) {
            const bool whole = word.find('.') == std::string::npos;
            if (whole) event.intParameter = RoundToInt(ReadNumber(word, place));
            // A whole number also fills the float until one with a point appears: `Hit 3` gives 3
            // and 3, while `Hit 3 0.5` and `Hit 0.5 3` both give 3 and 0.5.
            if (!whole || !hasFraction) event.floatParameter = ReadNumber(word, place);
            hasFraction |= !whole;
        } else if (word.find('/') == std::string::npos) {
            event.stringParameter = word;
        } else if (Template::Exists(word)) {
            event.object = Template(word);
        } else {
            event.sound = Asset<AudioClip>(word);
        }
    }
    return event;
}

/// An event or a curve's value, for the clip's last key so far.
void AddCue(AnimationClip& clip, const ContentNode& cue, const Recipe& recipe) {
    const std::vector<std::string> words = ExchangedWords(cue, recipe.words);
    if (words.empty() || IsNumber(words[0])) cue.Fail("expected an event or `Curve = value`");
    if (words.size() == 3 && words[1] == "=") {
        clip.keys.back().curves.push_back({words[0], ReadNumber(words[2], cue)});
    } else {
        clip.events.push_back(ReadEvent(words, cue));
        clip.events.back().time = clip.keys.back().start;
    }
}

Pose AddKey(AnimationClip& clip, const ContentNode& row, const Recipe& recipe, const ClipFile& file) {
    const std::span<const ContentNode> items = row.Items();
    if (items.size() < 2) row.Fail("expected [pose, seconds, events...]");
    // Counted from 1 and taken before the key is added, to match the numbers written under
    // `events`.
    const std::string number = std::to_string(clip.keys.size() + 1);
    AnimationClip::Key& key = clip.keys.emplace_back();
    // Each key starts where the one before it ended, so starts never decrease, as the search in
    // MomentAt expects.
    key.start = clip.length;
    // At speed 1.5, a key written as 0.3 seconds lasts 0.2.
    key.duration = ReadNumber(ExchangedWords(items[1], recipe.words).at(0), items[1]) / recipe.speed;
    // Zero is allowed; MomentAt steps past such a key when another follows.
    if (key.duration < 0) items[1].Fail("expected seconds");
    clip.length += key.duration;

    for (const ContentNode& cue : items.subspan(2)) {
        // Dropping goes by the first word as written, before words are exchanged, and does not
        // touch the added events below.
        if (!recipe.dropped.contains(SplitWords(cue.Text()).at(0))) AddCue(clip, cue, recipe);
    }
    for (const ContentNode* added : recipe.addedEvents) {
        if (added->Key() != number) continue;
        for (const ContentNode& cue : added->Items()) AddCue(clip, cue, recipe);
    }
    return file.ReadPose(items[0], recipe.words);
}

// Gives one value per rig control, in the rig's order: its rest when the pose does not set it, and
// rest plus the setting when that is additive.
std::vector<PoseValue> ControlValues(const Pose& pose, const Rig& rig) {
    std::vector<PoseValue> values;
    for (const Rig::Control& control : rig.controls) {
        const auto found = pose.settings.find(control.name);
        if (found == pose.settings.end()) {
            values.push_back(control.rest);
            continue;
        }
        const Pose::Setting& setting = found->second;
        if (setting.numbers[LimbValue::HoldWeight] > 0 && !control.holds) {
            setting.node->Fail(control.name + " cannot hold");
        }
        values.push_back(setting.additive ? Sum(control.rest, setting.numbers) : setting.numbers);
    }
    return values;
}

/// "Gate", "Gate.at", "Gate.scale", "Gate.active" or "Gate.Light.Range".
AnimationClip::Track TrackFor(const std::string& key, const ContentNode& place, const Rig* rig) {
    static const std::map<std::string, Property> PROPERTIES{
        {"at", Property::Position}, {"scale", Property::Scale}, {"active", Property::Active}};
    const std::vector<std::string> parts = SplitWords(key, '.');
    AnimationClip::Track track;
    track.object = parts.at(0);
    if (const Rig::Control* control = rig ? rig->FindControl(track.object) : nullptr) {
        // AddTracks skips plain control names, so this is one with a suffix; it stands for the
        // object of the control's first bone.
        track.object = rig->bones[control->bones.front().bone];
    } else if (rig && track.object != "self" && !std::isupper(static_cast<unsigned char>(track.object[0]))) {
        // With a rig, a name that starts without a capital and is not `self` is taken for a
        // mistyped control rather than an object.
        place.Fail("the rig has no control '" + track.object + "'");
    }
    if (parts.size() == 3) {
        track.property = Property::Field;
        track.component = parts[1];
        track.field = parts[2];
    } else if (parts.size() == 2 && PROPERTIES.contains(parts[1])) {
        track.property = PROPERTIES.at(parts[1]);
    } else if (parts.size() != 1) {
        place.Fail("expected Object, Object.at, Object.scale, Object.active or Object.Component.Field");
    }
    return track;
}

/// A transform that a key leaves out is at rest; anything else keeps the value of the key before.
AnimationClip::Track::Value TrackValue(const AnimationClip::Track& track, const Pose::Setting* setting) {
    if (setting && track.property == Property::Scale && setting->node->IsScalar()) {
        // A scale written as a single number applies to all three axes: 2 becomes 2, 2, 2.
        const float uniform = setting->numbers[0];
        return {{uniform, uniform, uniform}, setting->node};
    }
    if (setting) return {setting->numbers, setting->node};
    if (track.property == Property::Scale) return {{1, 1, 1}};
    const bool keeps = track.property == Property::Field || track.property == Property::Active;
    // Looks back at the value added last, so the poses must be handled in key order.
    return keeps && !track.values.empty() ? track.values.back() : AnimationClip::Track::Value();
}

void AddTracks(AnimationClip& clip, const std::vector<Pose>& poses) {
    // Layering all the poses gathers every name that at least one of them sets, so a thing set in
    // a single key still gets a value for each key.
    Pose all;
    for (const Pose& pose : poses) all.Layer(pose);
    for (const auto& [key, any] : all.settings) {
        if (clip.rig && clip.rig->FindControl(key)) continue;
        AnimationClip::Track track = TrackFor(key, *any.node, clip.rig);
        for (const Pose& pose : poses) {
            const auto found = pose.settings.find(key);
            track.values.push_back(
                TrackValue(track, found == pose.settings.end() ? nullptr : &found->second));
        }
        clip.tracks.push_back(std::move(track));
    }
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) throw ContentError("clip '" + path + "': expected FILE/CLIP");
    ClipFile file(path.substr(0, slash));
    const ContentNode& entry =
        Content::Load("clips", path.substr(0, slash)).Require("clips").Require(path.substr(slash + 1));
    const Recipe recipe = ReadRecipe(file, entry);
    // Tested after the bases are merged, since the keys may come from one of them.
    if (!recipe.keys) entry.Fail("expected `keys` or `base`");

    auto clip = std::make_shared<AnimationClip>();
    clip->path = path;
    clip->loop = recipe.loop;
    // A blend of 0.08 at speed 2 becomes 0.04, shrinking along with the keys.
    clip->blendTime = recipe.blendTime / recipe.speed;
    clip->rig = file.GetRig();
    std::vector<Pose> poses;
    for (const ContentNode& row : recipe.keys->Items()) {
        poses.push_back(AddKey(*clip, row, recipe, file));
        if (clip->rig) clip->keys.back().controls = ControlValues(poses.back(), *clip->rig);
    }
    // Animator divides by the length to get its progress.
    if (clip->length <= 0) entry.Fail("a clip must last longer than 0 seconds");
    // The number of keys is known only now. AddKey passes over numbers that do not match, so
    // without this test events for a key beyond the last would vanish silently.
    for (const ContentNode* added : recipe.addedEvents) {
        const float number = ReadNumber(added->Key(), *added);
        if (number < 1 || number > static_cast<float>(clip->keys.size()))
            added->Fail("the clip has no such key");
    }
    AddTracks(*clip, poses);
    return clip;
}
