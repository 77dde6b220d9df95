/*
 * Drives the challenge camp, its mission board, the Weaver's talk and the equipment chest through
 * a running scene, and compares the live state with what the save file holds. A typical test sets
 * variables and records, arrives in the camp, lets frames or seconds pass, sends keys, clicks or
 * direct events, and then reads the board, the popup or the file. Live state and file differ until
 * the camp saves, so the order of writing, waiting and reading carries the meaning of many tests.
 * Waits are built from the camp's own delay constants, so they follow when those change.
 */
#include "core/misc_utis.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "items/weapon_full_desc.h"
#include "menus/screen_checks.h"
#include "menus/ui_equipment_select.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/cgm_mission_record.h"
#include "modes/challenges/ls_zeru_camp.h"
#include "modes/challenges/ui_cgm_mission_control.h"
#include "players/keys.h"
#include "players/zub_button.h"
#include "support/scene_visit_test.h"
#include "support/walk_over_mission.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/ui_full_help.h"
#include "ui/ui_popup.h"

namespace {

// The slot made current in SetUp and the one Saved() reads must be the same, or the tests would
// look at a file the camp does not write.
constexpr int SLOT = 0;

class ZeruCampTest : public SceneVisitTest<LS_ZeruCamp> {
protected:
    void SetUp() override {
        SceneVisitTest::SetUp();
        Persistence::Instance->gameMode = GameMode::Challenges;
        Persistence::Instance->currentSlot = SLOT;
        // As a player starts it, not the developers' shortcut that takes the stage from the level.
        Persistence::Instance->debugMode = false;
        // Level 30 is where stage 1 starts: the Weaver resets to it and offers no reset at it.
        // Tests that need a reset or a boss raise the level themselves.
        Record().charLevel = 30;
        Persistence::SetVar(CGM::VarStage, 1);
        // With 0 here the camp would open its first-visit help and pause the game, which would get
        // in the way of tests about something else. The test of the first arrival sets it back to
        // 0.
        Persistence::SetVar(LS_ZeruCamp::VarFirstTime, 1);
    }

    /// What the Adventure file of the slot holds now.
    static PersDataPtr Saved() {
        // The slot is refreshed before it is handed out, so each call shows the file as it is at
        // that moment. A pointer kept from an earlier call should not be relied on to follow later
        // saves; call again instead.
        Persistence::Instance->UpdateSlot(SLOT, SaveFlags::AdvSave);
        return Persistence::Instance->GetAdvSlot(SLOT);
    }
    /// Weapons that pierce both armour and shields, as the map table asks.
    static void ArmForMissions(int players = 1) {
        for (int player = 0; player < players; ++player) {
            // Taken by reference, so the values go into the weapon the record holds and not into a
            // copy. The player must already have a record with a current weapon, as nothing here
            // checks for one.
            WeaponRollableParams& params = *Record(player).GetCurrentWeaponDesc()->RollableParams;
            params.Set(WeaponAttribute::DmgToArmor, 10);
            params.Set(WeaponAttribute::DmgToShields, 10);
        }
    }
    static UICGMMissionControl& Board() { return *Level().missionInterface; }
    /// The board as the map table opens it.
    void OpenBoard() {
        Persistence::SetVar(LS_ZeruCamp::VarSpokeToWeaver, 1);
        Level().GoToMissionEvent();
        RunFrames(2);
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
        // function returning void. Callers therefore go on with a closed board after such a
        // failure.
        ASSERT_TRUE(Board().Object().ActiveInHierarchy());
    }
    /// A click on a button of the board that carries this number.
    static PopupReturnCode Click(int number) {
        const Ref<ZubButton> button = Board().Object().FindChild("Panel/Start")->GetComponent<ZubButton>();
        // The Start button is borrowed as the carrier: it wears the wanted number for one call and
        // gets its own back afterwards. This lets a test send numbers for which the board has no
        // button at all, and leaves Start working for later presses.
        const int own = std::exchange(button->buttonNumber, number);
        const PopupReturnCode code = Board().ButtonPressed({button, {}});
        button->buttonNumber = own;
        return code;
    }
    // Event numbers of the dialogue options in the order they are listed, so a comparison with a
    // vector checks both which options are offered and their order.
    static std::vector<int> Choices() {
        std::vector<int> events;
        for (const DialogueOptionData& option : GUIDriver::Instance->DialogueOptions())
            events.push_back(option.evtCallback);
        return events;
    }
    // The marker is a probe that only tests write. Set in the live variables, it reaches the file
    // only when something saves, so its value in the file tells which save was the last one.
    static void WriteMarker(float value) { Persistence::SetVar("Test.Marker", value); }
    static float SavedMarker() { return Saved()->GetVar("Test.Marker"); }

