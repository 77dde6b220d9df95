#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_event.h"
#include "engine/animation/pose_value.h"

class ContentNode;
struct Rig;

/// A row of poses with events and curves. "sword/strike1" is the clip `strike1` of content/clips/sword.yaml;
/// see docs/content/animation.md.
class AnimationClip {
public:
    struct Curve {
        Name name;
        float value = 0;
    };

    struct Key {
        float start = 0;
        float duration = 0;
        /// One for each control of the rig.
        std::vector<PoseValue> controls;
        std::vector<Curve> curves;
    };

    /// One property of one object, outside the rig.
    struct Track {
        enum class Property { Rotation, Position, Scale, Active, Field };

        struct Value {
            PoseValue numbers{};
            /// As it was written; null before the first key that sets a field or `active`.
            const ContentNode* node = nullptr;
        };

        std::string object;
        Property property = Property::Rotation;
        std::string component;
        std::string field;
        /// One for each key.
        std::vector<Value> values;
    };

    /// `blend` of the way from one key to another.
    struct Moment {
        size_t from = 0;
        size_t to = 0;
        float blend = 0;
    };

    static std::shared_ptr<const AnimationClip> Load(const std::string& path);
    /// The paths of the clips in one file under content/clips, in the order written.
    static std::vector<std::string> ListFile(const std::string& file);

    Moment MomentAt(float seconds) const;
    /// Exactly 0 where the clip does not set the curve.
    float CurveAt(Name curve, float seconds) const;
    /// Whether it has an event of this name and, if one is given, integer.
    bool Sends(Name message, std::optional<int> intParameter = {}) const;

    std::string path;
    /// Seconds; always above 0.
    float length = 0;
    bool loop = false;
    /// For how many seconds at its end each key moves toward the next.
    float blendTime = 0;
    /// Null for a clip that only moves ordinary objects.
    const Rig* rig = nullptr;
    std::vector<Key> keys;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;
};

/// Spans that are added up step by step fall this far short of a key, at most, and still reach it.
inline constexpr float CLIP_TIME_TOLERANCE = 1e-4f;
