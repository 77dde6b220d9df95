/*
 * Plays the world map through its pawn: walking into zones, reading the location panel, accepting,
 * leaving by the exit menu and coming back. Most tests prepare the player's Record, enter the map,
 * stand the pawn in a named place and press keys. Entering the map again or loading slot 0 then
 * shows what was really kept. The last test leaves the keys to the Playthrough bot.
 */
#include "core/level_settings.h"
#include "engine/platform/window.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "lab/bot/playthrough.h"
#include "menus/main_menu_script.h"
#include "menus/screen_checks.h"
#include "menus/ui_equipment_select.h"
#include "text/loc_mid.h"
#include "text/localization.h"
#include "ui/gui_driver.h"
#include "ui/persistent_ui.h"
#include "world_map/map_test.h"

namespace {

using enum PadElement;
using Property = WeaponRollAttribute;

// Finds the panel even while it is hidden, so a label can be read at any time. The name must be
// that of a child of the panel, as nothing here checks for a missing one.
Text& Label(std::string_view name) {
    return *World::Find("LocationPanel", Search::IncludeInactive)->FindChild(name)->GetComponent<Text>();
}

// Counts the enemy pictures that are switched on. Unlike Label, it needs the panel to be showing.
int EnemyIcons() {
    int shown = 0;
    for (const Ref<GameObject>& child : World::Find("LocationPanel")->Children())
        shown += child->name == "EnemyType" && child->GetComponent<Image>()->Enabled();
    return shown;
}

TEST_F(MapTest, ThePanelRatesAPlaceByLevelAndWeapon) {
    struct Case {
        int level;
        std::vector<Property> properties;
        const char* word;
    };
    EnterMap();
    // The outpost is for level 11, and armoured.
    for (const Case& each : {Case{16, {Property::Armor}, "easy"}, Case{15, {Property::Armor}, "normal"},
                             Case{7, {Property::Armor}, "normal"}, Case{6, {Property::Armor}, "hard"},
                             Case{30, {Property::Shields}, "impossible"}}) {
        Record().charLevel = each.level;
        Record().WeaponRollAttributes = each.properties;
        StandAt("Outpost");
        EXPECT_NE(Label("Rating").text.find(each.word), std::string::npos) << each.level;
        StandAt("Village");
        EXPECT_EQ(Label("Rating").text, "");
    }
}

TEST_F(MapTest, EveryPlaceIsDescribedInBothLanguagesWithinThePanel) {
    EnterMap();
    for (const Ref<MapTrigger>& zone : World::FindComponents<MapTrigger>()) {
        if (zone->Title.empty()) continue;
        for (const auto language : {Localization::Lang::EN, Localization::Lang::RU}) {
            Localization::currentLang = language;
            // Sends the zone straight to the panel's listener, which saves walking to the place
            // once for each language.
            LevelSettings::SPT()->Send("OnMapTrigger", zone);
            // In English the label must equal the zone's own text and in Russian it must differ,
            // so a missing translation fails here.
            EXPECT_EQ(Label("Title").text == zone->Title, language == Localization::Lang::EN);
            EXPECT_EQ(Label("Description").text == zone->Desc, language == Localization::Lang::EN);
            for (const char* name : {"Title", "Description", "Rating"})
                EXPECT_FALSE(Label(name).Overflows()) << Label(name).text;
        }
    }
}

TEST_F(MapTest, AnUnfitWeaponBringsAWarningThatEndsWithTheZone) {
    EnterMap();
    StandAt("Outpost");
    // A brings up the warning and B puts it away. Two more presses of A show it again and then go
    // past it to the pickers.
    Press({A, B});
    EXPECT_FALSE(Pawn().IsWarningShown());
    Press({A});
    EXPECT_TRUE(Pawn().IsWarningShown());
    Press({A});
    EXPECT_TRUE(Pawn().ArePickersOpen());

    // B closes the pickers and A brings the warning back. The tilt then walks the pawn out of the
    // zone, after which accepting must do nothing.
    Press({B, A});
    pad.Tilt(0, -1);
    RunSeconds(0.5f);
    pad.ReleaseAll();
    Press({A});
    EXPECT_FALSE(Pawn().IsWarningShown());
    EXPECT_FALSE(Pawn().ArePickersOpen());
}

TEST_F(MapTest, ThePickersAskForWhatTheWeaponMustPierceEachTimeTheyOpen) {
    Record().WeaponRollAttributes = {Property::Armor};
    EnterMap();
    StandAt("Outpost");
    // The second round catches a picker that asks for armour just the first time. The weapon
    // pierces it, so one press opens the pickers with no warning between.
    for (int opening = 0; opening < 2; ++opening) {
        Press({A});
        ASSERT_TRUE(Pawn().ArePickersOpen());
        EXPECT_TRUE(World::FindComponent<UIEquipmentSelect>()->needArmor) << opening;
        Press({B});
    }
}

// The island's zones lie apart, so these lay a second way into the tavern over another zone.
class OverlappingZones : public MapTest {
protected:
    // Copies the tavern's zone and sets the copy beside the neighbour, so that the two zones
    // overlap. The step afterwards lets the copy take its place in the world.
    void EnterMapWithSideDoorBy(std::string_view neighbour) {
        EnterMap();
        const Ref<GameObject> tavern = Place("Tavern");
        World::Instantiate(tavern.Get(), tavern->Parent())->SetPosition(Place(neighbour)->Position() + SIDE);
        RunSteps(1);
    }
    // A share of 0 is the middle of the neighbour and 1 the middle of the copied tavern. At 0.5
    // the pawn is 0.75 from both and stands in both zones.
    void StepTo(std::string_view neighbour, float share) {
        Pawn().Object().SetPosition(Place(neighbour)->Position() + SIDE * share);
        RunSteps(3);
    }
    static constexpr Vec3 SIDE{1.5f, 0, 0};
};

TEST_F(OverlappingZones, TheWarningKeepsToItsZoneAndTheOneStillUnderThePawnTakesOver) {
    EnterMapWithSideDoorBy("Outpost");
    StandAt("Outpost");
    Press({A});
    ASSERT_TRUE(Pawn().IsWarningShown());
    // The tavern, entered last, takes over the panel. The next accept must not count as agreeing
    // to the outpost's warning, which belongs to the other zone.
    StepTo("Outpost", 0.5f);
    Press({A});
    EXPECT_FALSE(Pawn().IsWarningShown());
    EXPECT_FALSE(Pawn().ArePickersOpen());
    EXPECT_EQ(Label("Title").text, "Tavern");
    EXPECT_EQ(EnemyIcons(), 2);

    // Off the side door, the outpost is on the panel again and still warns.
    StepTo("Outpost", 0);
    EXPECT_EQ(Label("Title").text, "Outpost");
    Press({A});
    EXPECT_TRUE(Pawn().IsWarningShown());
}

TEST_F(OverlappingZones, AcceptUsesOnlyTheZoneOnThePanel) {
    EnterMapWithSideDoorBy("Stash");
    StandAt("Stash");
    StepTo("Stash", 0.5f);
    // The stash is still under the pawn, yet both presses go to the tavern: no equipment screen
    // opens and the stash is not marked as used.
    Press({A, A});
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "Tavern");
    EXPECT_FALSE(GUIDriver::IsEquipmentActive());
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.raidersStash"), 0);
}