    /// The message of the plain popup that is open, or nothing.
    static std::string PopupMessage() {
        // An empty string stands for three cases: no popup at all, no object named Popup under the
        // driver, or one that is there but hidden. Another kind of popup can thus be active while
        // this returns nothing.
        if (!GUIDriver::IsPopupActive()) return {};
        const Ref<GameObject> popup = MiscUtis::FindInChildren("Popup", &GUIDriver::Instance->Object());
        if (!popup || !popup->ActiveInHierarchy()) return {};
        return popup->GetComponent<UIPopup>()->text->text;
    }
};

TEST_F(ZeruCampTest, TheCampSavesASecondAfterArrivalAndNotWhenAnythingElseChanges) {
    WriteMarker(1);
    // Loaded directly and stepped by hand, because the moments just after arrival are what this
    // test looks at.
    World::LoadSceneNow("ZeruCampLevel");
    RunFrames(2);
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
    // The live marker is already 1, so a 0 read from the file shows that loading the scene and
    // leaving the pause wrote nothing.
    EXPECT_EQ(SavedMarker(), 0) << "the camp has no entry save";
    RunSeconds(LS_ZeruCamp::TRANSFER_DELAY + 0.1f);
    EXPECT_EQ(SavedMarker(), 1);
    EXPECT_EQ(Saved()->currentScene, "ZeruCampLevel");

    // Both a variable and the coins change, then three seconds pass, longer than the wait that
    // brought the first save. The file still holding 1 shows that the save belongs to the arrival
    // and does not repeat or follow changes.
    WriteMarker(2);
    Record().coins += 100;
    RunSeconds(3);
    EXPECT_EQ(SavedMarker(), 1);
}

TEST_F(ZeruCampTest, TheFirstArrivalShowsTheHelpAfterTheSaveThatNotesIt) {
    Persistence::SetVar(LS_ZeruCamp::VarFirstTime, 0);
    Arrive("ZeruCampLevel");
    // The save is checked while the help is still closed. A crash or exit with the help open would
    // therefore find the visit already noted in the file. This wait and the next add up to
    // FIRST_HELP_DELAY less 0.4 seconds.
    RunSeconds(LS_ZeruCamp::TRANSFER_DELAY - 0.4f);
    EXPECT_EQ(Saved()->GetVar(LS_ZeruCamp::VarFirstTime), 1);
    EXPECT_FALSE(Level().firstTimeInit->Object().ActiveInHierarchy());
    RunSeconds(LS_ZeruCamp::FIRST_HELP_DELAY - LS_ZeruCamp::TRANSFER_DELAY);
    EXPECT_TRUE(Level().firstTimeInit->Object().ActiveInHierarchy());
    EXPECT_TRUE(LevelSettings::IsPaused());

    // Back closes the help and with it the pause. The variable is 1 by now, so the second arrival
    // takes the path without help, and three seconds are waited to be sure that it is not merely
    // late.
    GUIDriver::UserInputStatic(0, MenuKey::Back);
    Arrive("ZeruCampLevel");
    RunSeconds(3);
    EXPECT_FALSE(Level().firstTimeInit->Object().ActiveInHierarchy())
        << "later arrivals ask the Weaver for it";
}

TEST_F(ZeruCampTest, MeetingTheWeaverIsNotedAtOnce) {
    Arrive("ZeruCampLevel");
    EXPECT_EQ(Persistence::GetVar(LS_ZeruCamp::VarSpokeToWeaver), 0);
    // No frame runs between the event and the checks, so the variable has to be set inside the
    // call itself and not when the talk ends.
    Level().WeaverEvent();
    EXPECT_EQ(Persistence::GetVar(LS_ZeruCamp::VarSpokeToWeaver), 1);
    EXPECT_TRUE(LevelSettings::IsScriptActive());
}

TEST_F(ZeruCampTest, ADefeatGivesBackHalfOfTheRunsExperienceOnceAndSaysSo) {
    const std::string learned = "You've been defeated, but you've learned on your mistakes.";
    const std::string boss = "If you're having difficulties with Boss";
    // One arrival: what the run left behind for each hero, what each should gain, the beginning of
    // the popup's text, and whether the boss flag is still set afterwards.
    struct Case {
        int exp1, exp2;
        bool beatenByBoss;
        int gained1, gained2;
        std::string popup;
        bool bossFlagAfter;
    };
    const Case cases[] = {
        {0, 0, false, 0, 0, "", false},
        {0, 0, true, 0, 0, boss, false},
        // A boss that was lost after earning something waits for an arrival that transfers nothing.
        {300, 0, true, 150, 0, learned, true},
        // Halves are rounded to the even neighbour, and the second player's share goes to the second player.
        {0, 101, false, 0, 50, learned, false},
        {103, 5, false, 52, 2, learned, false},
    };
    AddSecondPlayer(CharClass::Mage);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exp1 << " " << c.exp2 << " " << c.beatenByBoss);
        Persistence& hub = *Persistence::Instance;
        hub.CGMTransferExp = c.exp1;
        hub.CGMTransferExp2 = c.exp2;
        hub.CGMBeatenByBoss = c.beatenByBoss;
        // The second player and the records live on from case to case, so level and experience are
        // put back each time. Starting from 0, the experience read later is exactly the gain.
        Record(0).charLevel = Record(1).charLevel = 30;
        Record(0).Exp = Record(1).Exp = 0;
        Arrive("ZeruCampLevel");
        RunSeconds(LS_ZeruCamp::TRANSFER_DELAY);
        EXPECT_EQ(Record(0).Exp, c.gained1);
        EXPECT_EQ(Record(1).Exp, c.gained2);
        // Only as many characters as the expected text has are compared, so the table can hold
        // just the opening of a long message.
        EXPECT_EQ(PopupMessage().substr(0, c.popup.size()), c.popup);
        EXPECT_EQ(hub.CGMBeatenByBoss, c.bossFlagAfter);
        // The pending amounts are emptied by the transfer, which is what keeps the next arrival
        // from paying them again.
        EXPECT_EQ(hub.CGMTransferExp + hub.CGMTransferExp2, 0);
        EXPECT_EQ(Saved()->Exp, c.gained1) << "the transfer is saved with the arrival";
        // An open popup would otherwise still be there when the next case arrives and reads its
        // message.
        if (GUIDriver::IsPopupActive()) GUIDriver::UserInputStatic(0, MenuKey::Accept);
    }
}

