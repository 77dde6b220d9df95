/*
 * Enters the sample scene and the photobooth and checks that their counters, keys, named events
 * and timed start respond.
 */
#include "core/level_settings.h"
#include "engine/animation/animator.h"
#include "levels/opening/promo_animator_play.h"
#include "support/player_test.h"
#include "ui/gui_driver.h"

namespace {

using DeveloperScenes = PlayerTest;

TEST_F(DeveloperScenes, TheSampleSceneCountsItsActiveEnemiesAndAnswersItsKeyAndStands) {
    Enter(
        "base: kits/yard\nLS_SampleScene: {}\nchildren:\n"
        "  - {base: enemies/slave1, at: [40, 1.2, 0], AIController: {IsFriendly: true}}\n"
        "  - {base: enemies/slave1, at: [42, 1.2, 0], active: false}");
    // The friendly slave is counted because he is active; the second is left out because he is
    // not. Being friendly makes no difference to this count.
    EXPECT_EQ(LevelSettings::GetActiveEnemies().size(), 1u);

    VirtualKeyboard::Tap("B");
    EXPECT_TRUE(RunUntil([] { return !Hero().IsIdle(); }, 0.5f));

    for (const char* stand : {"Event000", "TestArenaRotation", "TestArmorGeneration", "NewWpn"}) {
        LevelSettings::SPT()->Send(stand);
    }
    EXPECT_TRUE(GUIDriver::IsEquipmentActive());
}

TEST_F(DeveloperScenes, ThePhotoboothHidesTheHeroAndStartsItsActorOnTimeEvenInAPause) {
    World::LoadSceneNow("Photobooth");
    RunSeconds(1);
    // The hero is hidden by being put high up, not by being switched off.
    EXPECT_GT(Position().y, 50);
    const Ref<Animator> actor = World::FindComponents<Promo_AnimatorPlay>().at(0)->GetComponent<Animator>();
    EXPECT_EQ(actor->Speed, 0);

    // The actor stands still at 1 s and must run by 2.1 s, with the game paused in between, so his
    // delay can't depend on paused time.
    LevelSettings::SetPausedNoMenu(true);
    RunSeconds(1.1f);
    EXPECT_EQ(actor->Speed, 1);
}

}  // namespace
