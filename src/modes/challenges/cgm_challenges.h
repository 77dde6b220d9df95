#pragma once

#include "engine/base/named_enum.h"

/// The modifiers that a player may switch on for a mission.
NAMED_ENUM(CGMChallenges, None = 0, NoHeal = 1, NoSignatures = 2, EnemiesDoubleTough = 4, Confusion = 8,
           Untouchable = 16);
FLAG_OPERATORS(CGMChallenges);

constexpr int NUM_CGM_CHALLENGES = 5;