TEST_F(ZeruCampTest, TheMapTableWantsTheWeaverMetAndWeaponsThatPierceArmourAndShields) {
    AddSecondPlayer(CharClass::Archer);
    // 50 coins are too few, so the refusal over the weapon has something to top up: the balance
    // goes from 50 to 190, a gift of 140.
    Record().coins = 50;
    Arrive("ZeruCampLevel");
    Level().GoToMissionEvent();
    RunFrames(2);
    EXPECT_EQ(PopupMessage(), "You should speak to Weaver first! He's standing next to the gates.");
    GUIDriver::UserInputStatic(0, MenuKey::Accept);
    RunSeconds(1.5f);

    // Shields alone are not enough, and the second player is not even looked at.
    Persistence::SetVar(LS_ZeruCamp::VarSpokeToWeaver, 1);
    // Each property is set explicitly, since the weapon's own rolls are not known here. The 0 for
    // armour alone must be enough for a refusal.
    Record(0).GetCurrentWeaponDesc()->RollableParams->Set(WeaponAttribute::DmgToShields, 10);
    Record(0).GetCurrentWeaponDesc()->RollableParams->Set(WeaponAttribute::DmgToArmor, 0);
    Level().GoToMissionEvent();
    RunFrames(2);
    EXPECT_THAT(PopupMessage(), testing::StartsWith("You need to get a proper weapon"));
    EXPECT_FALSE(Board().Object().ActiveInHierarchy());
    EXPECT_EQ(Record().coins, 190) << "enough for a gamble each, the shortfall paid to both";
    GUIDriver::UserInputStatic(0, MenuKey::Accept);
    RunSeconds(1.5f);

    ArmForMissions(2);
    Level().GoToMissionEvent();
    RunFrames(2);
    EXPECT_TRUE(Board().Object().ActiveInHierarchy());
    // The coins come with the refusal only. A visit that passes the weapon check opens the board
    // and leaves the 190 as they were.
    EXPECT_EQ(Record().coins, 190);
}

TEST_F(ZeruCampTest, TheBoardOffersThreeMissionsBelowTheStagesCapAndItsBossFromThere) {
    struct Case {
        float stage;
        int level;
        std::vector<std::string> scenes;  ///< Empty for three missions of the catalogue.
        int offeredLevel;
    };
    const Case cases[] = {
        {1, 59, {}, 59},
        {1, 60, {"CGMFireBossLevel"}, 60},
        {2, 95, {"CGMShipScalableBoss"}, 90},
        {3, 120, {"CGMHiddenTreeBoss"}, 120},
        {4, 150, {"CGMFireBossLevel"}, 150},
        // A record without a stage is in the first, and so is one whose stage went below it.
        {0, 30, {}, 30},
        {-3, 60, {"CGMFireBossLevel"}, 60},
    };
    ArmForMissions();
    Arrive("ZeruCampLevel");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " level " << c.level);
        Persistence::SetVar(CGM::VarStage, c.stage);
        Record().charLevel = c.level;
        // Each Open draws the missions anew from the stage and level just set, so one arrival
        // serves all the cases.
        Board().Open();
        // A set drops repeated names, so its size of 3 proves that no mission is offered twice.
        std::set<std::string> scenes;
        for (const CGMMission& mission : Board().generatedMissions) {
            EXPECT_EQ(mission.Level, c.offeredLevel);
            scenes.insert(mission.Levelname);
        }
        EXPECT_EQ(Board().markers.size(), Board().generatedMissions.size());
        if (c.scenes.empty()) {
            EXPECT_EQ(scenes.size(), 3u) << "three different missions";
        } else {
            EXPECT_EQ(std::vector(scenes.begin(), scenes.end()), c.scenes);
        }
    }
}

