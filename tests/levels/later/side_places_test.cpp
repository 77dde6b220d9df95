/*
 * Drives two side scenes, the library and the old hunter's, through their dialogues and events,
 * and checks the menus, the scene and what is kept in the records and the journal. A typical test
 * arrives, calls the level's event directly, then alternates NextChoices, which waits for a menu
 * and reads it, with Answer, which picks an option by its callback number through simulated keys.
 * The open menu lives in the GUIDriver singleton, so answers must follow the order in which the
 * menus come. Quest state is kept in Persistence and can be read after the talk has ended.
 */
#include "ai/bosses/special_skelwar_necromancer.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "engine/render/light.h"
#include "items/weapon_full_desc.h"
#include "levels/later/ls_library.h"
#include "levels/later/ls_old_dude.h"
#include "players/keys.h"
#include "support/scene_visit_test.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

// Keeps the menu's own order, because Answer turns an option's position in this list into a number
// of key presses.
std::vector<int> Choices() {
    std::vector<int> events;
    for (const DialogueOptionData& option : GUIDriver::Instance->DialogueOptions())
        events.push_back(option.evtCallback);
    return events;
}

// The base class depends on Script, so its members have to be reached through this-> inside the
// template.
template <class Script>
class TalkTest : public SceneVisitTest<Script> {
protected:
    /// Waits for the menu through the lines before it, and answers with the player's keys.
    void Answer(int evtCallback, int player = 0) {
        // A failed ASSERT leaves Answer but not the test that called it, so the callback number is
        // printed to show which answer was not reached.
        ASSERT_TRUE(this->RunUntil(GUIDriver::IsDialogueActive, 60)) << evtCallback;
        const std::vector<int> choices = Choices();
        const auto it = std::ranges::find(choices, evtCallback);
        ASSERT_NE(it, choices.end()) << evtCallback;
        // The count of Down presses assumes that a menu opens on its first option. For 353 in 350,
        // 351, 353 and so on, the loop presses Down twice, with a frame after each press.
        for (auto step = choices.begin(); step != it; ++step) {
            GUIDriver::UserInputStatic(player, MenuKey::Down);
            this->RunFrames(1);
        }
        // The two frames give the answered menu time to go. Without them the next wait for an
        // active dialogue could be met by the old menu and return its options.
        GUIDriver::UserInputStatic(player, MenuKey::Accept);
        this->RunFrames(2);
    }

    std::vector<int> NextChoices() {
        // EXPECT is used because ASSERT cannot leave a function that returns a value. After a
        // timeout the list is still returned, and the caller's comparison judges it.
        EXPECT_TRUE(this->RunUntil(GUIDriver::IsDialogueActive, 60));
        return Choices();
    }

    /// The journal is written a moment after the talk.
    bool TalkIsOver() {
        const bool over = this->RunUntil([] { return !LevelSettings::IsScriptActive(); }, 60);
        this->RunSeconds(0.5f);
        return over;
    }
};

// The library

using LibraryTest = TalkTest<LS_Library>;

std::shared_ptr<WeaponFullDesc> Book(int level) {
    return WeaponFullDesc::Roll(CharClass::Mage, {}, level, 0, 1, {{WeaponSkin::Book, 0}});
}

TEST(LibrarySpells, AMageIsOfferedMoreSpellsAtTwentyAndAtTwentyFive) {
    struct Case {
        int level;
        std::vector<int> spells;
    };
    // The levels lie on both sides of the two thresholds: 19 gives two spells, 20 and 24 give six,
    // 25 gives eight. The comparison includes the order, so 352 has to come after 355.
    for (const Case& mage :
         {Case{19, {350, 351}}, Case{20, {350, 351, 353, 354, 355, 352}},
          Case{24, {350, 351, 353, 354, 355, 352}}, Case{25, {350, 351, 353, 354, 355, 352, 356, 357}}}) {
        EXPECT_EQ(LS_Library::SpellChoicesFor(mage.level), mage.spells) << mage.level;
    }
}

