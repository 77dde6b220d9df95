/*
 * Tests the town's talks, errands, exits and trade by comparing each conversation with a short
 * transcript. Use and Choose act for the player, and both end in Listen, which runs the game until
 * a menu opens or nothing more happens and returns what was met. Progress lives in Persistence, so
 * a test sets the stages it needs, loads the scene, and can load it again to see what was kept.
 * Choose needs an open menu, so it follows a talk or another choice that left one.
 */
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "engine/audio/audio_source.h"
#include "items/armor_full_desc.h"
#include "items/item_full_desc.h"
#include "items/weapon_full_desc.h"
#include "items/weapons_database.h"
#include "levels/opening/ls_town_script.h"
#include "menus/ui_equipment_select_with_replace.h"
#include "players/keys.h"
#include "support/player_test.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

using Town = LS_Town_Script;
using Words = std::string;

/// Talks are written down as what the player meets: "015" is a line, "[4 5]" a menu of choices, "gift" the
/// new-item dialog and "popup" a popup.
class TownTest : public PlayerTest {
protected:
    static Town& Script() { return *LevelScript::Instance.As<Town>(); }
    static float Var(std::string_view name) { return Persistence::GetVar(name); }
    static std::vector<LocMID>& Journal() { return Persistence::GetQuestEntries(LocMID::MM_QUEST_MAIN); }
    // MayLeave and IsShutIn are not opposites: a town with some exits open and others shut fails
    // both, so each test states exactly what it expects.
    static bool MayLeave() { return std::ranges::all_of(Script().leaveTownObjects, IsOpen); }
    static bool IsShutIn() { return std::ranges::none_of(Script().leaveTownObjects, IsOpen); }

    static bool HoldsWeaponOfTier(int tier, int player = 0) {
        return WeaponsDatabase::GetSubtype(*Record(player).GetCurrentWeaponDesc()).DropsAt(tier);
    }

    void Arrive() {
        World::LoadSceneNow("FriendlyTown");
        RunSeconds(0.5f);
    }

    // Stages and coins are set before the scene loads, so the script finds them in place on
    // arrival.
    void ArriveToTrade(int coins) {
        Town::SetStage(Town::TownStage::OreFound);
        Town::SetStage(Town::SmithStage::Trading);
        Town::SetStage(Town::WitchStage::Trading);
        Record().coins = coins;
        Arrive();
    }

    Words TalkToSmith() { return Use(*Script().talkToSmithObject); }
    Words TalkToHealer() { return Use(*Script().talkToWitchObject); }

    Words Use(ActiveObject& object) {
        // The object must be open for use at this moment. Activating it directly spares the hero
        // the walk, but would also work on a closed one, hence the check.
        EXPECT_TRUE(object.currentlyActive);
        object.OnActivated(&Hero());
        return Listen();
    }

    Words Choose(int choice) {
        const GUIDriver& gui = *GUIDriver::Instance;
        // Presses Down once for each option that stands before the wanted one, counting from the
        // top of the menu. For 502 in [501 505 502] that makes two presses, then A.
        for (const DialogueOptionData& option : gui.DialogueOptions()) {
            if (option.evtCallback == choice) break;
            pad.Tap(PadElement::DPadDown);
            RunFrames(10);
        }
        pad.Tap(PadElement::A);
        RunFrames(2);
        return Listen();
    }

private:
    static bool IsOpen(const Ref<ActiveObject>& exit) { return exit->currentlyActive; }
    static bool IsStopped() { return GUIDriver::IsEquipmentActive() || GUIDriver::IsPopupActive(); }

    /// Cuts each line short, takes each gift and accepts each popup, until a menu comes or nothing more does.
    Words Listen() {
        std::vector<Words> met;
        // Counts frames in which nothing happens, and thirty of them end the talk. A pending
        // dialogue or a dialog just closed sets the count back to 0, so pauses between lines do
        // not cut the record short.
        for (int quiet = 0; quiet < 30 && !GUIDriver::IsDialogueActive(); ++quiet) {
            const Ref<AudioSource> voice = LevelSettings::GetVoiceAudioSource();
            if (Script().IsDialoguePending()) quiet = 0;
            if (voice->IsPlaying()) {
                const std::string clip = voice->Clip.Path();
                // The last three characters of the clip's path are its number in the transcript.
                // Stopping the voice lets the talk go on without waiting for the line to end.
                met.push_back(clip.substr(clip.size() - 3));
                voice->Stop();
            } else if (IsStopped()) {
                met.push_back(GUIDriver::IsEquipmentActive() ? "gift" : "popup");
                AcceptUntilPlayGoesOn();
                quiet = 0;
            }
            RunFrames(1);
        }
        if (GUIDriver::IsDialogueActive()) {
            std::vector<int> choices;
            for (const auto& option : GUIDriver::Instance->DialogueOptions())
                choices.push_back(option.evtCallback);
            met.push_back(fmt::format("[{}]", fmt::join(choices, " ")));
            // Gives the menu ten frames before the caller can press anything in it.
            RunFrames(10);
        }
        // Holds at the end of each talk: either a menu is open and the script has control, or
        // there is no menu and the player has control again.
        EXPECT_EQ(LevelSettings::IsScriptActive(), GUIDriver::IsDialogueActive());
        return fmt::format("{}", fmt::join(met, " "));
    }