TEST_F(ZeruCampTest, TheBoardIsPlayerOnesAndIgnoresNumbersBeyondItsMissionsAndChallenges) {
    using enum CGMChallenges;
    AddSecondPlayer(CharClass::Rogue);
    ArmForMissions(2);
    Record().charLevel = 40;
    Arrive("ZeruCampLevel");
    OpenBoard();
    // The input lock has to be over first. Otherwise the keys of the second player could be
    // refused because of the lock, and the test would prove nothing about who owns the board.
    RunSeconds(LS_ZeruCamp::POPUP_INPUT_LOCK + 0.2f);

    for (const MenuKey key :
         {MenuKey::Right, MenuKey::Down, MenuKey::NextTab, MenuKey::Accept, MenuKey::Back}) {
        // Every key is sent twice, straight to the board and through the driver, so both ways in
        // have to turn the second player away.
        EXPECT_EQ(Board().UserInput(1, key), PopupReturnCode::None);
        GUIDriver::UserInputStatic(1, key);
        RunFrames(1);
    }
    EXPECT_TRUE(Board().Object().ActiveInHierarchy());
    EXPECT_EQ(std::tuple(Board().challengeMask, Board().challengeSelection, Board().currentSelection),
              std::tuple(None, 0, 0));

    // Up at the first challenge and Down at the last stay; Right keeps a challenge on, a click turns it off.
    // The highlight follows the selection down the list.
    const auto height = [](const Ref<Image>& image) {
        return RectTransform::Of(image->Object())->CanvasPosition().y;
    };
    // The highlight need not sit at exactly the height of a checkbox. The distance at the first
    // one is measured and must be the same at every other, whatever the layout.
    const float highlightAbove = height(Board().challengeHighlightPtr) - height(Board().checkboxes[0]);
    Board().UserInput(0, MenuKey::Up);
    EXPECT_EQ(Board().challengeSelection, 0);
    // Seven presses are more than the four steps from the first to the fifth challenge, so the
    // surplus ones test that the list stops at index 4 and does not wrap.
    for (int i = 0; i < 7; ++i) Board().UserInput(0, MenuKey::Down);
    EXPECT_EQ(Board().challengeSelection, 4);
    EXPECT_EQ(height(Board().challengeHighlightPtr) - height(Board().checkboxes[4]), highlightAbove);
    Board().UserInput(0, MenuKey::Right);
    Board().UserInput(0, MenuKey::Right);
    EXPECT_EQ(Board().challengeMask, Untouchable);
    EXPECT_EQ(Click(UICGMMissionControl::CHECKBOXES + 4), PopupReturnCode::None);
    EXPECT_EQ(Board().challengeMask, None);
    // Missions wrap where challenges do not: one step back from mission 0 lands on mission 2.
    Board().UserInput(0, MenuKey::PrevTab);
    EXPECT_EQ(Board().currentSelection, 2);

    // Three missions use offsets 0 to 2 and five challenges 0 to 4, so +3 and +5 are the first
    // numbers past the end, and the others lie well beyond. None may change the mask or either
    // selection.
    for (const int beyond : {UICGMMissionControl::MARKERS + 3, UICGMMissionControl::MARKERS + 10,
                             UICGMMissionControl::CHECKBOXES + 5, UICGMMissionControl::CHECKBOXES + 9}) {
        SCOPED_TRACE(beyond);
        EXPECT_EQ(Click(beyond), PopupReturnCode::None);
        const ZubEvent hover{Board().Object().FindChild("Panel/Start")->GetComponent<ZubButton>(), {}};
        Board().ButtonHover(hover);
        EXPECT_EQ(std::tuple(Board().challengeMask, Board().challengeSelection, Board().currentSelection),
                  std::tuple(None, 4, 2));
    }
    EXPECT_EQ(Click(UICGMMissionControl::MARKERS + 1), PopupReturnCode::None);
    EXPECT_EQ(Board().currentSelection, 1);

    // A boss board has one mission, which the arrows keep.
    Record().charLevel = 60;
    // Level 60 is the cap of stage 1, so opening again replaces the three missions with one boss.
    // The click on marker 1, accepted a moment ago, is now beyond the end.
    Board().Open();
    Board().UserInput(0, MenuKey::NextTab);
    Board().UserInput(0, MenuKey::PrevTab);
    EXPECT_EQ(Click(UICGMMissionControl::MARKERS + 1), PopupReturnCode::None);
    EXPECT_EQ(Board().currentSelection, 0);
}