TEST_F(MapTest, BothPlayersMustBeReadyAndATentPassesOnItsParameters) {
    AddSecondPlayer(CharClass::Mage);
    EnterMap();
    StandAt("Tent2");
    // Player 0 alone cannot start the journey. The accept of player 1, given to the pawn directly,
    // completes it.
    Press({A, A});
    EXPECT_FALSE(LevelSettings::IsFinishing());
    Pawn().UserInput(1, MenuKey::Accept);
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "RandomForestEncounter");
    EXPECT_EQ(Persistence::GetVar("CurrentLevelProceduralParameters"), 102);
    EXPECT_EQ(Persistence::GetVar("CurrentLevelProceduralParameters2"), 2);
}

TEST_F(MapTest, TheSecondFigureArrivesWithThePawnAndKeepsBesideIt) {
    AddSecondPlayer(CharClass::Mage);
    Record().globalMapPos = Vec3(23, -67, 3);
    EnterMap();
    const Ref<GameObject> follower = Pawn().Object().Parent()->Children().back();
    // Measured on the flat map, leaving height out.
    const auto gap = [&] { return glm::distance(Vec2(follower->Position()), PawnPlace()); };
    EXPECT_LT(gap(), 1.2f);
    pad.Tilt(1, 0);
    RunSeconds(1);
    pad.ReleaseAll();
    // Gives the second figure time to catch up before the gap is measured. The pawn started at x =
    // 23, so being past 27 shows that it really walked.
    RunSeconds(0.5f);
    EXPECT_GT(PawnPlace().x, 27);
    EXPECT_NEAR(gap(), 1, 0.15f);
}

