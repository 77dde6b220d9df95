/*
 * Plays through two mine levels with a simulated pad and checks what their scripts leave behind.
 * In the dark level a test goes down, then alternates between taking the torch, carrying it until
 * the script takes control, and striking down the ghouls that keep it from being taken again. That
 * order matters, because the torch cannot be taken while those enemies live, and the helpers reach
 * the script and the torch through the level now loaded. The entrance level is driven by calling
 * its event and answering its dialogues.
 */
#include "camera_fx/camera_parent_behavior.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "engine/physics/collider.h"
#include "levels/later/ls_mines01.h"
#include "levels/later/ls_mines_entrance.h"
#include "players/player_controller.h"
#include "support/player_test.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

class DarkMineTest : public PlayerTest {
protected:
    static LS_Mines01& Script() { return *LevelScript::Instance.As<LS_Mines01>(); }
    static GameObject& Torch() { return *Script().torch01; }
    static bool Takeable() { return Torch().GetComponent<ActiveObject>()->currentlyActive; }
    static bool InHand() { return Torch().Parent()->name == "RightHandSocket"; }
    static bool PlayerDriven() { return Hero().GetComponent<PlayerController>()->Enabled(); }

    void GoDown() {
        World::LoadSceneNow("MinesDark");
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
    }

    /// Walks up to the torch and takes it as a player does.
    void TakeTorch() {
        const float x = Torch().Position().x;
        // The direction is chosen once from where the hero stands, so a single press has to bring
        // him within 0.6 of the x read beforehand.
        pad.Press(Position().x < x ? PadElement::DPadRight : PadElement::DPadLeft);
        ASSERT_TRUE(RunUntil([x] { return std::abs(Position().x - x) < 0.6f; }));
        pad.ReleaseAll();
        RunSeconds(0.3f);
        pad.Tap(PadElement::A);
        ASSERT_TRUE(RunUntil(InHand, 2));
        RunSeconds(0.5f);
    }

    /// Carries the torch on until it is set down again, and the fight there begins.
    void CarryToNextPlace() {
        pad.Press(PadElement::DPadRight);
        // Control goes first, which is the moment to let go of the pad, and comes back with the
        // torch set down. A failed ASSERT_TRUE returns from this helper alone, so the calling test
        // would carry on.
        ASSERT_TRUE(RunUntil([] { return !PlayerDriven(); }, 30));
        pad.ReleaseAll();
        ASSERT_TRUE(RunUntil([] { return !InHand() && PlayerDriven(); }, 10));
    }

    /// A blow can miss a ghoul in the middle of a leap, so it is struck again until it falls.
    static void StrikeDown() {
        for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) {
            // Those already at zero life are passed over, since the list can still hold the
            // fallen.
            if (enemy->CurrentLife > 0) StoryScript::KnockOut(enemy);
        }
    }
    void KillAll() {
        // The blow is part of the condition, so it is repeated at each check until nobody lives.
        // With no enemy about it ends at once, so a caller has to wait for the group to appear
        // first.
        ASSERT_TRUE(RunUntil([] {
            StrikeDown();
            return !LevelSettings::AnyAlive();
        }));
    }
};

TEST_F(DarkMineTest, TheTorchGoesInTheHandAndTheWeaponOnTheHipUntilTheGhoulsCome) {
    GoDown();
    const Vec3 held = CameraParentBehavior::Instance->Object().Position();
    pad.Press(PadElement::DPadRight);
    RunSeconds(3);
    pad.ReleaseAll();
    EXPECT_NEAR(CameraParentBehavior::Instance->Object().Position().x, held.x + 1, 0.1f) << "held without it";

    TakeTorch();
    EXPECT_EQ(Hero().GeneratedWeapon->Parent()->name, "HipsLeftSocket");
    EXPECT_TRUE(Hero().Invulnerable);
    EXPECT_FALSE(Takeable());

    CarryToNextPlace();
    EXPECT_EQ(Torch().Parent(), LevelSettings::SPT());
    EXPECT_NEAR(Torch().LocalPosition().y, 0, 0.01f) << "it stands on the ground";
    EXPECT_EQ(Hero().GeneratedWeapon->Parent()->name, "RightHandSocket");
    EXPECT_FALSE(Hero().IsCarrier);
    EXPECT_FALSE(Hero().Invulnerable);
    EXPECT_EQ(LevelSettings::NumAlive(), 2) << "the third is for two players";

    pad.Tap(PadElement::A);
    RunSeconds(1);
    EXPECT_FALSE(InHand()) << "not while they live";
    KillAll();
    ASSERT_TRUE(RunUntil(Takeable, 2));
    TakeTorch();
    EXPECT_TRUE(InHand());
}

// The inventory rebuilds the weapon's model, so the one that the level began with is gone by then.
TEST_F(DarkMineTest, AWeaponChangedOnTheWayDownIsTheOneHungAtTheHip) {
    GoDown();
    const Ref<GameObject> before = Hero().GeneratedWeapon;
    // This returns the newly built model, which is the one followed from here on. Two frames later
    // the reference to the earlier model must test false, or the case would prove nothing.
    const Ref<GameObject> changed = PlayerSpawnpoint::UpdateCharacter(0, false);
    RunFrames(2);
    ASSERT_FALSE(before);
    TakeTorch();
    EXPECT_EQ(changed->Parent()->name, "HipsLeftSocket");
    CarryToNextPlace();
    EXPECT_EQ(changed->Parent()->name, "RightHandSocket");
}