// On a pad A both uses the table and accepts: held on, or pressed again before the lock is out, it must not
// start the first mission on offer unseen, nor Back close the board.
TEST_F(ZeruCampTest, TheAcceptThatUsesTheMapTableAndKeysDuringTheLockChooseNothing) {
    ArmForMissions();
    Persistence::SetVar(LS_ZeruCamp::VarSpokeToWeaver, 1);
    Arrive("ZeruCampLevel");
    const Vec3 table = World::Find("MapTable")->Position();
    // Only x and z come from the table. The hero keeps his own height, so he is not lifted or sunk
    // to the table's origin.
    Hero().Object().SetPosition({table.x, Hero().Object().Position().y, table.z});
    RunSteps(5);
    const auto press = [&](PadElement button) {
        pad.Press(button);
        RunFrames(3);
        pad.Release(button);
        RunFrames(2);
    };

    pad.Press(PadElement::A);
    ASSERT_TRUE(RunUntil([] { return Board().Object().ActiveInHierarchy(); }, 1));
    // A stays down for ten frames after the board appears, which covers the held button. The
    // release and the new press that follow cover the second case, a fresh press within the lock.
    RunFrames(10);
    pad.Release(PadElement::A);
    RunFrames(2);
    press(PadElement::A);
    press(PadElement::B);
    EXPECT_TRUE(Board().Object().ActiveInHierarchy());
    EXPECT_FALSE(LevelSettings::IsFinishing()) << "no mission starts";
    // The mouse is locked as well: even the numbers of Start and Close do nothing yet.
    EXPECT_EQ(Click(UICGMMissionControl::START), PopupReturnCode::None);
    EXPECT_EQ(Click(UICGMMissionControl::CLOSE), PopupReturnCode::None);

    // The same B that was ignored before now closes the board, which shows that the lock and not a
    // dead button held it back.
    RunSeconds(LS_ZeruCamp::POPUP_INPUT_LOCK);
    press(PadElement::B);
    EXPECT_FALSE(Board().Object().ActiveInHierarchy());
    EXPECT_FALSE(LevelSettings::IsFinishing());
}

// The choice of challenge outlives a closed board; the missions and the switches do not.
TEST_F(ZeruCampTest, AReopenedBoardKeepsTheSelectedChallengeUnderItsHighlight) {
    ArmForMissions();
    Arrive("ZeruCampLevel");
    OpenBoard();
    const auto height = [](const Ref<Image>& image) {
        return RectTransform::Of(image->Object())->CanvasPosition().y;
    };
    const float highlightAbove = height(Board().challengeHighlightPtr) - height(Board().checkboxes[0]);
    RunSeconds(LS_ZeruCamp::POPUP_INPUT_LOCK + 0.2f);
    // Three steps down select index 3, Right switches it on, and Back closes the board. On
    // reopening the index should survive and the switch should not.
    for (const MenuKey key : {MenuKey::Down, MenuKey::Down, MenuKey::Down, MenuKey::Right, MenuKey::Back}) {
        GUIDriver::UserInputStatic(0, key);
        RunFrames(1);
    }
    ASSERT_FALSE(Board().Object().ActiveInHierarchy());

    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        OpenBoard();
        EXPECT_EQ(Board().challengeSelection, 3);
        EXPECT_EQ(Board().challengeMask, CGMChallenges::None);
        EXPECT_EQ(height(Board().challengeHighlightPtr) - height(Board().checkboxes[3]), highlightAbove);
        // Up and Down cancel out, so the selection is 3 again when the second pass begins. In
        // between, the highlight must follow to row 2 with the same distance.
        Board().UserInput(0, MenuKey::Up);
        EXPECT_EQ(height(Board().challengeHighlightPtr) - height(Board().checkboxes[2]), highlightAbove);
        Board().UserInput(0, MenuKey::Down);
        GUIDriver::UserInputStatic(0, MenuKey::Back);
        RunFrames(1);
    }
}

