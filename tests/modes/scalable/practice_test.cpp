/*
 * Exercises the practice room, where the heroes pick a level, roll gear and fill enemy slots
 * before fighting an Illusion. Most tests load the scene with Visit, bring up the screen with Open
 * and then feed keys or pointer events straight into the room, reading its cursor, slots and gear
 * back from its fields. EndIllusionEvent(true) applies the choices and starts the fight if a slot
 * is filled, while false only closes the screen. The last test plays the whole way from the main
 * menu with a bot.
 */
#include <set>

#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/armor_full_desc.h"
#include "items/item_full_desc.h"
#include "items/weapon_full_desc.h"
#include "lab/bot/playthrough.h"
#include "menus/screen_checks.h"
#include "modes/scalable/practice/ls_simulacrum.h"
#include "players/zub_button.h"
#include "support/player_test.h"
#include "text/localization.h"

namespace {

using enum MenuKey;

class PracticeTest : public PlayerTest {
protected:
    void Visit() {
        World::LoadSceneNow("Simulacrum");
        RunFrames(30);
    }
    // Valid only once Visit has loaded the scene. It looks the room up anew at each call, because
    // every load of the scene brings another room.
    static LS_Simulacrum& Room() { return *LevelScript::Instance.As<LS_Simulacrum>().Get(); }
    void Open() {
        Room().StartIllusionEvent(&Hero());
        RunFrames(1);
    }
    // Goes straight to the room's input handler, with no pad or keyboard in between.
    static void Press(MenuKey key, int player = 0) { Room().UserInput({player, key}); }
    static void Press(const std::vector<MenuKey>& keys) {
        for (const MenuKey key : keys) Press(key);
    }
    // Row first, then column. Row 0 is the level, 1 and 2 the two heroes' gear, 3 to 6 the enemy
    // slots, 7 the start and 8 the cancel.
    static std::pair<int, int> Cursor() { return {Room().currentPosY, Room().currentPosX}; }
    /// Points at or clicks the button named `object`, with the number it is given here.
    static void Point(const std::string& object, int number, bool click = false,
                      MouseButton button = MouseButton::Left) {
        const Ref<ZubButton> target = World::Find(object, Search::IncludeInactive)->GetComponent<ZubButton>();
        // Overwrites the number on the real button, so a test can try numbers that no button on
        // the screen carries. The new number stays on the button afterwards.
        target->buttonNumber = number;
        PointerEvent data;
        data.button = button;
        if (click) {
            Room().OnBtnClick({target, data});
        } else {
            Room().OnBtnEnter({target, data});
        }
    }
    static std::string SlotName(int slot) { return Room().enemiesTexts.at(slot)->text; }
};

TEST_F(PracticeTest, TheLevelStaysWithinItsBoundsAndEveryChangeRerollsAllTheGear) {
    Visit();
    Open();
    struct Case {
        int from;
        MenuKey key;
        int to;
    };
    // The tab keys move the level by ten and the arrows by one, held between 30 and 999: 995 plus
    // 10 would be 1005 and stops at 999, and 35 less 10 would be 25 and stops at 30. Gear is
    // rolled anew even where the level cannot move, as with Right at 999.
    for (const Case& c : std::vector<Case>{{995, NextTab, 999},
                                           {999, Right, 999},
                                           {35, PrevTab, 30},
                                           {30, Left, 30},
                                           {64, Right, 65},
                                           {64, NextTab, 74}}) {
        Room().Level = c.from;
        const auto weapon = Room().p1Wpn;
        const auto healing = Room().p1Heal;
        Press(c.key);
        EXPECT_EQ(Room().Level, c.to) << c.from;
        EXPECT_NE(Room().p1Wpn, weapon) << c.from;
        EXPECT_NE(Room().p1Heal, healing) << c.from;
        EXPECT_EQ(Room().levelText->text, fmt::format("LEVEL {}", c.to));
    }
    // The item is never a potion, and the healing always is.
    const auto healingKinds = ItemFullDesc::GetHealingSubtypes();
    EXPECT_FALSE(std::ranges::count(healingKinds, static_cast<ItemSubtypes>(Room().p1Itm->Subtype)) > 0);
    EXPECT_TRUE(std::ranges::count(healingKinds, static_cast<ItemSubtypes>(Room().p1Heal->Subtype)) > 0);
}

TEST_F(PracticeTest, TheCursorKeepsToTheGridAndPassesOverTheAbsentSecondHero) {
    Visit();
    Open();
    struct Case {
        std::vector<MenuKey> keys;
        std::pair<int, int> cursor;  // row, column
    };
    // Two steps down lead from row 1 to row 3, since row 2 belongs to the second hero, who is
    // absent. The enemy slots use columns 0 and 2 only, so one step right from {3, 0} gives {3, 2}
    // and another changes nothing.
    const std::vector<Case> cases = {
        {{Down}, {1, 0}},
        {{Down, Down}, {3, 0}},
        {{Down, Down, Up}, {1, 0}},
        {{Down, Right, Right, Right, Right}, {1, 3}},
        {{Down, Down, Right}, {3, 2}},
        {{Down, Down, Right, Right}, {3, 2}},
        {{Down, Down, Right, Left}, {3, 0}},
        {{Up}, {0, 0}},
        {{Down, Down, Down, Down, Down, Down, Down, Down, Down, Down}, {8, 0}},
    };
    for (const Case& c : cases) {
        // Puts the cursor back at {0, 0}, so that each case starts from the top.
        Room().ResetEverything();
        Press(c.keys);
        EXPECT_EQ(Cursor(), c.cursor) << c.keys.size();
    }
    // The second hero's gear shows the empty slot, behind its blocker.
    for (const Ref<Image>& icon : Room().player2Items)
        EXPECT_EQ(icon->sprite.Path(), "Icons/Items/itemDummyIco");
    EXPECT_TRUE(Room().player2Blocker->Object().ActiveSelf());
    // Keys of a player who did not open the screen change nothing.
    Press(Down, 1);
    // Still where the last case above left it, at the bottom row.
    EXPECT_EQ(Cursor(), std::pair(8, 0));
}

TEST_F(PracticeTest, AnEnemySlotCyclesThroughEmptyAndEveryKindWithItsNameInBothLanguages) {
    Visit();
    Open();
    Press({Down, Down});
    // Stepping back from 0, the empty slot, wraps round to the last kind, 41, and one step forward
    // from there gives 0 again.
    Press(Back);
    EXPECT_EQ(Room().currentNPCs[0], 41);
    EXPECT_EQ(SlotName(0), "Zuzodi Mage");
    Press(Accept);
    EXPECT_EQ(Room().currentNPCs[0], 0);
    EXPECT_EQ(SlotName(0), "empty");
    // The cursor moves from slot 0 to slot 4 at the top of the other column, and two steps on from
    // empty make kind 2.
    Press({Right, NextTab, NextTab});
    EXPECT_EQ(Room().currentNPCs[4], 2);
    EXPECT_EQ(SlotName(4), "Slave w mace");

    // Every kind has a template and a name of its own, in either language.
    Localization::currentLang = Localization::Lang::RU;
    // A set drops duplicates, so 41 names at the end mean that no two kinds share one.
    std::set<std::string> names;
    for (int kind = 1; kind < static_cast<int>(LS_Simulacrum::npcsRoll.size()); ++kind) {
        Room().currentNPCs[7] = kind;
        // Writes the slots' names again from currentNPCs, in the current language, and keeps the
        // kinds that were set.
        Room().ResetEverything();
        EXPECT_TRUE(QarnResources::GetScalableNPC(LS_Simulacrum::npcsRoll[kind])) << kind;
        names.insert(SlotName(7));
    }
    EXPECT_EQ(names.size(), 41u);
    EXPECT_TRUE(names.contains("Маг зузоди"));
    EXPECT_EQ(SlotName(0), "пусто");
    // The language does not belong to the room, so it would stay Russian for whatever runs next.
    Localization::currentLang = Localization::Lang::EN;
}

// The gear's numbers run in two blocks of ten for each hero, but only four of each block are pieces: the
// rest, and the second hero's with one player, must leave the cursor where it is.
TEST_F(PracticeTest, PointerButtonsMoveTheCursorOnlyWithinTheGrid) {
    // The room heeds the pointer only if the hero at the screen plays with keyboard and mouse.
    GiveKeyboard(0);
    Visit();
    Open();
    struct Case {
        int number;
        std::pair<int, int> cursor;
    };
    // The order matters, as each case starts where the one before left the cursor, and a refused
    // number repeats the previous pair: 1003 reaches column 3 and 1004 leaves it there. Slots run
    // down two columns of four from row 3, so 305 is slot 5 at {4, 2} and 302 is slot 2 at {5, 0}.
    const std::vector<Case> cases = {
        {1003, {1, 3}}, {1004, {1, 3}}, {1011, {1, 1}}, {1019, {1, 1}}, {1020, {1, 1}},
        {2039, {1, 1}}, {501, {0, 0}},  {305, {4, 2}},  {302, {5, 0}},  {5001, {8, 0}},
        {5000, {7, 0}}, {311, {7, 0}},  {100, {7, 0}},
    };
    for (const Case& c : cases) {
        Point("Hero1Weapon", c.number);
        EXPECT_EQ(Cursor(), c.cursor) << c.number;
    }
    // Clicking a piece beyond the grid rolls nothing.
    const auto armor = Room().p1Arm;
    // The second block's pieces are 1010 to 1013, so 1015 is past them, whereas 1001 below is the
    // armor of the first block.
    Point("Hero1Weapon", 1015, true);
    EXPECT_EQ(Room().p1Arm, armor);
    EXPECT_EQ(Cursor(), std::pair(7, 0));
    Point("Hero1Weapon", 1001, true);
    EXPECT_NE(Room().p1Arm, armor);
}

TEST_F(PracticeTest, TheLeftButtonTurnsASlotOnAndAnyOtherBackAndOnlyTheLeftOneActsElsewhere) {
    GiveKeyboard(0);
    Visit();
    Open();
    Point("Slot1", 301, true);
    EXPECT_EQ(Room().currentNPCs[1], 1);
    // The right button takes the slot from 1 back to 0, and the middle one from 0 round to 41.
    Point("Slot1", 301, true, MouseButton::Right);
    Point("Slot1", 301, true, MouseButton::Middle);
    EXPECT_EQ(Room().currentNPCs[1], 41);
    Point("Start", 5000, true, MouseButton::Right);
    EXPECT_TRUE(Room().simulacrumUI->ActiveSelf());
    Point("Cancel", 5001, true);
    EXPECT_FALSE(Room().simulacrumUI->ActiveSelf());
    EXPECT_FALSE(LevelSettings::IsPaused());
}

// From the mouse itself, through the buttons' mirrors, to the room.
TEST_F(PracticeTest, TheScreensButtonsAnswerTheMouse) {
    GiveKeyboard(0);
    Visit();
    Open();
    RunFrames(2);
    const auto click = [&](const std::string& button, MouseButton which) {
        // Clicks at the button's place on the screen, so unlike Point this also covers finding the
        // button under the mouse and the number it really carries.
        VirtualMouse::Click(PlaceOf(*World::Find(button)->GetComponent<ZubButton>()), which);
        RunFrames(3);
    };
    click("Slot5", MouseButton::Right);
    EXPECT_EQ(Cursor(), std::pair(4, 2));
    EXPECT_EQ(Room().currentNPCs[5], 41);
    click("LevelUpBig", MouseButton::Left);
    EXPECT_EQ(Room().Level, 40);
    // This starts an Illusion only because the click on Slot5 has filled a slot.
    click("Start", MouseButton::Left);
    EXPECT_FALSE(Room().simulacrumUI->ActiveSelf());
    EXPECT_TRUE(Room().IllusionStarted);
}

// The counterpart of the tests that call GiveKeyboard: without that call the same clicks must
// leave cursor, slots and screen as they were.
TEST_F(PracticeTest, PointerEventsAreIgnoredWhileTheHeroAtTheScreenUsesAPad) {
    Visit();
    Open();
    Point("Slot1", 301, true);
    Point("Start", 5000, true);
    EXPECT_EQ(Cursor(), std::pair(0, 0));
    EXPECT_EQ(Room().currentNPCs[1], 0);
    EXPECT_TRUE(Room().simulacrumUI->ActiveSelf());
}

TEST_F(PracticeTest, StartingWithTwoSlotsFilledRaisesTheirEnemiesAtTheFirstSpawnPointsInSlotOrder) {
    Visit();
    Open();
    Room().currentNPCs[2] = 5;  // a sailor
    Room().currentNPCs[5] = 1;  // a slave with a stick
    const auto weapon = Room().p1Wpn;
    Room().EndIllusionEvent(true);
    EXPECT_FALSE(Room().simulacrumUI->ActiveSelf());
    EXPECT_FALSE(LevelSettings::Instance->inputInterrupter);
    EXPECT_EQ(Record().weapons.at(0), weapon);
    // The weapon has passed to the record, and the room no longer holds it.
    EXPECT_FALSE(Room().p1Wpn);
    EXPECT_EQ(LevelSettings::Instance->LevelTier, LS_Simulacrum::MIN_LEVEL);
    RunSteps(5);
    const auto enemies = LevelSettings::GetActiveEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    const auto near = [](const Ref<CharController>& enemy, const std::string& point) {
        // Only the distance along the ground counts, so the height at which an enemy stands does
        // not matter.
        const Vec3 offset = enemy->Object().Position() - World::Find(point)->Position();
        return Length(Vec2(offset.x, offset.z)) < 1;
    };
    // Spawn points are handed out by order among the filled slots and not by slot number: slot 2
    // gets Rise0 and slot 5 gets Rise1.
    EXPECT_TRUE(near(enemies[0], "Rise0"));
    EXPECT_TRUE(near(enemies[1], "Rise1"));
    EXPECT_EQ(enemies[0]->Object().name.find("sailor"), 0u) << enemies[0]->Object().name;

    // Once the Illusion runs, the altar opens nothing.
    Room().StartIllusionEvent(&Hero());
    EXPECT_FALSE(Room().simulacrumUI->ActiveSelf());
}

TEST_F(PracticeTest, StartingWithNoEnemyAppliesTheGearAndTheAltarCanBeUsedAgain) {
    Visit();
    Open();
    Press(NextTab);
    // Read after the level change, which has just rolled new gear.
    const auto armor = Room().p1Arm;
    Room().EndIllusionEvent(true);
    EXPECT_EQ(Record().armors.at(0), armor);
    // The gear is applied all the same, but with each slot empty there is nobody to fight, so the
    // altar stays open for use.
    EXPECT_FALSE(Room().IllusionStarted);
    RunSteps(30);
    EXPECT_EQ(World::SceneName(), "Simulacrum");
    Open();
    EXPECT_TRUE(Room().simulacrumUI->ActiveSelf());
    // The level chosen before stays.
    EXPECT_EQ(Room().Level, 40);
}

// The altar still ignores a use while the Illusion runs; it must not offer one either.
TEST_F(PracticeTest, TheAltarOffersItsUseOnlyUntilAnIllusionRuns) {
    Visit();
    const auto tipShown = [] { return World::Find("Tip1", Search::IncludeInactive)->ActiveInHierarchy(); };
    const auto standAt = [&](float x) {
        Hero().Object().SetLocalPosition({x, 1.16f, 0.4f});
        RunSteps(3);
    };
    standAt(0);
    ASSERT_TRUE(tipShown());
    Open();
    Room().currentNPCs[0] = 1;
    Room().EndIllusionEvent(true);
    RunSteps(3);
    EXPECT_TRUE(Room().IllusionStarted);
    EXPECT_FALSE(tipShown());
    // Walking off and back makes the hero arrive at the altar afresh, so the tip is tested on a
    // new approach and not only while he stands there.
    standAt(-6);
    standAt(0);
    EXPECT_FALSE(tipShown());
}

TEST_F(PracticeTest, TheIllusionEndsWithItsLastEnemyOrAtOnceWithAHeroBackAtTheAltarAndNothingIsSaved) {
    // Both the save and the options are written first, so that the snapshot has something to be
    // compared with after the two Illusions.
    Persistence::Instance->Save();
    Persistence::Instance->SaveOptions();
    const auto before = StoredFiles();
    // Two rounds, one for each way an Illusion can end: its enemies die, or the hero does.
    for (const bool heroFalls : {false, true}) {
        Visit();
        Open();
        Room().currentNPCs[0] = 1;
        Room().currentNPCs[1] = 2;
        Room().EndIllusionEvent(true);
        RunSteps(5);
        ASSERT_EQ(LevelSettings::GetActiveEnemies().size(), 2u);
        if (heroFalls) {
            Hero().CurrentLife = 0;
            Hero().OnDie();
        } else {
            for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) enemy->CurrentLife = 0;
        }
        // The room reloads under the same scene name, so only a change in the number of loads
        // shows that the Illusion is over. It is read before time runs on, or the load could be
        // missed.
        const int loads = World::SceneLoadCount();
        EXPECT_TRUE(RunUntil([&] { return World::SceneLoadCount() != loads; }, 20)) << heroFalls;
        EXPECT_EQ(World::SceneName(), "Simulacrum") << heroFalls;
        // Back by the altar, whole again, for another try.
        RunFrames(30);
        EXPECT_EQ(Hero().CurrentLife, Hero().MaxLife) << heroFalls;
        const Ref<GameObject> altar = World::Find("Altar");
        EXPECT_LT(std::abs(Hero().Object().Position().x - altar->Position().x), 5) << heroFalls;
        Open();
        EXPECT_TRUE(Room().simulacrumUI->ActiveInHierarchy()) << heroFalls;
        // Closes the screen without starting anything, so the next round begins with nothing
        // pending.
        Room().EndIllusionEvent(false);
    }
    EXPECT_EQ(StoredFiles(), before);
}