// Player 2's class, level and keys decide, and the new spell is all his book holds.
TEST_F(LibraryTest, TheSecondPlayersMageHasHisBookRewrittenByHisOwnKeys) {
    AddSecondPlayer(CharClass::Mage);
    Record(1).charLevel = 20;
    Record(1).SetWeapon(0, Book(20));
    Record(1).chosenWpn = 0;
    // Two spells are put in first, so that a list holding just the new one at the end proves that
    // both were replaced and nothing was appended.
    Record(1).GetCurrentWeaponDesc()->Perks = {WeaponPerk::BookSpell_Blaze, WeaponPerk::BookSpell_Leech};
    Arrive("Library");

    // Talking as Hero(1) hands the dialogue to player index 1, which is why the answers below pass
    // 1. The handler has to be back at 0 when the talk ends.
    Level().EventTalkToRunereader(&Hero(1));
    EXPECT_EQ(GUIDriver::Instance->CurrentDlgHandler, 1);
    EXPECT_EQ(NextChoices(), (std::vector{0, 1, 2, 3, 4, 5}));
    Answer(3, 1);
    EXPECT_EQ(NextChoices(), (std::vector{20, 21, 200}));
    Answer(21, 1);
    // The count is enough here: level 20 gives six spells, and their exact list is checked by the
    // test of SpellChoicesFor.
    EXPECT_EQ(NextChoices().size(), 6);
    Answer(353, 1);
    EXPECT_EQ(Record(1).GetCurrentWeaponDesc()->Perks, std::vector{WeaponPerk::BookSpell_PoisonSpear});
    // Choosing a spell leads back to the menu it was asked from. From there 200 returns to the
    // main menu, where 5 ends the talk.
    EXPECT_EQ(NextChoices(), (std::vector{20, 21, 200}));
    Answer(200, 1);
    Answer(5, 1);
    EXPECT_TRUE(TalkIsOver());
    EXPECT_EQ(GUIDriver::Instance->CurrentDlgHandler, 0);
}

TEST_F(LibraryTest, ANonMageIsNotOfferedSpellsAndAMageWithoutABookIsSentToTheChest) {
    struct Case {
        CharClass hero;
        bool holdsBook;
        std::vector<int> afterAsking;
    };
    for (const Case& visitor :
         {Case{CharClass::Warrior, false, {20, 200}}, Case{CharClass::Mage, false, {20, 21, 200}}}) {
        Record().SetClass(visitor.hero);
        // The mage owns a book in slot 1 but holds the staff in slot 0, so the case shows that the
        // weapon in hand decides, not what he carries.
        if (visitor.hero == CharClass::Mage) {
            Record().SetWeapon(1, Book(10));
            Record().SetWeapon(0,
                               WeaponFullDesc::Roll(CharClass::Mage, {}, 10, 0, 1, {{WeaponSkin::Staff, 0}}));
            Record().chosenWpn = 0;
        }
        Arrive("Library");
        Level().EventTalkToRunereader(&Hero());
        Answer(3);
        EXPECT_EQ(NextChoices(), visitor.afterAsking);
        // The warrior has no option 21 to try. His talk is left open, and the next pass arrives in
        // the scene afresh.
        if (visitor.hero != CharClass::Mage) continue;
        Answer(21);
        // Without a book in hand, 21 leads back to the same three options instead of to a list of
        // spells.
        EXPECT_EQ(NextChoices(), visitor.afterAsking);
    }
}

// Whoever steps in again, the door shuts once; then the block is down, the shafts gone and the hall lit.
TEST_F(LibraryTest, TheDoorShutsOnceAndTheHallLightsUpAfterIt) {
    Arrive("Library");
    const float cubeAtRest = Level().UpperCube->LocalPosition().y;
    const Color highlight = LevelSettings::Instance->characterAdditiveHighlight;
    Level().EventCloseDoor();
    RunSeconds(2);
    // This call comes while the block is still up, the next one nine seconds after the first, when
    // the door has shut. If either took effect again, the cube would sink by more than 2.6 or the
    // waypoint would be blocked once more.
    Level().EventCloseDoor();
    EXPECT_TRUE(Level().introWP->ScriptBlocked);
    RunSeconds(7);
    Level().EventCloseDoor();
    RunSeconds(0.5f);
    EXPECT_NEAR(Level().UpperCube->LocalPosition().y, cubeAtRest - 2.6f, 0.01f);
    for (const Ref<GameObject>& shaft : Level().lightshafts) EXPECT_FALSE(shaft->ActiveSelf());
    EXPECT_FLOAT_EQ(Level().backgroundLight->Intensity, 0.6f);
    EXPECT_FALSE(Level().introWP->ScriptBlocked);
    EXPECT_NE(LevelSettings::Instance->characterAdditiveHighlight, highlight);
}

TEST_F(LibraryTest, TheBookStartsTheAltarsQuestOnce) {
    Arrive("Library");
    for (int reading = 0; reading < 2; ++reading) {
        Level().SpecBookEvent();
        ASSERT_TRUE(GUIDriver::IsPopupActive());
        // A popup takes no key in its first second, so the wait goes just past it.
        RunSeconds(1.1f);
        GUIDriver::UserInputStatic(0, MenuKey::Accept);
        RunSeconds(0.5f);
    }
    // The whole list is compared, so a second entry from the second reading would fail the test.
    EXPECT_EQ(Persistence::GetQuestEntries(LocMID::MM_QUEST_ARMORIMPROVE),
              std::vector{LocMID::MM_Q_ArmorImprove0});
}