// A defeat in the mission goes back to the file written as it started, which knows nothing of it yet.
TEST_F(ZeruCampTest, AMissionStartsFromASaveWrittenBeforeItsVariables) {
    ArmForMissions();
    Record().charLevel = 44;
    Arrive("ZeruCampLevel");
    RunSeconds(LS_ZeruCamp::TRANSFER_DELAY);
    OpenBoard();
    RunSeconds(LS_ZeruCamp::POPUP_INPUT_LOCK + 0.2f);
    // Leftovers of an earlier run, put there so that the start of the mission has something to
    // clear. Both must be 0 afterwards.
    Persistence::Instance->CGMExp = 70;
    Persistence::Instance->CGMTransferExp2 = 30;
    // Written after the arrival save, so finding 3 in the file proves that starting the mission
    // saved once more.
    WriteMarker(3);
    GUIDriver::UserInputStatic(0, MenuKey::Right);
    GUIDriver::UserInputStatic(0, MenuKey::Down);
    GUIDriver::UserInputStatic(0, MenuKey::Down);
    GUIDriver::UserInputStatic(0, MenuKey::Down);
    GUIDriver::UserInputStatic(0, MenuKey::Right);
    // Copied before Accept, so the checks below do not depend on what the board does with its list
    // once the mission starts.
    const CGMMission chosen = Board().generatedMissions.at(Board().currentSelection);
    GUIDriver::UserInputStatic(0, MenuKey::Accept);
    RunFrames(1);

    EXPECT_FALSE(Board().Object().ActiveInHierarchy());
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    // By the names the save file carries them under, which other programs read.
    EXPECT_EQ(Persistence::GetVar("CGM.Level"), 44);
    // The first Right switches on challenge 0, worth 1, and after three steps down the second
    // switches on challenge 3, worth 8: together 9. The file, read below, still has 0, as it was
    // saved before this was set.
    EXPECT_EQ(Persistence::GetVar("CGM.Challenges"), 9);
    EXPECT_EQ(Persistence::GetVar("CGM.Index"), chosen.Index);
    EXPECT_EQ(Persistence::Instance->CGMExp + Persistence::Instance->CGMTransferExp2, 0);
    const PersDataPtr saved = Saved();
    EXPECT_EQ(saved->GetVar("Test.Marker"), 3);
    EXPECT_EQ(saved->GetVar(CGMMissionRecord::VarChallenges), 0);
    EXPECT_EQ(saved->currentScene, "ZeruCampLevel");
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, chosen.Levelname);

    // A mission that has no scene yet is told of and leads to the title, and the file stays good.
    if (World::SceneExists(chosen.Levelname)) return;
    ASSERT_TRUE(RunUntil([] { return World::SceneName() == "MainMenuScene"; }, 10));
    EXPECT_TRUE(TookError(chosen.Levelname));
    EXPECT_EQ(Saved()->GetVar("Test.Marker"), 3);
    EXPECT_EQ(Saved()->currentScene, "ZeruCampLevel");
}

// The random missions are played in the landscape of the place that their marker shows.
TEST_F(ZeruCampTest, TheRandomCampsStoreTheMapPlaceTheirMarkerStandsOn) {
    ArmForMissions();
    Arrive("ZeruCampLevel");
    // Ties a mission's name to its list of map places and, by pointer to member, to the board's
    // field with the index rolled for it, so one loop can check both camps.
    struct Camp {
        LocMID name;
        const std::array<Vec2, 4>& places;
        const int UICGMMissionControl::*rolled;
    };
    const Camp camps[] = {{LocMID::MM_CGM_RandomLevel, UICGMMissionControl::SupplyCampPlaces,
                           &UICGMMissionControl::rolledRandom},
                          {LocMID::MM_CGM_SkirmishLevel, UICGMMissionControl::WarCampPlaces,
                           &UICGMMissionControl::rolledRandom2}};
    for (const Camp& camp : camps) {
        SCOPED_TRACE(ToInt(camp.name));
        int offered = -1;
        // Which missions are offered is drawn at random, so the board is opened until the wanted
        // camp turns up. The limit of 200 keeps a camp that is never offered from hanging the
        // test; the assertion below then fails.
        for (int opening = 0; opening < 200 && offered < 0; ++opening) {
            Board().Open();
            for (int i = 0; i < std::ssize(Board().generatedMissions); ++i)
                if (Board().generatedMissions[i].LevelNameLoc == camp.name) offered = i;
        }
        ASSERT_GE(offered, 0);
        // Read while the opening that offered the camp is still the latest one, since another Open
        // may roll a new place.
        const int place = Board().*camp.rolled;
        EXPECT_EQ(Board().generatedMissions[offered].MissionCoordinates, camp.places.at(place));
        EXPECT_EQ(RectTransform::Of(*Board().markers[offered])->AnchoredPosition(), camp.places.at(place));
        Board().currentSelection = offered;
        Board().StartMission();
        EXPECT_EQ(Persistence::GetVar(CGMMissionRecord::VarLandscape), place);
        // Unlike the challenges, the landscape must be in the file already: it is set before the
        // save that starts the mission.
        EXPECT_EQ(Saved()->GetVar(CGMMissionRecord::VarLandscape), place)
            << "drawn at the board, so in the file that a defeat goes back to";
        if (!World::SceneExists(Board().generatedMissions[offered].Levelname)) {
            ASSERT_TRUE(RunUntil([] { return World::SceneName() == "MainMenuScene"; }, 10));
            EXPECT_TRUE(TookError("cannot load the scene"));
        }
        Arrive("ZeruCampLevel");
    }
}