    void AcceptUntilPlayGoesOn() {
        for (int frame = 0; frame < 600 && IsStopped(); ++frame) {
            // A popup gets a press on every fourth frame, so that one press is over before the
            // next begins. Item dialogs are accepted one by one, because with two players each may
            // have its own.
            if (GUIDriver::IsPopupActive() && frame % 4 == 0) pad.Tap(PadElement::A);
            for (const auto& dialog : World::FindComponents<UIEquipmentSelectWithReplace>()) {
                if (GUIDriver::IsEquipmentActive() && !dialog->IsReady()) dialog->UserInput(MenuKey::Accept);
            }
            RunFrames(1);
        }
        // After 600 frames the exception ends the test, since later transcripts would make no
        // sense with a dialog still open.
        if (IsStopped()) throw std::runtime_error("a dialog does not close");
    }
};

TEST_F(TownTest, NobodyLeavesBeforeTheSmithsFirstTalk) {
    Arrive();
    EXPECT_EQ(Journal().back(), LocMID::MM_JRN_Entry3_1);
    EXPECT_EQ(TalkToSmith(), "001 [0 1]");
    EXPECT_EQ(Choose(1), "005 016 017 006 [2 3]");
    // Asking the smith questions is not enough to open the exits; the answer that ends the talk,
    // 2, does it.
    EXPECT_TRUE(IsShutIn());
    EXPECT_EQ(Choose(2), "009 011 012 013 014");
    EXPECT_TRUE(MayLeave());
    EXPECT_EQ(Journal().back(), LocMID::MM_JRN_Entry4);

    // Loading the town again shows that the open exits and the stage of the talk were kept, as the
    // smith now greets with 015.
    Arrive();
    EXPECT_TRUE(MayLeave());
    EXPECT_EQ(TalkToSmith(), "015 [4 5]");
    EXPECT_EQ(Choose(4), "021 022 023 024 025 026 [4 5]");
    EXPECT_EQ(Choose(5), "020");
}

TEST_F(TownTest, RovadodoTellsOfTheRaidAndOfZeveda) {
    Arrive();
    EXPECT_EQ(TalkToHealer(), "001 [501 505 502]");
    EXPECT_EQ(Choose(501), "004 005 [503]");
    EXPECT_EQ(Choose(503), "007 008 [504]");
    EXPECT_EQ(Choose(504), "010 011 012 [501 505 502]");
    EXPECT_EQ(Choose(505), "015 016 [501 505 502]");
    EXPECT_EQ(Choose(502), "013");
    EXPECT_TRUE(IsShutIn());
}

TEST_F(TownTest, TheOreAndTheRootsEarnBothPlayersADraftAndAWeaponThatPiercesArmour) {
    AddSecondPlayer(CharClass::Archer);
    // Writes the saved variables by name and number, so this test also depends on the values under
    // which the stages are stored.
    Persistence::SetVar("Town.Stage", 2);
    Persistence::SetVar("Town.SmithStage", 2);
    Arrive();
    // Emptied so that the comparison at the end sees just the entries these errands add, in their
    // order.
    Journal().clear();
    const int tier = LevelSettings::Instance->LevelTier;
    EXPECT_EQ(TalkToSmith(), "027 028");
    EXPECT_EQ(TalkToSmith(), "029");
    EXPECT_EQ(TalkToHealer(), "021 [506 502]");
    EXPECT_EQ(Choose(506), "023 024 025 026 [507]");
    EXPECT_EQ(Choose(507), "028 029");
    EXPECT_EQ(Var("Map.Activate.didavutree"), 1);
    EXPECT_EQ(TalkToHealer(), "030");

    // The roots are marked as found while the town stays loaded, so the script has to notice the
    // change without a new arrival. The smith still answers 029 until the healer has given her
    // gift.
    Persistence::SetVar("Town.WitchStage", 3);
    EXPECT_EQ(TalkToSmith(), "029");
    EXPECT_EQ(TalkToHealer(), "017 018 019 gift");
    EXPECT_EQ(TalkToSmith(), "030 031 033 034 gift popup popup");
    for (const int player : {0, 1}) {
        EXPECT_EQ(Record(player).GetCurrentHealingDesc()->Subtype, ToInt(ItemSubtypes::HealingDraft));
        EXPECT_EQ(Record(player).WeaponRollAttributes, std::vector{WeaponRollAttribute::Armor});
        EXPECT_GT(Record(player).GetCurrentWeaponDesc()->RollableParams->Get(WeaponAttribute::DmgToArmor), 0);
        // The weapon is of tier 12 whatever the level's own tier is. The check after the loop
        // makes sure LevelTier is back at its former value, as later drops would otherwise follow
        // the gift.
        EXPECT_TRUE(HoldsWeaponOfTier(12, player));
    }
    EXPECT_EQ(LevelSettings::Instance->LevelTier, tier);
    EXPECT_EQ(Journal(), (std::vector{LocMID::MM_JRN_Entry8, LocMID::MM_JRN_Entry9, LocMID::MM_JRN_Entry11,
                                      LocMID::MM_JRN_Entry12}));
    EXPECT_EQ(TalkToSmith(), "032 [100 110 5]");
}

