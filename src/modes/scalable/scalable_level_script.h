#pragma once

#include "core/level_script.h"
#include "modes/challenges/cgm_challenges.h"

/// The base of every mission level of the Challenges mode.
class ScalableLevelScript : public LevelScript {
public:
    /// The mission's modifiers.
    CGMChallenges Challenges = CGMChallenges::None;
    /// The Confusion clock: left and right are swapped while it is above 0.
    float swaptimer = -15;

    static void Describe(TypeInfo<ScalableLevelScript>& type);

    bool IsChallenge(CGMChallenges chl) const { return HasFlag(Challenges, chl); }

    void OnStart() override;
};