// A defeat reloads the file that the mission began from; the camp then gives back half of what it taught.
TEST_F(ZeruCampTest, ADefeatInAMissionComesBackToTheCampWithHalfOfItsExperience) {
    // A simple walk-over scene is registered under the mission's scene name, so the mission can
    // really be loaded and lost.
    AddContent("scenes/MinesEntranceScalable.yaml", LS_WalkOverMission::SCENE);
    Record().charLevel = 35;
    Arrive("ZeruCampLevel");
    RunSeconds(LS_ZeruCamp::TRANSFER_DELAY);
    // Taken after the arrival's transfer is done, so that the difference at the end comes from the
    // mission alone.
    const int exp = Record().Exp;
    Level().StartMission({.Levelname = "MinesEntranceScalable",
                          .Index = 0,
                          .Level = 35,
                          .Challenges = CGMChallenges::Confusion});
    ASSERT_TRUE(RunUntil([] { return World::SceneName() == "MinesEntranceScalable"; }));
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
    Persistence::AddExpInternal(0, 301);
    Record().coins += 500;
    // What counts as earned is read back and not assumed to be the 301 put in, and the expected
    // half is worked out from it.
    const int earned = Persistence::Instance->CGMExp;
    ASSERT_GT(earned, 0);
    Hero().CantBeHurt = false;
    // The damage is the current life plus a whole full life, so the blow is well above what the
    // hero has left.
    Hero().DoDmg(Hero().CurrentLife + Hero().MaxLife);
    ASSERT_TRUE(RunUntil([] { return World::SceneName() == "ZeruCampLevel"; }, 20));
    ASSERT_TRUE(RunUntil([] { return GUIDriver::IsPopupActive(); }, 10));
    EXPECT_THAT(PopupMessage(), testing::StartsWith("You've been defeated"));
    EXPECT_EQ(Record().Exp, exp + RoundToInt(static_cast<float>(earned) * 0.5f));
    // The 500 coins existed only in the live record. Equality with the file shows that the record
    // was reloaded, while the experience earned was carried over beside it.
    EXPECT_EQ(Record().coins, Saved()->coins) << "the mission's coins went with the reload";
    EXPECT_EQ(Persistence::GetVar(CGMMissionRecord::VarChallenges), 0)
        << "the mission was not yet in the file";
}

TEST_F(ZeruCampTest, TheWeaverOffersTheResetAwayFromTheStagesStartAndItSetsEveryHero) {
    AddSecondPlayer(CharClass::Mage);
    Record(0).charLevel = 47;
    Record(1).charLevel = 52;
    Arrive("ZeruCampLevel");
    Level().WeaverEvent();
    ASSERT_TRUE(RunUntil(GUIDriver::IsDialogueActive, 30));
    // 320 is the reset and stands sixth, which is why its text is read at index 5 below.
    EXPECT_EQ(Choices(), (std::vector{301, 308, 305, 306, 330, 320, 307}));
    EXPECT_EQ(GUIDriver::Instance->DialogueOptions()[5].txt, "Reset my level from 47 to 30");

    Level().DlgEvent320();
    GUIDriver::Instance->KillDialogue();
    RunSeconds(0.3f);
    EXPECT_THAT(PopupMessage(), testing::StartsWith("You are about to reset your leveling progress"));
    // The talk counts as running while the question is open; only the answer ends it.
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    // Read before the answer, so the later comparison shows that going from 47 to 30 takes no
    // skill points away.
    const int skillPoints = Record(0).skillPoints;
    RunSeconds(1.5f);
    GUIDriver::UserInputStatic(0, MenuKey::Accept);
    RunSeconds(0.3f);
    EXPECT_EQ(std::pair(Record(0).charLevel, Record(1).charLevel), std::pair(30, 30));
    EXPECT_EQ(Record(0).skillPoints, skillPoints);
    EXPECT_EQ(Saved()->charLevel, 30) << "the reset is saved at once";
    EXPECT_FALSE(LevelSettings::IsScriptActive());

    // At the stage's start there is nothing to reset.
    Level().WeaverEvent();
    ASSERT_TRUE(RunUntil(GUIDriver::IsDialogueActive, 30));
    // The same list without 320: the other options keep their order and nothing takes its place.
    EXPECT_EQ(Choices(), (std::vector{301, 308, 305, 306, 330, 307}));
}

