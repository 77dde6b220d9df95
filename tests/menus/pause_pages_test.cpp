/*
 * Drives the pause menu, the item dialogs, the popups and the loadout picker the way players do,
 * and checks both the screens and the saved records behind them. Each test sets up the players'
 * records first, enters a scene, then sends pad, keyboard, mouse or touch input and lets frames
 * run so that the interface can react. The fixture's helpers open a page directly, send input with
 * the waits it needs, and reload the save. Buttons are addressed by number, and a number belongs
 * to its screen, so 100 is one thing in the pause menu and another in the loadout. The last tests
 * are sweeps: they check that every page, perk, note and many rolled pieces are legible, and that
 * random input never leaves the game stuck in the menu.
 */
#include <random>

#include "core/level_script.h"
#include "engine/input/input.h"
#include "items/armor_full_desc.h"
#include "items/item_full_desc.h"
#include "items/perks_data.h"
#include "items/weapon_full_desc.h"
#include "menus/screen_checks.h"
#include "menus/ui_dovireziz.h"
#include "menus/ui_equipment_select.h"
#include "menus/ui_equipment_select_with_replace.h"
#include "menus/ui_ingame_menu.h"
#include "menus/ui_inventory.h"
#include "menus/ui_item_description.h"
#include "menus/ui_skill_tree.h"
#include "players/my_action_input.h"
#include "players/zub_button.h"
#include "text/localization.h"
#include "text/lore_notes.h"
#include "ui/interface_test.h"

using enum MenuKey;
using testing::HasSubstr;
using testing::Not;

namespace {

// Player 1's tabs.
constexpr int JOURNAL = 1, CHARACTER = 2, INVENTORY = 3, CONTROLS = 4, DOVIREZIZ = 5;

/// Notes what a loadout picker answers.
class LS_Chest : public LevelScript {
public:
    // In order of arrival, so a test can match the whole list against its clicks.
    std::vector<MenuKey> answers;

    static void Describe(TypeInfo<LS_Chest>& type) {
        type.Inherits<LevelScript>();
        // Registers the handler with the type, so that the picker's event can reach it on the
        // level script.
        type.Handlers(MEMBER(UIEquipmentSelectEvent));
    }
    void UIEquipmentSelectEvent(MenuKey key) { answers.push_back(key); }
};
// Lets a scene template name the script, as the tip test does with "LS_Chest: {}".
REGISTER_COMPONENT(LS_Chest);

class PausePagesTest : public InterfaceTest {
protected:
    // Pauses before choosing the tab, then gives the page two frames to appear. Players count from
    // 0. The constants above fit player 0 only: from CHARACTER on, the second player's tabs lie
    // one lower, so the skill tree is tab 2 for player 0 and tab 1 for player 1.
    void Open(int tab, int player = 0) {
        LevelSettings::SetPause(true);
        GUIDriver::PauseMenuSelectDirect(player, tab);
        RunFrames(2);
    }
    // Four frames after each key let the page act on it before the next one comes, since many keys
    // only make sense on the screen that the previous key opened.
    void Type(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            VirtualKeyboard::Tap(key);
            RunFrames(4);
        }
    }
    // `across` is the point along the button's width that is hit: 0.5 is the middle, 0.2 lies near
    // the left edge. The button is looked up after two frames, so one that has only just been
    // opened can be found.
    void Click(int button, float across = 0.5f) {
        RunFrames(2);
        VirtualMouse::Click(PlaceOf(*ShownButton(button), across));
        RunFrames(3);
    }
    // Changing the option alone is not enough; ApplyOptions puts it into effect.
    static void Speak(int language) {
        Persistence::GetGameOptions().Language = language;
        Persistence::Instance->ApplyOptions();
    }
    // Needs an open skill tree, as neither lookup is checked before use.
    static std::string LearnHint() {
        return World::FindComponent<UISkillTree>()->Object().FindChild("Hint")->GetComponent<Text>()->text;
    }
    static std::string KeyOf(KKeyRemappable key) {
        return MyActionInput::GetKeyCurrentMapping(0, key)->elementIdentifierName;
    }
    // Passes the rating for both of the last arguments of the roll. The remaining attributes are
    // still rolled, so two weapons of one rating may differ.
    static std::shared_ptr<WeaponFullDesc> Weapon(int rating, CharClass charClass = CharClass::Warrior) {
        return WeaponFullDesc::Roll(charClass, {}, 1, rating, rating);
    }
    static void Offer(const Piece& piece, bool mayDiscard = true) {
        GUIDriver::AddNewItemDialog({0}, {piece}, mayDiscard);
    }
    /// Through the slot's file.
    static void SaveAndReload() {
        // Reset comes between Save and Load so that whatever the test reads afterwards was really
        // written to slot 0 and is not left over in memory.
        Persistence& hub = *Persistence::Instance;
        hub.currentSlot = 0;
        hub.Save();
        hub.Reset();
        hub.Load(0);
    }
    // Relies on the sixteen main quest entries having consecutive ids. One side quest stays open
    // and one is closed, which gives the journal both kinds to show.
    static void FillJournal() {
        for (int id = ToInt(LocMID::MM_JRN_Entry0); id <= ToInt(LocMID::MM_JRN_Entry15); ++id) {
            Persistence::AddJournalEntry(static_cast<LocMID>(id), LocMID::MM_QUEST_MAIN);
        }
        Persistence::AddJournalEntry(LocMID::MM_Q_OldDude0, LocMID::MM_QUEST_OLDDUDE);
        Persistence::AddJournalEntry(LocMID::MM_Q_Tents0, LocMID::MM_QUEST_TENTS);
        Persistence::CloseQuest(LocMID::MM_QUEST_OLDDUDE);
    }
};