TEST_F(TownTest, TheRuinsAreToldOfOnceAndOnlyWhileTheyAreStillAhead) {
    Persistence::SetVar("Quest.RitualSword.RovadodoKnows", 1);
    Persistence::SetVar("Map.Deactivate.Ruins01", 1);
    ArriveToTrade(0);
    EXPECT_EQ(TalkToHealer(), "001 [600 502]");
    // Ends the talk, so that the healer can be spoken to again with the variable changed.
    Choose(502);

    Persistence::SetVar("Map.Deactivate.Ruins01", 0);
    EXPECT_EQ(TalkToHealer(), "001 [600 508 502]");
    // Option 508 is gone from the menu as soon as it has been told.
    EXPECT_EQ(Choose(508), "032 033 034 035 036 [600 502]");
    EXPECT_EQ(Journal().back(), LocMID::MM_JRN_Entry13);
}

TEST_F(TownTest, ZevedaIsGoneAfterTheTempleAndTheRugsOnceTaken) {
    ArriveToTrade(0);
    EXPECT_TRUE(Script().teacherObj->ActiveSelf());
    EXPECT_EQ(Use(*Script().Rugs->GetComponent<ActiveObject>()), "gift");
    EXPECT_EQ(Record().GetCurrentArmorDesc()->Skin, ArmorSkin::Belt);

    // Arrive leaves the stages alone, so this value holds for the next visit, while the smith and
    // the healer go on trading.
    Persistence::SetVar("Town.Stage", 4);
    Arrive();
    EXPECT_FALSE(Script().Rugs->ActiveSelf());
    EXPECT_FALSE(Script().teacherObj->ActiveSelf());
    EXPECT_EQ(TalkToHealer(), "001 [509 600 502]");
    // Unlike 508 above, this topic stays on offer after it has been heard.
    EXPECT_EQ(Choose(509), "038 039 [509 600 502]");
}

TEST_F(TownTest, GamblingTakesExactlyItsPriceForEachPlayer) {
    struct Deal {
        // Here price is for one player, and back is the option that declines. It also tells whose
        // offer it is: 666 belongs to the smith, 667 to the healer.
        int choice, price, back;
        Words menu;
    };
    const Deal deals[] = {
        {100, 60, 666, "[100 110 5]"}, {110, 50, 666, "[100 110 5]"}, {600, 40, 667, "[600 502]"}};
    for (const int players : {1, 2}) {
        if (players == 2) AddSecondPlayer(CharClass::Mage);
        for (const auto& [choice, price, back, menu] : deals) {
            SCOPED_TRACE(fmt::format("choice {} for {}", choice, players));
            // Starts one coin short. For choice 100 and two players that is 60 * 2 - 1 = 119
            // coins, and the menu offers just the way back. With 120 the purchase, 101, appears
            // beside it.
            ArriveToTrade(price * players - 1);
            back == 666 ? TalkToSmith() : TalkToHealer();
            EXPECT_EQ(Choose(choice), fmt::format("[{}]", back));
            EXPECT_EQ(Choose(back), menu);

            ++Record().coins;
            EXPECT_EQ(Choose(choice), fmt::format("[{} {}]", choice + 1, back));
            EXPECT_EQ(Choose(back), menu);
            // Looking at the offer and declining must cost nothing; the next purchase then takes
            // the whole sum.
            EXPECT_EQ(Record().coins, price * players);
            Choose(choice);
            EXPECT_EQ(Choose(choice + 1), "gift");
            EXPECT_EQ(Record().coins, 0);
            // The gamble must leave no raised minimum behind, or later drops would be affected
            // too.
            EXPECT_EQ(LevelSettings::Instance->minRarityDrop, 0);
        }
    }
}

TEST_F(TownTest, GamblingFollowsTheHerosLevelAndNeverGivesTheLowestRarity) {
    // Pairs of hero level and expected weapon tier: level 17 gives tier 17, but level 40 gives 29,
    // so the tier does not rise with the level without limit.
    for (const auto& [level, tier] : {std::pair{17, 17}, std::pair{40, 29}}) {
        Record().charLevel = level;
        ArriveToTrade(10000);
        // One lucky roll would prove little, so twelve are made. At 60 coins each they cost 720,
        // well within the 10000.
        for (int purchase = 0; purchase < 12; ++purchase) {
            TalkToSmith();
            Choose(100);
            ASSERT_EQ(Choose(101), "gift");
            EXPECT_TRUE(HoldsWeaponOfTier(tier)) << Record().GetCurrentWeaponDesc()->Name;
            EXPECT_GT(Record().GetCurrentWeaponDesc()->Rating, 0);
        }
    }
}

}  // namespace
