/*
 * Plays the enemy ship mission through its events: blows on the crystal, the end at the stern, and
 * the hatch to the gunroom and back. The tests call the mission's handlers directly instead of
 * walking the hero to them, then run time and look at what followed. The state of the crew links
 * the three: the bolt needs a sailor to strike, while the end and the hatch hold back as long as
 * one is standing.
 */
#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/fx_lightning_effect.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "modes/scalable/ls_level_ship_scalable.h"
#include "support/mission_test.h"

namespace {

using EnemyShipTest = MissionTest<LS_LevelShipScalable>;

// Callers compare the count with an earlier one instead of with zero, so bolts already in the
// level do no harm.
std::vector<Ref<FXLightningEffect>> Bolts() {
    return LevelSettings::SPT()->GetComponentsInChildren<FXLightningEffect>();
}

// The crystal starts with two blows' charge; every bolt after that takes eight.
TEST_F(EnemyShipTest, TheCrystalThrowsABoltAtOneOfTheCrewOnceItsChargeIsSpent) {
    enum class Crew { Standing, AllDown, None };
    // Each pass enters the ship afresh, so the crystal is back at its starting charge and no
    // sailor is left over from the case before.
    for (const Crew crew : {Crew::Standing, Crew::AllDown, Crew::None}) {
        SCOPED_TRACE(static_cast<int>(crew));
        Arrive("LevelShipScalable");
        Hero().CantBeHurt = true;
        Ref<CharController> sailor;
        if (crew != Crew::None) {
            sailor = Spawn("sailor", 6);
            RunSteps(2);
            // So much life keeps the bolt from killing him, and the hit shows as a plain loss
            // against lifeBefore.
            sailor->CurrentLife = sailor->MaxLife = 100000;
            if (crew == Crew::AllDown) StoryScript::KnockOut(sailor);
            RunSteps(2);
        }
        const int lifeBefore = sailor ? sailor->CurrentLife : 0;
        const size_t boltsBefore = Bolts().size();
        ActiveObject& crystal = *Mission().crystal;
        Mission().OnUpperCrystalHit();
        EXPECT_EQ(Bolts().size(), boltsBefore);
        Mission().OnUpperCrystalHit();
        EXPECT_EQ(crystal.CurrentHealth, LS_LevelShipScalable::CRYSTAL_CHARGE);
        const auto bolts = Bolts();
        // With no crew there is nobody to strike and no bolt appears, yet the charge has been
        // refilled all the same.
        ASSERT_EQ(bolts.size(), boltsBefore + (crew == Crew::None ? 0 : 1));
        if (sailor) {
            // Even one who lies knocked down is struck rather than the bolt going astray.
            EXPECT_LT(Distance(bolts.back()->target, sailor->Object().LocalPosition()), 0.01f);
            if (crew == Crew::Standing) {
                EXPECT_LT(sailor->CurrentLife, lifeBefore);
            }
        }

        // Blows one to seven each take CRYSTAL_HIT from the full charge. The eighth, after the
        // loop, spends the rest and the charge is full again within the same call.
        for (int blow = 1; blow < 8; ++blow) Mission().OnUpperCrystalHit();
        EXPECT_EQ(crystal.CurrentHealth,
                  LS_LevelShipScalable::CRYSTAL_CHARGE - 7 * LS_LevelShipScalable::CRYSTAL_HIT);
        Mission().OnUpperCrystalHit();
        EXPECT_EQ(crystal.CurrentHealth, LS_LevelShipScalable::CRYSTAL_CHARGE);
    }
}

TEST_F(EnemyShipTest, TheMissionIsWonOnceAtTheSternWhenNobodyOfTheCrewIsLeft) {
    Arrive("LevelShipScalable");
    Hero().CantBeHurt = true;
    const int coins = Record().coins;
    const Ref<CharController> sailor = Spawn("sailor", 6);
    // Reaching the end with a sailor standing opens no screen and starts no script, but the
    // request is kept: once he is knocked out the ending starts without a second call.
    Mission().EndEvent();
    RunSeconds(3);
    EXPECT_FALSE(GUIDriver::IsPopupActive());
    EXPECT_FALSE(LevelSettings::IsScriptActive());

    StoryScript::KnockOut(sailor);
    RunSeconds(0.5f);
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    // The end reached again on the way out pays nothing more.
    Mission().EndEvent();
    AcceptRewards();
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
    RunSeconds(0.5f);
    EXPECT_EQ(Record().coins, coins + ScalableLevelScript::MISSION_COINS);
}

TEST_F(EnemyShipTest, TheHatchLeadsToTheGunroomAndBackWhileNobodyIsAbout) {
    Arrive("LevelShipScalable");
    // Coming back up puts the camera at the hatch: a gate that the heroes could pass on the way down would be
    // skipped.
    const float hatch = World::Find("Hatch")->Position().x;
    for (const Ref<Waypoint>& gate : Mission().blockedWaypoints) {
        const float x = gate->Object().Position().x;
        // Gates beyond the hatch are left out, since the heroes have not come to them yet on the
        // way there. For the others the distance is measured in world positions on both sides.
        if (x < hatch) {
            EXPECT_GT(hatch - x, 11.5f) << gate->Object().name;
        }
    }
    const Ref<CharController> sailor = Spawn("sailor", 6);
    // A standing sailor keeps the hatch shut. Three seconds are run before the layer is checked,
    // so that a move wrongly begun would have time to show.
    Mission().OnEnterSecret();
    RunSeconds(3);
    EXPECT_EQ(CameraParentBehavior::Instance->CurrentWPLayer, ScalableLevelScript::MAIN_LAYER);

    StoryScript::KnockOut(sailor);
    RunSeconds(2);
    Mission().OnEnterSecret();
    // The move runs as a script, so the end of the script marks the arrival. If no move had taken
    // place, the layer checked next would still be the main one.
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
    EXPECT_EQ(CameraParentBehavior::Instance->CurrentWPLayer, ScalableLevelScript::SIDE_ROOM_LAYER);
    EXPECT_NEAR(Position().x, LevelPositionOf(*Mission().secretLevelSpawn).x, 0.5f);
    // The chest and the ladder are both in the picture from where the heroes come down.
    for (const char* name : {"GunroomChest", "GunroomLadder"})
        EXPECT_NEAR(CameraX(), World::Find(name)->Position().x, 10) << name;

    Mission().OnEnterBack();
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
    EXPECT_EQ(CameraParentBehavior::Instance->CurrentWPLayer, ScalableLevelScript::MAIN_LAYER);
    // The heroes come up at the mission's own return marker, not at the place where they stood
    // when they went down.
    EXPECT_NEAR(Position().x, LevelPositionOf(*Mission().secretLevelReturn).x, 0.5f);
}

}  // namespace