TEST_F(PausePagesTest, APerkIsUndoneOrKeptWhenThePageIsLeft) {
    GiveKeyboard(0);
    const PerkDesc& life = PerksData::GetDesc(Perks::War_HP1);
    // The perk can only be bought once its requirements are met, and the points cover its price
    // exactly, so a purchase must leave 0.
    for (const Perks needed : life.requirements) Record().AddPerk(needed);
    Record().skillPoints = life.Cost();
    Enter();
    const int lifeBefore = Hero().MaxLife;
    // Buys the perk and stops at the question that Escape raises, with the game still paused. The
    // caller then answers it, so the same purchase can be undone once and kept once.
    const auto buy = [&] {
        Open(CHARACTER);
        RunSeconds(1);
        const auto learnHintShown = [] {
            return World::FindComponent<UISkillTree>()
                ->Object()
                .FindChild("Hint")
                ->GetComponent<Text>()
                ->IsRunning();
        };
        Click(2000 + ToInt(life.perk));
        EXPECT_FALSE(Record().HasPerk(life.perk)) << "one click only selects";
        EXPECT_TRUE(learnHintShown());
        EXPECT_EQ(LearnHint(), Localization::ProcessText("{A} - learn", KeyLocalizationType::Menu, 0))
            << "a keyboard player is told his key, not a gesture";
        Click(2000 + ToInt(life.perk));
        EXPECT_EQ(Record().skillPoints, 0);
        EXPECT_FALSE(learnHintShown()) << "a learnt perk has nothing more to learn";
        Type({"Escape"});
        EXPECT_TRUE(LevelSettings::IsPaused());
    };
    buy();
    // Declining refunds the points, and the second purchase below depends on that refund.
    Type({"Backspace"});
    EXPECT_EQ(Record().skillPoints, life.Cost());
    EXPECT_EQ(Hero().MaxLife, lifeBefore);
    buy();
    Type({"Return"});
    EXPECT_FALSE(LevelSettings::IsPaused());
    const int lifeAfter = Hero().MaxLife;
    EXPECT_GT(lifeAfter, lifeBefore);

    // Equal life after loading shows that the perk's effect is applied again from the saved
    // record, not just carried along in the hero.
    SaveAndReload();
    Enter();
    EXPECT_EQ(Hero().MaxLife, lifeAfter);
}

TEST_F(PausePagesTest, ResumingAsksPlayer2AboutHisPurchases) {
    AddSecondPlayer(CharClass::Mage);
    Record(1).skillPoints = 3;
    Enter();
    Open(1, 1);
    // Player 2's character page. Accepting a perk whose root is missing must not spend anything.
    Press({Right, Accept}, 1);
    EXPECT_EQ(Record(1).skillPoints, 3) << "its root is not learned";
    // Two accepts on the root take a single point: 3 becomes 2.
    Press({Left, Accept, Accept}, 1);
    EXPECT_EQ(Record(1).skillPoints, 2);
    // Player 1 resumes, but player 2's purchase is still unanswered, so the pause holds until
    // player 2 accepts it.
    Press({Accept});
    ASSERT_TRUE(LevelSettings::IsPaused());
    Press({Accept}, 1);
    EXPECT_FALSE(LevelSettings::IsPaused());
    EXPECT_NE(Record(1).perks, 0u);
}

