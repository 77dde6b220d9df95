#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/pose_value.h"

/// The controls by which poses move a skeleton: a file under content/rigs.
struct Rig {
    struct Control {
        enum class Kind {
            Shift,  ///< Moves the pelvis.
            Turn,   ///< Turns bones against their parents.
            Aim,    ///< Turns bones in the body's axes, whatever their parents do.
            Arm,
            Leg,
        };

        struct Share {
            size_t bone = 0;
            float weight = 1;
        };

        bool IsLimb() const { return kind == Kind::Arm || kind == Kind::Leg; }

        std::string name;
        Kind kind = Kind::Turn;
        /// A limb has three: upper, lower and end.
        std::vector<Share> bones;
        /// The bone along whose z axis this hand can take hold.
        std::optional<size_t> holds;
        PoseValue rest{};
    };

    static std::shared_ptr<const Rig> Load(const std::string& path);

    /// Null when there is none.
    const Control* FindControl(std::string_view name) const;

    /// Object names. The first is the body, in whose axes everything is placed.
    std::vector<std::string> bones;
    std::vector<Control> controls;
    /// The height of a planted foot's joint.
    float ground = 0;
    /// A foot that tips forward rises on a toe this far ahead of its joint.
    float toe = 0;
    /// Degrees of yaw added to aimed bones, so that a figure seen from the side shows its front.
    float turn = 0;
};
