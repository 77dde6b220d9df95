#pragma once

#include <string>

/// A request for an effect, sent over a character with "SpawnFXEvent".
struct FXParams {
    /// An index into the spawner's list.
    int intParam = 0;
    /// The side of a hit or the caster's facing, where the effect needs one.
    float floatParam = 0;
    /// A socket of the character to attach the effect to; empty leaves it loose in the level.
    std::string stringParam;
};
