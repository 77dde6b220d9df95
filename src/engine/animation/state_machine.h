#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

/// Which clip an animator plays when: a file under content/animators.
struct StateMachine {
    /// Booleans and whole numbers are kept as floats too.
    struct Parameter {
        Name name;
        float initial = 0;
        /// Does not return to its initial value before an advance has seen the other one.
        bool latched = false;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

        bool Holds(float actual) const;

        size_t parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;
    };

    struct Transition {
        size_t to = 0;
        std::vector<Condition> conditions;
        /// The least normalized time.
        float after = 0;
    };

    struct State {
        Name name;
        /// The name under which an animator can replace the clip.
        Name slot;
        Asset<AnimationClip> clip;
        std::optional<size_t> speedParameter;
        /// Where the end of the clip leads.
        std::optional<size_t> then;
        /// The state whose clip this one holds at its start.
        std::optional<size_t> prepares;
        std::vector<Transition> transitions;
    };

    static std::shared_ptr<const StateMachine> Load(const std::string& path);

    std::optional<size_t> FindState(Name name) const;
    std::optional<size_t> FindParameter(Name name) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    size_t start = 0;
};