// The chest lists the filled slots only, in slot order, and keeps the health that the hero has left.
TEST_F(LibraryTest, TheChestPutsTheChosenWeaponInTheHand) {
    // With slot 1 emptied, slots 0 and 2 remain. The option's number is FIRST_WEAPON plus the
    // slot, not the place in the menu, so the second line is FIRST_WEAPON + 2.
    Record().SetWeapon(2, WeaponFullDesc::Roll(CharClass::Warrior, {}, 10, 0, 1));
    Record().SetWeapon(1, nullptr);
    Arrive("Library");
    // At full life, keeping the health and refilling it would look the same; half life tells them
    // apart.
    Hero().CurrentLife = Hero().MaxLife / 2;
    Level().OnEquipmentMidGame(&Hero());
    EXPECT_EQ(NextChoices(), (std::vector{LS_Library::FIRST_WEAPON, LS_Library::FIRST_WEAPON + 2}));
    Answer(LS_Library::FIRST_WEAPON + 2);
    EXPECT_EQ(Record().chosenWpn, 2);
    EXPECT_FALSE(LevelSettings::IsScriptActive());
    EXPECT_EQ(Hero().CurrentLife, Hero().MaxLife / 2);
}

int Minions() {
    int count = 0;
    // Fighters are told by the start of their object's name, and life is not looked at. A caller
    // that wants the newly raised ones has to subtract an earlier count.
    for (const Ref<CharController>& fighter : World::FindComponents<CharController>())
        count += fighter->Object().name.starts_with("skel_war");
    return count;
}

TEST_F(LibraryTest, HeRaisesTwoDeadForOneHeroAndThreeForTwo) {
    // One player has to come first, because the second is added on the later pass and not removed.
    for (const int players : {1, 2}) {
        if (players == 2) AddSecondPlayer(CharClass::Archer);
        Arrive("Library");
        Level().MidChamberEvent();
        const int before = Minions();
        // The end of the chant is called directly, so the test need not wait for the chanting
        // itself.
        Level().OnChantingOver();
        RunFrames(2);
        EXPECT_EQ(Minions() - before, players == 1 ? 2 : 3) << players;
    }
}

// He walks to his post, speaks and chants his first runes while the heroes watch; then his dead rise and
// shield him. Once they are down he chants again and can be beaten; he steps aside, out of the way, and waits
// to talk.
TEST_F(LibraryTest, BeatenWhileChantingHeLetsTheHeroesPassAndWaitsToTalk) {
    Arrive("Library");
    Special_SkelwarNecromancer& boss = *Level().boss;
    Level().MidChamberEvent();
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 40));
    EXPECT_NEAR(boss.Object().LocalPosition().x, boss.ai()->lineguardTarget->LocalPosition().x, 0.6f);
    ASSERT_GT(Minions(), 0);
    EXPECT_GT(boss.cc()->ShieldPoints, 0);
    // The boss is not touched in this loop. His shield has to fall to 0 because his dead are down,
    // and the blow of his full MaxLife comes after that.
    for (const Ref<CharController>& fighter : World::FindComponents<CharController>()) {
        if (fighter->Object().name.starts_with("skel_war")) fighter->DoDmg(fighter->MaxLife * 2);
    }
    ASSERT_TRUE(RunUntil([&] { return boss.cc()->ShieldPoints == 0; }, 10));
    boss.cc()->DoDmg(boss.cc()->MaxLife);
    const float post = boss.ai()->lineguardTarget->LocalPosition().x;
    ASSERT_TRUE(RunUntil([&] { return !boss.Object().ActiveSelf(); }, 40));
    // Stepping aside means five units to the right of his post. By then his object is switched off
    // and the runereader's is on, ready for the talk.
    EXPECT_NEAR(boss.Object().LocalPosition().x, post + 5, 0.6f);
    EXPECT_FALSE(LevelSettings::IsScriptActive());
    EXPECT_FALSE(Level().blockingWaypoint->ScriptBlocked);
    EXPECT_TRUE(Level().runereader->ActiveSelf());
}

// The old hunter

using OldHunterTest = TalkTest<LS_OldDude>;

float Var(const char* key) {
    return Persistence::GetVar(key);
}

TEST_F(OldHunterTest, LeavingAtOnceIsOnlyAFarewell) {
    Arrive("OldDude");
    Level().OldDudeTalk();
    // 7 is the way out of the menu. With no topic talked through it ends the talk; after all three
    // it brings the offer, as the next test shows.
    Answer(7);
    EXPECT_TRUE(TalkIsOver());
    EXPECT_EQ(Var(LS_OldDude::sQuestion), 0);
    EXPECT_FALSE(Persistence::HasQuest(LocMID::MM_QUEST_OLDDUDE));
}

