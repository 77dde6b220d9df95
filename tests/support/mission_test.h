/*
 * Prepares a mission and carries it from arrival to the rewards. The constructor sets the mode and
 * the hero's level, Arrive loads the scene and waits until it is no longer paused, and KnockOutAll
 * and AcceptRewards help a test through to its end.
 */
#pragma once

#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "levels/story_script.h"
#include "modes/challenges/cgm_challenges.h"
#include "modes/scalable/scalable_level_script.h"
#include "support/fight_test.h"
#include "ui/gui_driver.h"

/// A mission of Adventure Mode as the camp starts it, for one warrior at level 30.
template <class Script>
class MissionTest : public FightTest {
protected:
    MissionTest() {
        Persistence::Instance->gameMode = GameMode::Challenges;
        Record().charLevel = 30;
    }

    static Script& Mission() { return *LevelScript::Instance.As<Script>(); }

    void Arrive(const char* scene, CGMChallenges challenges = CGMChallenges::None, int level = 30) {
        // Both variables are stored before the scene loads, so that its script can read them from
        // the start.
        Persistence::SetVar(CGMMissionRecord::VarLevel, static_cast<float>(level));
        Persistence::SetVar(CGMMissionRecord::VarChallenges, static_cast<float>(ToInt(challenges)));
        World::LoadSceneNow(scene);
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
        RunSeconds(0.5f);
    }

    static void KnockOutAll() {
        for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) {
            if (!enemy->IsDead()) StoryScript::KnockOut(enemy);
        }
    }

    /// The rewards screen takes no answer in its first second.
    void AcceptRewards() {
        // Waits up to 5 seconds for the screen, then past its deaf first second before tapping.
        ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 5));
        RunSeconds(1.1f);
        pad.Tap(PadElement::A);
        RunFrames(2);
    }
};