TEST_F(MapTest, TheTouchStickWalksThePawnAndATouchOnItStandsInForAccept) {
    GiveTouch();
    EnterMap();
    const Vec2 start = PawnPlace(), stick(200, 200);
    // The finger goes down and then drags 80 upwards; the drag is what steers. The pawn must go
    // straight up, with x all but unchanged.
    VirtualFinger::Down(0, stick);
    VirtualFinger::MoveTo(0, stick + Vec2(0, 80));
    RunSeconds(0.5f);
    VirtualFinger::Up(0, stick + Vec2(0, 80));
    RunSteps(3);
    EXPECT_GT(PawnPlace().y, start.y + 1);
    EXPECT_NEAR(PawnPlace().x, start.x, 0.01f);

    StandAt("Village");
    // Touches the middle of the screen, where the pawn is drawn, and this works like accept.
    VirtualFinger::Tap(Screen::Size() / 2.f);
    RunFrames(4);
    EXPECT_TRUE(Pawn().ArePickersOpen());
}

TEST_F(MapTest, ZeruAsksForDovIreziz) {
    Record().WeaponRollAttributes = {Property::Armor, Property::Shields};
    EnterMap();
    StandAt("Zeru");
    Press({A, A, A});
    EXPECT_FALSE(LevelSettings::IsFinishing());

    // Added to the armour and shield properties rather than replacing them, since those two alone
    // did not open the way.
    Record().WeaponRollAttributes.push_back(Property::DovIreziz);
    EnterMap();
    StandAt("Zeru");
    Press({A});
    EXPECT_TRUE(Pawn().ArePickersOpen());
}

TEST_F(MapTest, TheDidavuRootIsThereOnceAndOnlyWhenAskedFor) {
    EnterMap();
    EXPECT_FALSE(Place("Didavu")->ActiveSelf());
    // The place is switched on while the map is being entered, so the map has to be entered again
    // for the variable to show.
    Persistence::SetVar("Map.Activate.didavutree", 1);
    EnterMap();
    StandAt("Didavu");
    Press({A, A});
    EXPECT_EQ(Persistence::GetVar("Town.WitchStage"), 3);
    EXPECT_EQ(Persistence::GetQuestEntries(LocMID::MM_QUEST_MAIN).back(), LocMID::MM_JRN_Entry10);

    const Text& line = *PersistentUI::Instance->NotificationText;
    EXPECT_EQ(line.text, "You've acquired didavu root!");
    // Notifications wait in a queue, so the journal line comes up after the one about the root.
    EXPECT_TRUE(RunUntil([&] { return line.text == "New journal entry"; }));
    EnterMap();
    EXPECT_EQ(line.text, "");
    EXPECT_FALSE(Place("Didavu")->ActiveSelf());
}

TEST_F(MapTest, AChestGivesItsFindOnce) {
    EnterMap();
    StandAt("Stash");
    Press({A});
    ASSERT_TRUE(GUIDriver::IsEquipmentActive());
    EXPECT_EQ(LevelSettings::Instance->LevelTier, 0);
    // The limit of 30 presses keeps the test from hanging if the screen stays open; the assertion
    // below then reports it.
    for (int i = 0; i < 30 && GUIDriver::IsEquipmentActive(); ++i) Press({A});
    ASSERT_FALSE(GUIDriver::IsEquipmentActive());

    EnterMap();
    StandAt("Stash");
    Press({A});
    EXPECT_FALSE(GUIDriver::IsEquipmentActive());
}

TEST_F(MapTest, TheExitMenuLeadsHomeAndSavesWhereThePawnStands) {
    EnterMap();
    StandAt("Tavern");
    // One step down from the top entry leads home to the village.
    Press({Start, DPadDown, A});
    RunSeconds(1.5f);
    EXPECT_EQ(Pawn().CurrentTrigger(), Place("Village")->GetComponent<MapTrigger>());

    StandAt("Rivur");
    const Vec2 place = PawnPlace();
    // Up from the top entry wraps round to the bottom, so two presses reach the one that goes to
    // the main menu.
    Press({Start, DPadUp, DPadUp, A});
    ASSERT_TRUE(Arrives("MainMenuScene"));
    // Reads the slot back, so that the scene and the place checked next come from the save and not
    // from memory.
    Persistence::Instance->Load(0);
    EXPECT_EQ(Record().currentScene, "GlobalMap");
    EnterMap();
    EXPECT_LT(glm::distance(PawnPlace(), place), 0.01f);
}