// Either answer about the invasion covers it; declining leaves the offer for another visit.
TEST_F(OldHunterTest, AllThreeTopicsBringTheOfferAndAcceptingItAsksTheRiddle) {
    struct Case {
        int invasionAnswer;
        int offerAnswer;
    };
    // The visit that declines has to come first. Once the offer is accepted, 7 no longer brings
    // it, so the other order would leave the second pass without its menu of 9 and 10.
    for (const Case& visit : {Case{4, 10}, Case{6, 9}}) {
        Arrive("OldDude");
        Level().OldDudeTalk();
        Answer(0);
        Answer(1);
        Answer(5);
        Answer(3);
        Answer(visit.invasionAnswer);
        Answer(7);
        EXPECT_EQ(NextChoices(), (std::vector{9, 10}));
        Answer(visit.offerAnswer);
        EXPECT_TRUE(TalkIsOver());
        const bool accepted = visit.offerAnswer == 9;
        EXPECT_EQ(Var(LS_OldDude::sQuestion), accepted ? 1 : 0);
        EXPECT_EQ(Persistence::HasQuest(LocMID::MM_QUEST_OLDDUDE), accepted);
    }
    // Once asked, leaving says farewell however much has been talked through.
    Arrive("OldDude");
    Level().OldDudeTalk();
    Answer(0);
    Answer(1);
    Answer(2);
    Answer(3);
    Answer(6);
    Answer(7);
    EXPECT_TRUE(TalkIsOver());
    // One entry after three visits shows that neither the refusal nor the talk after the riddle
    // wrote another.
    EXPECT_EQ(Persistence::GetQuestEntries(LocMID::MM_QUEST_OLDDUDE), std::vector{LocMID::MM_Q_OldDude0});
}

TEST_F(OldHunterTest, TheAnswerIsOfferedOnlyBetweenTheRiddleAndItsSolving) {
    struct Case {
        float question, answer, solved;
        bool offered;
    };
    // Three rows each break one condition: the riddle not asked, the answer not known, the quest
    // already solved. Option 11 may appear just for 1, 1, 0.
    for (const Case& state :
         {Case{0, 1, 0, false}, Case{1, 0, 0, false}, Case{1, 1, 0, true}, Case{1, 1, 1, false}}) {
        Persistence::SetVar(LS_OldDude::sQuestion, state.question);
        Persistence::SetVar(LS_OldDude::sAnswer, state.answer);
        Persistence::SetVar(LS_OldDude::sQuestFinished, state.solved);
        Arrive("OldDude");
        Level().OldDudeTalk();
        const std::vector<int> choices = NextChoices();
        EXPECT_EQ(std::ranges::find(choices, 11) != choices.end(), state.offered)
            << state.question << state.answer << state.solved;
    }
}

TEST_F(OldHunterTest, TheAnswerGivesEachHeroTheGarmentAndExperienceAndClosesTheQuest) {
    AddSecondPlayer(CharClass::Rogue);
    Persistence::SetVar(LS_OldDude::sQuestion, 1);
    Persistence::SetVar(LS_OldDude::sAnswer, 1);
    Persistence::AddQuest(LocMID::MM_QUEST_OLDDUDE);
    Persistence::AddJournalEntry(LocMID::MM_Q_OldDude0, LocMID::MM_QUEST_OLDDUDE);
    Arrive("OldDude");
    // Pairs compare the level first and the experience second, so a level gained counts as
    // progress even if Exp drops: (10, 900) is less than (11, 50).
    const auto progress = [](int player) { return std::pair(Record(player).charLevel, Record(player).Exp); };
    const std::array before{progress(0), progress(1)};
    Level().OldDudeTalk();
    Answer(11);
    EXPECT_EQ(NextChoices(), std::vector{12});
    Answer(12);
    EXPECT_EQ(Var(LS_OldDude::sQuestFinished), 1);
    EXPECT_EQ(Var("Map.Deactivate.OldDude"), 1);
    ASSERT_TRUE(RunUntil(GUIDriver::IsEquipmentActive, 60));
    EXPECT_FALSE(Level().garment->ActiveSelf());
    GUIDriver::KillNewItemDialog();
    RunSeconds(1);
    for (int player : {0, 1}) EXPECT_GT(progress(player), before.at(player)) << player;
    EXPECT_EQ(Persistence::GetQuestEntries(LocMID::MM_QUEST_OLDDUDE).back(), LocMID::MM_JRN_QuestCompleted);
    std::vector<LocMID> quests;
    std::vector<bool> closed;
    Persistence::GetQuestsSorted(quests, closed);
    // The two lists run in parallel, so the quest's position in one finds its flag in the other.
    // If the quest were missing, at() would throw instead of reading past the end.
    EXPECT_TRUE(closed.at(std::ranges::find(quests, LocMID::MM_QUEST_OLDDUDE) - quests.begin()));
}

}  // namespace