// The heroes come back from an Illusion with gear of its level, and another try must not drop them to the
// lowest one: the room is loaded anew, but the altar keeps the level chosen until they leave for the menu.
TEST_F(PracticeTest, AnotherTryStartsAtTheLevelLastChosenAndAVisitFromTheMainMenuAtTheLowest) {
    Visit();
    Open();
    // Seven steps of ten from the lowest level, 30, make 100.
    for (int step = 0; step < 7; ++step) Press(NextTab);
    const auto weapon = Room().p1Wpn;
    Room().currentNPCs[0] = 1;
    Room().EndIllusionEvent(true);
    RunSteps(5);
    for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) enemy->CurrentLife = 0;
    const int loads = World::SceneLoadCount();
    ASSERT_TRUE(RunUntil([&] { return World::SceneLoadCount() != loads; }, 20));
    RunFrames(30);

    // The new room: the same level, the gear that the heroes carry, and the slots empty again.
    ASSERT_EQ(World::SceneName(), "Simulacrum");
    Open();
    EXPECT_EQ(Room().Level, 100);
    EXPECT_EQ(Room().levelText->text, "LEVEL 100");
    ExpectLegible("practice_another_try");
    // Opening the screen in the new room must show the carried weapon and not a freshly rolled
    // one.
    EXPECT_EQ(Room().p1Wpn, weapon);
    EXPECT_EQ(Room().currentNPCs, (std::array<int, LS_Simulacrum::SLOTS>{}));
    // Two steps down reach slot 0 and Accept makes it kind 1. With no enemy chosen the start below
    // would begin no Illusion.
    Press(Down);
    Press(Down);
    Press(Accept);
    Room().EndIllusionEvent(true);
    EXPECT_EQ(LevelSettings::Instance->LevelTier, 100);
    // Neither filling a slot nor starting rolls gear, so the same weapon comes through the second
    // start as well.
    EXPECT_EQ(Record().weapons.at(0), weapon);

    // Going through the main menu is what clears the remembered level; a plain reload of the room,
    // as above, keeps it.
    World::LoadSceneNow("MainMenuScene");
    RunFrames(10);
    Visit();
    EXPECT_EQ(Room().Level, LS_Simulacrum::MIN_LEVEL);
}

}  // namespace

