#pragma once

#include "core/save/persistence.h"

/// Whether the rules of the Challenges hold, and not the story's.
inline bool InChallenges() {
    return Persistence::Mode() == GameMode::Challenges;
}