TEST_F(ZeruCampTest, DecliningTheResetAndAskingForHelpBothEndTheTalk) {
    Record().charLevel = 40;
    Arrive("ZeruCampLevel");
    Level().WeaverEvent();
    ASSERT_TRUE(RunUntil(GUIDriver::IsDialogueActive, 30));
    GUIDriver::Instance->KillDialogue();
    Level().DlgEvent320();
    RunSeconds(1.5f);
    GUIDriver::UserInputStatic(0, MenuKey::Back);
    RunSeconds(0.3f);
    EXPECT_FALSE(LevelSettings::IsScriptActive());
    EXPECT_FALSE(GUIDriver::IsDialogueActive());
    EXPECT_EQ(Record().charLevel, 40);

    Level().WeaverEvent();
    ASSERT_TRUE(RunUntil(GUIDriver::IsDialogueActive, 30));
    GUIDriver::Instance->KillDialogue();
    Level().DlgEvent330();
    // Checked before any frame runs: the talk is over at once, and the help follows within the
    // next 0.2 seconds.
    EXPECT_FALSE(LevelSettings::IsScriptActive()) << "before the help opens";
    RunSeconds(0.2f);
    EXPECT_TRUE(Level().firstTimeInit->Object().ActiveInHierarchy());
}

TEST_F(ZeruCampTest, TheChestOpensTheOpenersPickerOverABackdropAndAcceptRebuildsHim) {
    AddSecondPlayer(CharClass::Mage);
    Arrive("ZeruCampLevel");
    Level().EquipmentChestOpen(&Hero(1));
    RunFrames(1);
    UIEquipmentSelect& picker = *Level().uiES;
    EXPECT_TRUE(picker.Object().ActiveInHierarchy());
    EXPECT_TRUE(Level().blackBG->ActiveInHierarchy());
    EXPECT_EQ(picker.PlayerID, 1);
    EXPECT_TRUE(LevelSettings::IsPaused());
    // A life of 1 serves as the probe. It is still 1 after Back, so the hero was left alone; after
    // Accept it is full, which only a rebuild explains here.
    Hero(1).CurrentLife = 1;
    Level().UIEquipmentSelectEvent(MenuKey::Back);
    EXPECT_FALSE(picker.Object().ActiveInHierarchy());
    EXPECT_FALSE(LevelSettings::IsPaused());
    RunFrames(2);
    EXPECT_EQ(Hero(1).CurrentLife, 1);

    Level().EquipmentChestOpen(&Hero(1));
    Level().UIEquipmentSelectEvent(MenuKey::Accept);
    RunFrames(2);
    EXPECT_EQ(Hero(1).CurrentLife, Hero(1).MaxLife) << "rebuilt with full health";
    EXPECT_FALSE(Level().blackBG->ActiveInHierarchy());
}

/// The board with each mission of the catalogue and each boss on it, in the language of the parameter.
class BoardScreensTest : public ZeruCampTest, public testing::WithParamInterface<std::string> {
protected:
    // The language is set in the constructor because it runs before SetUp, so the options are in
    // place before the fixture is prepared and the camp is loaded.
    BoardScreensTest() {
        Persistence::GetGameOptions().Language = GetParam() == "ru" ? 1 : 0;
        Persistence::Instance->ApplyOptions();
    }
};
INSTANTIATE_TEST_SUITE_P(Languages, BoardScreensTest, testing::Values("en", "ru"));

TEST_P(BoardScreensTest, EveryMissionAndChallengeFitsOnTheBoard) {
    ArmForMissions();
    Record().charLevel = 47;
    Arrive("ZeruCampLevel");
    OpenBoard();
    std::vector<CGMMission> missions = CGMMissionsDatabase::All();
    // Bosses() is called twice for one range, which is valid only as long as both calls give the
    // same container. Returning it by value would break this.
    missions.insert(missions.end(), CGMMissionsDatabase::Bosses().begin(),
                    CGMMissionsDatabase::Bosses().end());
    for (CGMMission& mission : missions) {
        mission.Level = Record().charLevel;
        // All the places of the board get the same mission, and Refresh redraws them without
        // drawing new ones as Open would. Each mission is thus seen at every marker.
        Board().generatedMissions.assign(UICGMMissionControl::OFFERED, mission);
        Board().Refresh();
        RunFrames(1);
        ExpectLegible(GetParam() + "_board_" + mission.Levelname);
    }
    // Each round steps down first and then switches on, so the first challenge stays off. Right
    // never switches off, so the challenges add up from one screen to the next.
    for (int challenge = 1; challenge < NUM_CGM_CHALLENGES; ++challenge) {
        Board().UserInput(0, MenuKey::Down);
        Board().UserInput(0, MenuKey::Right);
        RunFrames(1);
        ExpectLegible(fmt::format("{}_board_challenge{}", GetParam(), challenge));
    }
}

}  // namespace