namespace {

using PracticePlaythrough = GameTest;

// From the main menu, by pad buttons alone: an easy eight are beaten, and a hard eight beat a lone magus.
TEST_F(PracticePlaythrough, TheBotSetsUpEightEnemiesAtLevelOneHundredAndFightsToEitherEnd) {
    struct Case {
        CharClass hero;
        int difficulty;
        std::vector<std::string> enemies;
        bool heroFalls;
    };
    // The two line-ups are meant to be far apart in strength, so that the outcome does not hang on
    // a close fight. Each names eight enemies, and a name may be repeated to fill several slots
    // with one kind.
    const std::vector<Case> cases = {
        {CharClass::Warrior,
         0,
         {"Slave1", "Slave2", "Sailor", "InfantLow", "Archer", "Shieldman", "Footman", "Crawler"},
         false},
        {CharClass::Mage,
         2,
         {"Vererud", "Vererud", "Vererud", "HeavyKnightLieutenant", "HeavyKnightLieutenant",
          "BerserkerGeneral", "ArcherViolet", "GrenadierFire"},
         true},
    };
    for (const Case& c : cases) {
        // The cases share one test body, so the world is cleared before each run to keep the first
        // from reaching into the second.
        World::Reset();
        Playthrough run({.mode = Playthrough::Mode::Practice,
                         .enemies = c.enemies,
                         .until = "Simulacrum",
                         .charClass = c.hero,
                         .difficulty = c.difficulty,
                         .skip = true});
        ASSERT_TRUE(run.Run()) << run.Failure();
        const auto room = std::ranges::find(run.Visits(), "Simulacrum", &Playthrough::Visit::scene);
        ASSERT_NE(room, run.Visits().end());
        // Both outcomes lead back to the same scene, so the lowest life seen during the visit
        // tells them apart: it is 0 only if the hero fell. The equality checks both ways, so a
        // hero who should fall but survives fails too.
        EXPECT_EQ(room->lowestLife == 0, c.heroFalls) << room->lowestLife;
        EXPECT_EQ(World::SceneName(), "Simulacrum") << "back at the altar for another try";
    }
}

}  // namespace