TEST_F(PausePagesTest, DovirezizRanksCostTheirOwnBranchAndCanBeUndone) {
    Persistence::Instance->gameMode = GameMode::Challenges;
    Record().proc.DovirezizPoints = {9, 2, 0, 0};
    Enter();
    Open(DOVIREZIZ);
    Press(
        {Right, Accept, Accept, Accept, Left, Down, Accept, Accept, Accept, Accept, Accept, Accept, Accept});
    // A rank costs one point from the pool of its own branch. Six ranks of skill 1 bring the first
    // pool from 9 to 3, and two ranks of skill 3 bring the second from 2 to 0. The 3 points left
    // in the first pool cannot pay for more ranks in the second branch.
    EXPECT_EQ(Record().proc.DovirezizPoints, (std::vector{3, 0, 0, 0}));
    EXPECT_EQ(Record().proc.DovirezizSkills, (std::vector{0, 6, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Changing tabs with unconfirmed ranks raises the question, and Back answers it by restoring
    // points and skills alike.
    Press({NextTab, Back});
    EXPECT_EQ(Record().proc.DovirezizPoints, (std::vector{9, 2, 0, 0}));
    EXPECT_EQ(Record().proc.DovirezizSkills, std::vector<int>(12));
    EXPECT_TRUE(Shown("LeftHelp"));
}

TEST_F(PausePagesTest, FunctionKeysPauseOntoTheirPages) {
    GiveKeyboard(0);
    Enter();
    // The order of the flags is guide, inventory, skill tree, menu; the expected tuples below
    // follow it.
    const auto shows = [] {
        return std::tuple(GUIDriver::IsFullhelpActive(), bool(World::FindComponent<UIInventory>()),
                          bool(World::FindComponent<UISkillTree>()),
                          bool(World::FindComponent<UIIngameMenu>()));
    };
    // F1 has to stay last, because the checks after the loop go on with the guide it opened.
    const std::pair<const char*, decltype(shows())> cases[] = {{"F2", {false, true, false, false}},
                                                               {"F3", {false, false, true, false}},
                                                               {"F4", {false, false, false, true}},
                                                               {"F1", {true, false, false, false}}};
    for (const auto& [key, pages] : cases) {
        // Each key must open the pause by itself, so the pause left by the previous case is lifted
        // first.
        LevelSettings::SetPaused(false);
        RunFrames(2);
        Type({key});
        EXPECT_TRUE(LevelSettings::IsPaused()) << key;
        EXPECT_EQ(shows(), pages) << key;
    }
    // Over the menu the guide keeps the pause key to itself and closes on back.
    Type({"Escape"});
    EXPECT_TRUE(GUIDriver::IsFullhelpActive());
    Type({"Backspace"});
    EXPECT_FALSE(GUIDriver::IsFullhelpActive());
    EXPECT_TRUE(LevelSettings::IsPaused());
}

TEST_F(PausePagesTest, ARemappedKeySwapsWorksInPlayAndSurvivesARestart) {
    GiveKeyboard(0);
    Enter();
    Open(CONTROLS);
    // S and Return choose the attack row and start a capture. W, F5 and Escape are refused and
    // leave it waiting, then Space is taken. Space belonged to the jump, so the jump receives J,
    // the key that attack gives up.
    Type({"S", "Return", "W", "F5", "Escape", "Space"});
    EXPECT_EQ(KeyOf(KKeyRemappable::Attack), "Space");
    EXPECT_EQ(KeyOf(KKeyRemappable::Jump), "J");
    Type({"Escape"});
    ASSERT_FALSE(LevelSettings::IsPaused()) << "the captured Space must not start another capture";
    const float ground = Position().y;
    // The new key is held for twelve steps in play, so the mapping is proved by the hero rising
    // and not only by its name.
    VirtualKeyboard::Press("J");
    RunSteps(12);
    EXPECT_GT(Position().y, ground + 0.5f);

    // Stands in for a restart: the world is emptied and only the persistence kit is brought back,
    // so the mapping has to come from what was stored. The keyboard must be handed out again as
    // well.
    World::Reset();
    World::Instantiate(Template("kits/persistence"));
    GiveKeyboard(0);
    EXPECT_EQ(KeyOf(KKeyRemappable::Jump), "J");
    Enter();
    Open(CONTROLS);
    // Asks for the default keys and confirms, which returns the jump to Space.
    Type({"Backspace", "Return"});
    EXPECT_EQ(KeyOf(KKeyRemappable::Jump), "Space");
}

TEST_F(PausePagesTest, ACaptureRefusesThePadsDirectionsAndEndsByItself) {
    Enter();
    Open(CONTROLS);
    const std::string run = KeyOf(KKeyRemappable::Acceleration);
    // A starts the capture on the first row; the direction and Start that follow are refused as
    // new mappings.
    for (const PadElement button : {PadElement::A, PadElement::DPadUp, PadElement::Start}) {
        pad.Tap(button);
        RunFrames(4);
    }
    // A waiting capture blocks closing the menu. Nothing else is pressed, so within the nine
    // seconds it must give up by itself and leave the old mapping alone.
    EXPECT_FALSE(GUIDriver::TryToCloseMenu(0));
    RunSeconds(9);
    EXPECT_TRUE(GUIDriver::TryToCloseMenu(0));
    EXPECT_EQ(KeyOf(KKeyRemappable::Acceleration), run);
}

TEST_F(PausePagesTest, TheJournalScrollsOnlyWhileThereIsMoreAndMayBeEmpty) {
    // The quests and their statuses are cleared together so that neither list is left longer than
    // the other.
    Record().currentQuests.clear();
    Record().currentQuestsStatuses.clear();
    Record().journal.clear();
    Enter();
    Open(JOURNAL);
    // With no entries, every direction must simply do nothing.
    Press({Up, Down, Right, Down});
    EXPECT_EQ(TextOf("Entries").text, "");
    FillJournal();
    Open(JOURNAL);
    const std::string newest = TextOf("Entries").text;
    // Thirty rounds go well past the end. The text must have become shorter than the first view,
    // yet still be tall enough to show that scrolling stopped before a blank page.
    for (int i = 0; i < 30; ++i) Press({Right, Down});
    EXPECT_LT(TextOf("Entries").text.size(), newest.size());
    EXPECT_GT(TextOf("Entries").PreferredHeight(), 100);
    // Presses beyond the end are not stored up: three are enough to return to the first view.
    Press({Left, Up, Down});
    EXPECT_EQ(TextOf("Entries").text, newest);
}

TEST_F(PausePagesTest, AHiddenSequenceNeedsEightPressesInARowAndAnEasierGame) {
    Enter();
    Open(0);
    // The sequence is four Left, two Right, two Left. The Up in the middle breaks the run, so
    // nothing is paid.
    Press({Left, Left, Left, Left, Up, Right, Right, Left, Left});
    EXPECT_EQ(Record().coins, 0);
    Persistence::Instance->debugMode = false;
    for (const int difficulty : {1, 2}) {
        Record().difficulty = difficulty;
        // The opening Right and a fifth Left do no harm, since the last eight presses still match.
        // Difficulty 1 pays 500; difficulty 2 pays nothing, or the second pass would find 1000.
        Press({Right, Left, Left, Left, Left, Left, Right, Right, Left, Left});
        EXPECT_EQ(Record().coins, 500);
    }
}

TEST_F(PausePagesTest, ANewWeaponIsStoredEquippedReplacedOrSold) {
    Enter();
    const auto first = Weapon(0), second = Weapon(1), third = Weapon(2);
    Offer(first, false);
    // This offer may not be discarded, so the first Back does not dismiss it. Accept stores the
    // weapon in the free slot 1, and the last Back declines to equip it, which leaves slot 0
    // chosen.
    Press({Back, Accept, Back});
    EXPECT_EQ(Record().weapons[1], first);
    EXPECT_EQ(Record().chosenWpn, 0);

    const Ref<GameObject> oldModel = Hero().GeneratedWeapon;
    // The trailing space must be gone in the question, where the question mark follows the name
    // directly.
    second->Name = "Swift Nail Board ";  // no suffix rolled
    Offer(second);
    Press({Accept});
    EXPECT_THAT(Driver().p1Equipment->Object().FindDescendant("Status")->GetComponent<Text>()->text,
                HasSubstr("Swift Nail Board?"));
    Press({Accept});
    EXPECT_EQ(Record().GetCurrentWeaponDesc(), second);
    EXPECT_NE(Hero().GeneratedWeapon, oldModel);

    // All three slots are filled by now, so the third weapon has to replace one. The weapon it
    // displaces brings the 25 coins.
    Offer(third);
    Press({Accept, Left, Accept});
    EXPECT_EQ(Record().GetCurrentWeaponDesc(), third) << "it takes the equipped one's place unasked";
    EXPECT_EQ(Record().coins, 25);

    // Turned down for good, this one is sold for 45, which makes 70 in total.
    Offer(Weapon(2));
    Press({Back, Back, Back, Accept});
    EXPECT_FALSE(LevelSettings::IsPaused());
    SaveAndReload();
    EXPECT_EQ(Record().coins, 25 + 45);
    // Loading builds new objects, so names are compared here where pointers were compared above.
    EXPECT_EQ(Record().GetCurrentWeaponDesc()->Name, third->Name);
}

TEST_F(PausePagesTest, AnImprovedPieceSupersedesTheOldOneOnlyIfItIsKept) {
    Enter();
    const Piece old = Record().weapons[0];
    // Marks slot 0 for removal, but the removal depends on the offer that follows. Discarding the
    // offer leaves the old piece where it was.
    Driver().p1Equipment->ScheduleDeletedItem(0);
    Offer(Weapon(1));
    Press({Back, Accept});
    EXPECT_EQ(Record().weapons[0], old);
    // The mark is set again for the second offer. Keeping the new weapon empties slot 0 without
    // moving the others, and the weapon in slot 1 becomes the chosen one after a single accept.
    Driver().p1Equipment->ScheduleDeletedItem(0);
    Offer(Weapon(1));
    Press({Accept});
    EXPECT_EQ(Record().weapons[0], nullptr);
    EXPECT_EQ(Record().chosenWpn, 1);
}

TEST_F(PausePagesTest, RewardRollsWaitForBothPlayersByKeyOrPointer) {
    AddSecondPlayer(CharClass::Archer);
    GiveKeyboard(1);
    Enter();
    LevelScript::RollNewHeal();
    // Player 1 finishes by pad, and the pause must still wait for player 2, who uses the pointer.
    Press({Accept});
    EXPECT_TRUE(LevelSettings::IsPaused());
    Click(5017);
    Click(5005);
    Click(5055);
    EXPECT_FALSE(LevelSettings::IsPaused());
    EXPECT_TRUE(Record(0).GetCurrentHealingDesc());
    EXPECT_EQ(Record(1).chosenHealing, 2);

    for (int i = 0; i < 30; ++i) {
        LevelScript::RollRandomReward();
        // The accepts alternate between the players, whichever of them has a dialog. The limit of
        // six turns a dialog that never closes into a failed assertion instead of an endless loop.
        for (int press = 0; press < 6 && GUIDriver::IsEquipmentActive(); ++press) Press({Accept}, press % 2);
        ASSERT_FALSE(LevelSettings::IsPaused());
        RunSteps(2);
    }
}

TEST_F(PausePagesTest, APopupAndANewItemDialogOverEachOtherResumeOnlyWhenBothAreDone) {
    AddSecondPlayer(CharClass::Archer);
    Enter();
    const auto ask = [] {
        GUIDriver::OpenPopup(LocMID::MM_Empty, "Well?", PopupType::AcceptOnly, nullptr, -1, -1);
    };
    const auto answer = [this] {
        RunSeconds(1.1f);
        Press({Accept});
    };
    const auto take = [] { GUIDriver::AddNewItemDialog({1}, {Weapon(0, CharClass::Archer)}, false); };
    const auto takeIt = [] { Press({Accept, Back}, 1); };
    // In both orders the one opened first is also finished first, so the other is still up when
    // the pause is checked. Player 1 answers the popup and player 2 the dialog.
    for (const bool dialogFirst : {true, false}) {
        SCOPED_TRACE(dialogFirst);
        dialogFirst ? take() : ask();
        dialogFirst ? ask() : take();
        dialogFirst ? takeIt() : answer();
        EXPECT_TRUE(LevelSettings::IsPaused());
        dialogFirst ? answer() : takeIt();
        EXPECT_FALSE(LevelSettings::IsPaused());
        EXPECT_FALSE(GUIDriver::IsPopupActive() || GUIDriver::IsEquipmentActive());
    }
}

TEST_F(PausePagesTest, FingersReachThePagesAndTheDialogPastTheTouchControls) {
    GiveTouch();
    Record().skillPoints = 1;
    Enter();
    RunSeconds(0.7f);
    // Looks up each button only when its turn comes, because a tap may bring up the next one. The
    // legibility check is labelled with the first number, so the list must not be empty.
    const auto touch = [this](std::initializer_list<int> buttons) {
        for (const int button : buttons) Tap(*RectTransform::Of(ShownButton(button)->Object()));
        ExpectLegible(fmt::format("touch{}", *buttons.begin()));
    };
    LevelScript::RollNewArmor();
    RunFrames(3);
    touch({5011});
    touch({5000});
    touch({5050});
    EXPECT_TRUE(Record().armors[1] && Record().chosenArmor == 1);

    Open(0);
    touch({3503});
    touch({1002});
    EXPECT_EQ(LearnHint(), "Double tap - learn");
    // Two taps on the same perk: the first selects it and the second spends the only point.
    touch({2000, 2000});
    touch({100});
    touch({2200});
    EXPECT_TRUE(Record().HasPerk(Perks::War_Superstrike));
    EXPECT_FALSE(LevelSettings::IsPaused());
}

TEST_F(PausePagesTest, TheLoadoutCyclesFilledSlotsAndWarnsOfAnUnfitWeapon) {
    GiveKeyboard(0);
    // Slot 1 stays empty between the starting weapon and this one, so cycling has to jump from 0
    // to 2. The counter numbers filled slots only and therefore reads 2/2, not 3/3.
    Record().weapons[2] = Weapon(2);
    Record().armors[1] = ArmorFullDesc::Roll(CharClass::Warrior, {}, 5, 1, 1);
    Speak(1);
    Enter("{base: kits/yard, with: {Interface: {children: [{base: menus/loadout, active: true}]}}}");
    UIEquipmentSelect& picker = *Find<UIEquipmentSelect>("Loadout");
    EXPECT_EQ(Record().chosenArmor, 1);
    LevelSettings::EnableMouseCursor(true);
    Click(100);
    EXPECT_EQ(Record().chosenWpn, 2);
    EXPECT_EQ(TextOf("Counter0").text, "2/2");
    ExpectLegible("loadout");
    // With a single armor there is nothing to cycle to, and the counter stays at 1/1.
    Click(1001);
    EXPECT_EQ(TextOf("Counter1").text, "1/1");

    picker.needArmor = true;
    // The first attempt only raises the warning, the second confirms in spite of it. Withdrawing
    // afterwards also clears the warning.
    picker.SetReady(true);
    EXPECT_FALSE(picker.IsReady());
    ExpectLegible("loadout_warning");
    picker.SetReady(true);
    EXPECT_TRUE(picker.IsReady());
    picker.SetReady(false);
    EXPECT_FALSE(picker.IsAreyousure());
}

TEST_F(PausePagesTest, TheLoadoutsTipAcceptsOnItsLeftAndGoesBackOnItsRight) {
    GiveKeyboard(0);
    Enter(
        "{base: kits/yard, LS_Chest: {}, with: {Interface: {children: [{base: menus/loadout, active: "
        "true}]}}}");
    LevelSettings::EnableMouseCursor(true);
    // One button gives two answers, depending on the side that is hit. The right side is clicked
    // first, so Back is expected before Accept.
    Click(2000, 0.8f);
    Click(2000, 0.2f);
    EXPECT_THAT(LevelScript::Instance.As<LS_Chest>()->answers, testing::ElementsAre(Back, Accept));
}

TEST_F(PausePagesTest, AWeaponShowsItsDamageForTheDifficultyAndComparesStoredValues) {
    Enter();
    // The rollable values are copied through the pointers, so both weapons start equal but keep
    // their own sets. If they shared one, setting 8 would overwrite the 7.
    const auto weapon = Weapon(0), other = Weapon(0);
    *other->RollableParams = *weapon->RollableParams;
    other->UnrollableParams = weapon->UnrollableParams;
    weapon->RollableParams->Set(WeaponAttribute::BaseDmg, 7);
    other->RollableParams->Set(WeaponAttribute::BaseDmg, 8);
    UIItemDescription& panel = *Find<UIItemDescription>("NewPiece");
    // A stored 7 is shown as 14, 10 and 7 at difficulties 0, 1 and 2. The brackets belong to the
    // surrounding markup and pin the whole number, so ">7<" cannot match a 17.
    for (const auto& [difficulty, shown] : {std::pair{0, ">14<"}, {1, ">10<"}, {2, ">7<"}}) {
        Record().difficulty = difficulty;
        panel.UpdateFor(weapon);
        EXPECT_THAT(panel.ItmStats->text.substr(0, 21), HasSubstr(shown));
    }
    // 7 against 8 gives a red minus on the first line, and the copied value after it counts as
    // equal. With nothing to compare against, no line may be red.
    EXPECT_TRUE(
        panel.CompareAndFillResult(weapon, other).starts_with("<color=red>-</color>\n<color=white>="));
    EXPECT_THAT(panel.CompareAndFillResult(weapon, nullptr), Not(HasSubstr("red")));
}

TEST_F(PausePagesTest, EveryPageAndPerkIsLegibleInBothLanguages) {
    Persistence::Instance->gameMode = GameMode::Challenges;
    GiveKeyboard(0);
    MyActionInput::AssignGamepadToPlayer(Input::Player(1), *Input::FindPad(pad.Id()));
    FillJournal();
    Record().proc = {18, {0, 5, 2, 11}, {6, 1, 0, 6, 3, 0, 2, 0, 5, 0, 4, 1}};
    // One bit per perk: bits 0, 5 and 11 are set, so the tree shows learned and unlearned perks
    // together.
    Record().perks = 0b100000100001;
    for (const int language : {0, 1}) {
        // Pairs classes 0 with 1 and 2 with 3, so two passes cover four classes.
        for (const int pair : {0, 2}) {
            Speak(language);
            Record().SetClass(static_cast<CharClass>(pair));
            AddSecondPlayer(static_cast<CharClass>(pair + 1));
            Record().weapons[0] = WeaponFullDesc::Roll(Record().charClass, {}, 28, 2, 2);
            Record(1).items[0] =
                ItemFullDesc::Roll(Record().charClass, {}, 28, 1, 1, {ItemSubtypes::HeartOfStone});
            Enter("{base: kits/yard, LevelSettings: {LeaveToMapAvailable: true}}");
            RunSeconds(0.7f);
            const auto look = [&](const std::string& page) {
                ExpectLegible(fmt::format("page{}{}_{}", language, pair, page));
            };
            for (int tab = 0; tab <= DOVIREZIZ; ++tab) {
                Open(tab);
                // Keeps player 2 on the page matching player 1's; tab 0 is the lowest, so it
                // serves for both 0 and 1.
                Open(std::max(0, tab - 1), 1);
                if (tab == INVENTORY) Press({Right, Right}, 1);
                look(std::to_string(tab));
            }
            for (int skill = 0; skill < 12; ++skill) {
                for (const Ref<UIDovireziz>& page : World::FindComponents<UIDovireziz>())
                    page->DirectSelect(skill);
                look("roll_skill");
            }
            Open(CHARACTER);
            Open(CHARACTER - 1, 1);
            for (int perk = 0; perk < NUM_PERKS; ++perk) {
                for (const Ref<UISkillTree>& tree : World::FindComponents<UISkillTree>())
                    tree->DirectSelect(perk);
                look("roll_perk");
            }
            // Raises a question on both sides at once: player 1 buys a perk and changes tabs,
            // player 2 presses Back on the controls page.
            Record().skillPoints = 1;
            Record().perks = 0;
            Press({Left, Left, Left, Accept, NextTab});
            GUIDriver::PauseMenuSelectDirect(1, CONTROLS - 1);
            Press({Back}, 1);
            RunFrames(1);
            look("questions");
            // The next pass enters a scene anew and must not inherit this pause.
            LevelSettings::SetPause(false);
        }
    }
}

TEST_F(PausePagesTest, AnyPieceAndAnyNoteIsLegibleInBothLanguages) {
    AddSecondPlayer(CharClass::Mage);
    GiveKeyboard(0);
    MyActionInput::AssignGamepadToPlayer(Input::Player(1), *Input::FindPad(pad.Id()));
    Enter();
    RunSeconds(0.7f);
    const std::vector<WeaponRollAttribute> unlocked = {WeaponRollAttribute::Armor,
                                                       WeaponRollAttribute::Shields};
    // Of every four indices two give weapons, one an armor and one an item; the class changes
    // every four, and the tier runs from 30 down to 2. Index 30, for example, is an armor of class
    // 3 and tier 29.
    const auto roll = [&](int i) -> Piece {
        const auto charClass = static_cast<CharClass>(i / 4 % 4);
        const int tier = 30 - i % 29;
        if (i % 4 == 2) return ArmorFullDesc::Roll(charClass, {}, tier, 1, 2);
        if (i % 4 == 3) return ItemFullDesc::Roll(charClass, {}, tier, 0, 2);
        return WeaponFullDesc::Roll(charClass, unlocked, tier, 2 + i % 2, 2 + i % 2);
    };
    for (const int language : {0, 1}) {
        Speak(language);
        // Stops at the first failure, so one bad layout does not repeat through hundreds of rolls.
        for (int i = 0; i < 400 && !HasFailure(); ++i) {
            Persistence::Instance->gameMode = i < 200 ? GameMode::Classic : GameMode::Challenges;
            const Piece piece = roll(i);
            // Fills all three slots of the piece's kind for both players, so the offer finds no
            // free slot and has to show the replacement.
            for (const int player : {0, 1}) {
                const EquipmentList list(Record(player), PieceSummary::Of(*piece).kind);
                for (int slot = 0; slot < 3; ++slot) list.Set(slot, piece);
            }
            i % 5 == 0 ? Offer(piece) : GUIDriver::AddNewItemDialog({0, 1}, {piece, piece}, true);
            RunFrames(1);
            // Even indices let player 2 accept, odd ones player 1, so the two sides are seen in
            // different stages of the dialog.
            Press({Accept}, i % 2 == 0);
            ExpectLegible(fmt::format("roll{}_{}", language, i % 20));
            // Closes the dialog whatever stage it has reached, so the next roll starts fresh.
            GUIDriver::KillNewItemDialog();
        }
        // Walks the names of the enum itself, so a note added there is covered without a change
        // here.
        for (const auto& [name, note] : NamesOf(LoreNoteID{}).Entries()) {
            GUIDriver::OpenNote(LocMID::MM_Empty, LoreNotes::Get(static_cast<LoreNoteID>(note)),
                                PopupType::AcceptOnly);
            RunSeconds(1.5f);
            ExpectLegible(fmt::format("note{}_{}", language, name));
            Press({Accept});
        }
    }
}

TEST_F(PausePagesTest, RandomKeysAndClicksAlwaysLeaveAWayBackToTheGame) {
    // Random input may leave for the main menu; with this content that scene is a playable yard
    // too, and the round can go on.
    AddContent("scenes/MainMenuScene.yaml", "base: kits/yard");
    Persistence::Instance->gameMode = GameMode::Challenges;
    GiveKeyboard(0);
    MyActionInput::AssignGamepadToPlayer(Input::Player(1), *Input::FindPad(pad.Id()));
    const char* const keys[] = {"Return", "Space", "Backspace", "Escape", "W",  "S", "A",
                                "D",      "E",     "Q",         "F1",     "F3", "Z"};
    // The fixed seed makes a failing round repeatable.
    std::mt19937 dice(8);
    const auto roll = [&](size_t count) { return static_cast<int>(dice() % count); };
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        AddSecondPlayer(CharClass::Rogue);
        FillJournal();
        Enter();
        for (const int player : {0, 1}) {
            Record(player).skillPoints = 9;
            Record(player).proc.DovirezizPoints.assign(4, 3);
        }
        round % 4 == 3 ? LevelScript::RollRandomReward() : Open(round % 6);
        for (int i = 0; i < 150; ++i) {
            // Popups come over whatever is open, and over each other.
            if (round % 3 == 1 && i % 50 == 10) {
                // In every third round these come at steps 10, 60 and 110: a popup that can be
                // declined, a note that can be declined, then a note that can only be accepted.
                const PopupType type = i < 100 ? PopupType::AcceptNDecline : PopupType::AcceptOnly;
                i < 50 ? GUIDriver::OpenPopup(LocMID::MM_Empty, "Well?", type, nullptr, 1, 2)
                       : GUIDriver::OpenNote(LocMID::MM_Empty, "Read me", type, nullptr, -1, -1);
            }
            if (const int action = roll(3); action == 0) {
                VirtualKeyboard::Tap(keys[roll(std::size(keys))]);
            } else if (action == 1) {
                VirtualMouse::Click(Screen::Size() * Vec2(roll(100), roll(100)) / 100.f);
            } else {
                // Picks only from the elements that come before the left stick's axis in the enum.
                pad.Tap(static_cast<PadElement>(roll(ToInt(PadElement::LeftStickX))));
            }
            RunFrames(1 + roll(3));
        }
        RunSeconds(1);
        for (int i = 0; i < 6 && LevelSettings::IsPaused(); ++i) {
            // Long enough for a key capture to run out, since a waiting capture would swallow the
            // Escape.
            RunSeconds(9);
            Type({"Escape"});
            // Escape may already have resumed the game, and then Return must not be sent into
            // play.
            if (!LevelSettings::IsPaused()) break;
            Type({"Return"});
            if (GUIDriver::IsEquipmentActive() || Shown("RightSkillTree/Question") ||
                Shown("RightVozadirize/Question")) {
                // Return answers for player 1 only; an item dialog or a question on the right side
                // needs player 2's own accept.
                Press({Accept}, 1);
            }
        }
        ASSERT_FALSE(LevelSettings::IsPaused());
        ASSERT_FALSE(GUIDriver::IsPopupActive());
    }
}

}  // namespace