TEST_F(MapTest, TheMouseWorksTheExitMenuAndQuittingSavesFirst) {
    constexpr int CONTINUE = 100, QUIT = 103;
    // The leading colons reach the function that takes a button; inside the fixture a plain
    // PlaceOf is the one that takes a place's name. The spot is worked out on each call, when the
    // menu is open.
    const auto point = [](int button) { return ::PlaceOf(*ShownButton(button)); };
    const auto highlight = [] { return World::Find("ExitMenu")->FindDescendant("Highlight"); };
    GiveKeyboard(0);
    EnterMap();
    StandAt("Rivur");
    Pawn().UserInput(0, MenuKey::Pause);
    RunFrames(3);
    VirtualMouse::Click(point(CONTINUE));
    RunFrames(3);
    EXPECT_FALSE(Pawn().IsStartMenu());
    // The click on Continue must not pass through to the zone under the pawn and count as an
    // accept there.
    EXPECT_FALSE(Pawn().ArePickersOpen());

    Pawn().UserInput(0, MenuKey::Pause);
    RunFrames(3);
    VirtualMouse::MoveTo(point(QUIT));
    RunFrames(3);
    EXPECT_EQ(RectTransform::Of(*highlight())->AnchoredPosition(),
              RectTransform::Of(*World::Find("ExitMenu")->FindDescendant("Quit"))->AnchoredPosition());
    // Pointing at Quit moves the highlight and nothing more; it takes the click to quit.
    EXPECT_FALSE(World::QuitRequested());
    VirtualMouse::Click(point(QUIT));
    RunFrames(3);
    EXPECT_TRUE(World::QuitRequested());
    Persistence::Instance->Load(0);
    EXPECT_LT(glm::distance(Vec2(Record().globalMapPos.x, Record().globalMapPos.y), PlaceOf("Rivur")), 0.01f);
}

TEST_F(MapTest, ALocationThatCannotBeLoadedLeavesTheSaveGood) {
    // Gives the caravan's scene a base that does not exist, so loading it fails and the game falls
    // back to the main menu.
    AddContent("scenes/ForestEncounter01.yaml", "base: no/such/kit");
    Record().coins = 77;
    EnterMap();
    StandAt("Caravan");
    Press({A, A});
    ASSERT_TRUE(Arrives("MainMenuScene"));
    EXPECT_TRUE(TookError("no/such/kit"));

    // "Continue" and the first slot are what the menu offers first.
    for (int i = 0; i < 300 && World::SceneName() == "MainMenuScene"; ++i)
        Press({World::FindComponent<MainMenuScript>()->currentMode == MMMode::Initial ? Start : A});
    ASSERT_EQ(World::SceneName(), "GlobalMap");
    EXPECT_EQ(Record().coins, 77);
    EXPECT_LT(glm::distance(PawnPlace(), PlaceOf("Caravan")), 0.01f);
}

TEST_F(MapTest, ReturningByThePauseMenuDropsALevelsGains) {
    Record().coins = 10;
    EnterMap();
    StandAt("Shore Wall");
    Press({A, A});
    ASSERT_TRUE(Arrives("ShoreBattle"));
    // Waits until the clock runs and no script is active, so that the pause menu can be opened.
    ASSERT_TRUE(RunUntil([] { return Clock::Scale() > 0 && !LevelSettings::IsScriptActive(); }, 60));
    RunSeconds(0.5f);
    Record().coins = 500;
    // Writes the 500 coins to the save as well. Going back to the map must still restore the 10
    // held on arrival.
    Persistence::Instance->Save();

    Press({Start, DPadDown, DPadDown, DPadDown, DPadDown, DPadDown, DPadDown, A});
    ASSERT_TRUE(Arrives("GlobalMap"));
    EXPECT_EQ(Record().coins, 10);
    EXPECT_LT(glm::distance(PawnPlace(), PlaceOf("Shore Wall")), 0.01f);
}

using MapPlaythrough = GameTest;

TEST_F(MapPlaythrough, TheBotWinsTheSideLevelsAndComesBackWithItsGainsSaved) {
    Playthrough::Options options;
    // The run starts and ends on the map, so it counts as finished once the levels in between are
    // won and the bot is back.
    options.from = options.until = "GlobalMap";
    options.via = {"ShoreBattle", "Tavern"};
    options.level = 10;
    Playthrough play(options);
    ASSERT_TRUE(play.Run()) << play.Failure();

    Persistence::Instance->Load(0);
    const PersData& saved = *Persistence::GetPData(0);
    EXPECT_TRUE(saved.inited);
    EXPECT_EQ(saved.currentScene, "GlobalMap");
    EXPECT_EQ(saved.GetVar("Map.Deactivate.ShoreBattle"), 1);
    // Either sign of progress will do, because a character that has just gained a level may hold
    // no experience towards the next.
    EXPECT_TRUE(saved.charLevel > options.level || saved.Exp > 0);
}

}  // namespace