TEST_F(DarkMineTest, TheBridgeSendsThreePacksOfTwoOneAfterAnother) {
    GoDown();
    TakeTorch();
    CarryToNextPlace();
    KillAll();
    ASSERT_TRUE(RunUntil(Takeable, 2));
    TakeTorch();
    CarryToNextPlace();

    for (int wave = 1; wave <= LS_Mines01::BRIDGE_WAVES; ++wave) {
        SCOPED_TRACE(wave);
        // The wave number is awaited before striking, because nobody lives when a pack has just
        // fallen and KillAll() would end without a blow. After the last pack the number goes to -1
        // and the torch can be taken again.
        ASSERT_TRUE(RunUntil([wave] { return Script().BridgeWave() == wave; }, 3));
        RunSeconds(0.5f);
        EXPECT_EQ(LevelSettings::NumAlive(), 2);
        EXPECT_FALSE(Takeable());
        KillAll();
    }
    ASSERT_TRUE(RunUntil(Takeable, 2));
    EXPECT_EQ(Script().BridgeWave(), -1);
    EXPECT_EQ(LevelSettings::NumAlive(), 0);
}

TEST_F(DarkMineTest, TheLastPlaceEndsTheLevelWithTheHeroStillWalking) {
    GoDown();
    const float progress = Record().gameDonePercentage;
    for (int place = 0; place < 3; ++place) {
        TakeTorch();
        CarryToNextPlace();
        // Striking goes on until the torch can be taken, not until nobody lives: at the bridge the
        // field is empty between packs, and stopping there would leave the later ones standing.
        ASSERT_TRUE(RunUntil([] {
            StrikeDown();
            return Takeable();
        }));
    }
    TakeTorch();
    pad.Press(PadElement::DPadRight);
    ASSERT_TRUE(RunUntil([] { return !PlayerDriven(); }, 30));
    pad.ReleaseAll();
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 10));
    EXPECT_FALSE(PlayerDriven());
    EXPECT_FALSE(InHand());
    EXPECT_FALSE(Script().exitCollision->Enabled());
    EXPECT_EQ(Record().gameDonePercentage, progress + 1);
}

// Each of these would leave the torch out of reach for good.
TEST_F(DarkMineTest, ValidateNamesAPlaceWhereTheTorchWouldStayDown) {
    // Each pair holds the text for the place and a part of the error it must raise. The first
    // place is not ScriptBlocked, the second has no child, and the third has no
    // EnemiesToSpawnData.
    const std::pair<std::string, std::string> cases[] = {
        {"Waypoint: {ScriptBlocked: false, EventOnReach: Event001}, children: [{}], "
         "EnemiesToSpawnData: {}",
         "must be ScriptBlocked"},
        {"Waypoint: {ScriptBlocked: true, EventOnReach: Event003}, EnemiesToSpawnData: {}", "needs a child"},
        {"Waypoint: {ScriptBlocked: true, EventOnReach: Event001}, children: [{}]", "never given back"},
    };
    for (const auto& [place, complaint] : cases) {
        LoadSceneText(fmt::format(R"(
base: kits/yard
LS_Mines01: {{torch01: "@Torch", bridgeSpawnPoints: ["@Far", "@Far"], ghoulTemplate: enemies/ghoul}}
children:
  - {{name: Torch, base: mines/torch}}
  - {{name: Far, at: [8, 1.2, 0]}}
  - {{base: markers/waypoint, at: [0, 3, 0], Waypoint: {{Index: 0}}}}
  - {{name: Place, at: [9, 3, 0], {}}}
  - {{base: markers/waypoint, at: [20, 3, 0], Waypoint: {{Index: 2}}}}
)",
                                  place));
        Script().Validate();
        EXPECT_TRUE(TookError(complaint)) << complaint;
    }
}

class MinesEntranceTest : public PlayerTest {
protected:
    static LS_MinesEntrance& Script() { return *LevelScript::Instance.As<LS_MinesEntrance>(); }

    static bool Holds(LocMID entry) {
        const auto& entries = Persistence::GetQuestEntries(LocMID::MM_QUEST_MAIN);
        return std::ranges::find(entries, entry) != entries.end();
    }

    void Arrive() {
        World::LoadSceneNow("MinesEntrance");
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
        RunSeconds(1);
    }

    void Answer() {
        // One second passes before the answer and two frames after it, so that a second call meets
        // the next dialogue and not the one just answered.
        ASSERT_TRUE(RunUntil(GUIDriver::IsDialogueActive, 60));
        RunSeconds(1);
        GUIDriver::UserInputStatic(0, MenuKey::Accept);
        RunFrames(2);
    }
};

TEST_F(MinesEntranceTest, BothHeroesWalkIntoTheMouthAndTheLevelEndsTwoSecondsAfterTheLastLine) {
    AddSecondPlayer(CharClass::Archer);
    Arrive();
    EXPECT_TRUE(Holds(LocMID::MM_JRN_Entry5));
    Script().Event005();
    Answer();
    Answer();
    ASSERT_TRUE(RunUntil([] { return !Script().colToDisable->Enabled(); }, 90));
    const float setOutFrom[] = {Position(0).x, Position(1).x};
    // The end must fall between step 96 and step 105 after the collider is seen switched off: not
    // yet at 95, but by 105.
    RunSteps(95);
    EXPECT_TRUE(Holds(LocMID::MM_JRN_Entry6));
    EXPECT_FALSE(LevelSettings::IsFinishing());
    RunSteps(10);
    EXPECT_TRUE(LevelSettings::IsFinishing()) << "whether or not they have arrived";
    for (int player = 0; player < 2; ++player) EXPECT_GT(Position(player).x, setOutFrom[player] + 4);
}

}  // namespace
