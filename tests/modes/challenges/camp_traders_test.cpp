/*
 * Plays the talks with the camp's two traders through the real scene, with pad presses, and
 * compares what the player meets as short strings. A test sets up the records first, then calls
 * Arrive, then Use to start a talk and Choose for each answer; both of these end in Listen, which
 * runs frames until a menu opens or the talk falls quiet. New-item dialogs met on the way are
 * closed by the replaceable answer function. Prices, gems and rolled pieces are then read from the
 * players' records and from LevelSettings.
 */
#include "modes/challenges/camp_traders.h"

#include <gmock/gmock.h>

#include "core/level_events.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/armor_full_desc.h"
#include "items/item_full_desc.h"
#include "items/weapon_full_desc.h"
#include "menus/screen_checks.h"
#include "menus/ui_equipment_select_with_replace.h"
#include "players/keys.h"
#include "support/player_test.h"
#include "ui/gui_driver.h"

namespace {

using Gear = CampTraders::Gear;
using Words = std::string;

// Player 1's level. Tests that care whose level is used give player 2 a higher one.
constexpr int LEVEL = 34;

/// Talks are written down as what the player meets: "032" is a line, "[110 111 112 113 101]" a menu of
/// choices and "gift" the new-item dialog.
class CampTradersTest : public PlayerTest {
protected:
    CampTradersTest() {
        Persistence::Instance->gameMode = GameMode::Challenges;
        Record().charLevel = LEVEL;
    }

    static CampTraders& Traders() { return *World::FindComponent<CampTraders>(); }
    static int Gems(int rarity) { return static_cast<int>(Persistence::GetVar(CampTraders::GemOf(rarity))); }
    static void SetGems(int blue, int yellow, int red) {
        for (const auto& [rarity, count] : {std::pair{0, blue}, {1, yellow}, {2, red}}) {
            Persistence::SetVar(CampTraders::GemOf(rarity), static_cast<float>(count));
        }
    }

    // The piece is rolled for its owner's class and level at the time of the call, so a level must
    // be set before Give. Tests count on the piece having exactly this rarity, because the rarity
    // decides which gem is paid.
    static void Give(Gear gear, int slot, int rarity, int player = 0) {
        PersData& record = Record(player);
        const int tier = record.charLevel;
        switch (gear) {
            case Gear::Weapon:
                record.GetWeapons()[slot] = WeaponFullDesc::Roll(record.charClass, {}, tier, rarity, rarity);
                break;
            case Gear::Armor:
                record.GetArmors()[slot] = ArmorFullDesc::Roll(record.charClass, {}, tier, rarity, rarity);
                break;
            case Gear::Item:
                record.GetItems()[slot] = ItemFullDesc::Roll(record.charClass, {}, tier, rarity, rarity,
                                                             {ItemSubtypes::LuckyCharm});
                break;
            case Gear::Potion:
                record.GetHealings()[slot] = ItemFullDesc::Roll(record.charClass, {}, tier, rarity, rarity,
                                                                {ItemSubtypes::HealingDraft});
                break;
        }
    }

    void Arrive() {
        World::LoadSceneNow("TradersYard");
        RunSeconds(0.5f);
    }

    Words TalkToCutter() { return Use("TalkToCutter"); }
    Words TalkToRovadodo() { return Use("TalkToRovadodo"); }

    // Activates the spot directly as the first hero, so nobody has to walk there. The scene must
    // be loaded.
    Words Use(std::string_view spot) {
        Find<ActiveObject>(spot)->OnActivated(&Hero());
        return Listen();
    }

    // Taps Down once for each option above the wanted one, then A. In "[110 111 112 113 101]",
    // Choose(112) taps twice. This needs the cursor to start on the first option and the choice to
    // be on show, for A is pressed wherever the cursor ends.
    Words Choose(int choice) {
        const GUIDriver& gui = *GUIDriver::Instance;
        for (const DialogueOptionData& option : gui.DialogueOptions()) {
            if (option.evtCallback == choice) break;
            pad.Tap(PadElement::DPadDown);
            // Frames between the taps let the menu take each one as a press of its own.
            RunFrames(10);
        }
        pad.Tap(PadElement::A);
        RunFrames(2);
        return Listen();
    }

    static std::string Intro() {
        return GUIDriver::Instance->GetDialogueWindow()->Child(0)->GetComponent<Text>()->text;
    }

    /// The labels of the menu on show, as the player reads them.
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const DialogueOptionData& option : GUIDriver::Instance->DialogueOptions())
            labels.push_back(option.txt);
        return labels;
    }

    /// How the next new-item dialog is answered.
    std::function<void(UIEquipmentSelectWithReplace&)> answer = [](UIEquipmentSelectWithReplace& dialog) {
        dialog.UserInput(MenuKey::Accept);
    };
    /// Whether the last dialog let its player discard the piece.
    bool offeredDiscard = false;

private:
    static bool IsStopped() { return GUIDriver::IsEquipmentActive() || GUIDriver::IsPopupActive(); }

    /// Cuts each line short and answers each gift, until a menu comes or nothing more does.
    Words Listen() {
        std::vector<Words> met;
        // The talk counts as over after 30 frames in a row with nothing pending. A pending
        // dialogue or an answered gift starts the count again, so pauses between lines do not end
        // the listening early.
        for (int quiet = 0; quiet < 30 && !GUIDriver::IsDialogueActive(); ++quiet) {
            const Ref<AudioSource> voice = LevelSettings::GetVoiceAudioSource();
            if (LevelScript::Instance->IsDialoguePending()) quiet = 0;
            if (voice->IsPlaying()) {
                const std::string clip = voice->Clip.Path();
                // A line is known by the last three characters of its clip's path, which gives
                // "032" or "1_5".
                met.push_back(clip.substr(clip.size() - 3));
                // Besides saving time, stopping the voice keeps the same line from being noted
                // again in the next frame.
                voice->Stop();
            } else if (IsStopped()) {
                met.push_back("gift");
                AnswerGifts();
                quiet = 0;
            }
            RunFrames(1);
        }
        if (GUIDriver::IsDialogueActive()) {
            std::vector<int> choices;
            for (const auto& option : GUIDriver::Instance->DialogueOptions())
                choices.push_back(option.evtCallback);
            met.push_back(fmt::format("[{}]", fmt::join(choices, " ")));
            // Gives the new menu time before the next Choose presses anything.
            RunFrames(10);
        }
        // Checked after every talk: the script holds the level exactly as long as a menu waits for
        // an answer. A farewell or a finished gift must release it.
        EXPECT_EQ(LevelSettings::IsScriptActive(), GUIDriver::IsDialogueActive());
        return fmt::format("{}", fmt::join(met, " "));
    }

    // Closes all that stands open, which may be one dialog for each player, so a purchase for two
    // is still a single "gift" in the notes.
    void AnswerGifts() {
        for (int frame = 0; frame < 600 && IsStopped(); ++frame) {
            // A tap only every fourth frame leaves the button time to be released, so that each
            // popup sees a new press.
            if (GUIDriver::IsPopupActive() && frame % 4 == 0) pad.Tap(PadElement::A);
            for (const auto& dialog : World::FindComponents<UIEquipmentSelectWithReplace>()) {
                // A dialog that is ready has had its answer and waits for the others. One that is
                // not ready is answered again in each frame, so an answer must bear repetition.
                if (!GUIDriver::IsEquipmentActive() || dialog->IsReady() ||
                    !dialog->Object().ActiveInHierarchy())
                    continue;
                offeredDiscard = dialog->AllowsDiscard();
                answer(*dialog);
            }
            RunFrames(1);
        }
        // Thrown rather than expected, since nothing after a dialog that stays open could be
        // judged.
        if (IsStopped()) throw std::runtime_error("a dialog does not close");
    }
};

}  // namespace

TEST_F(CampTradersTest, AGambleCostsSixtyForEachPlayerPaidOnceAndGivesEachTheLowestRarity) {
    struct Deal {
        std::string_view trader;
        int choice, back;
        Words greetingAndMenu;
        std::string_view goods;
    };
    const Deal deals[] = {
        {"TalkToCutter", 110, 198, "032 [110 111 112 113 101]", "weapon"},
        {"TalkToCutter", 111, 198, "032 [110 111 112 113 101]", "armor"},
        {"TalkToRovadodo", 210, 298, "1_5 [210 211 212 213 201]", "item"},
        {"TalkToRovadodo", 211, 298, "1_5 [210 211 212 213 201]", "potion"},
    };
    for (const int players : {1, 2}) {
        if (players == 2) {
            AddSecondPlayer(CharClass::Mage);
            // Differs from player 1's level, so that the LevelTier check below can tell whose
            // level was used.
            Record(1).charLevel = LEVEL + 9;
        }
        const int price = 60 * players;
        for (const auto& [trader, choice, back, greetingAndMenu, goods] : deals) {
            SCOPED_TRACE(fmt::format("choice {} for {}", choice, players));
            // One coin short: 59 for one player, 119 for two. The trader then offers only the way
            // back. The coin added later makes the sum exact, which must be enough.
            Record().coins = price - 1;
            Arrive();
            // Set after the scene has loaded, and different from the 3 expected at the end, so
            // that check passes only if the purchase itself writes the value.
            LevelSettings::Instance->maxRarityDrop = 2;
            EXPECT_EQ(Use(trader), greetingAndMenu);
            // Drops the greeting, three characters and a space, because coming back to the menu
            // does not repeat it.
            const Words menu = greetingAndMenu.substr(4);
            EXPECT_THAT(Labels().front(), testing::HasSubstr(fmt::format("({} coins)", price)));
            EXPECT_EQ(Choose(choice), fmt::format("[{}]", back));
            EXPECT_EQ(Choose(back), menu);

            ++Record().coins;
            // The confirming choice is the goods' number plus ten: 110 asks, 120 buys.
            EXPECT_EQ(Choose(choice), fmt::format("[{} {}]", choice + 10, back));
            EXPECT_THAT(Intro(), testing::EndsWith(std::to_string(price)));
            EXPECT_EQ(Intro(),
                      fmt::format("Are you sure you want to spend {} coins for a new {}?\nYour coins: {}",
                                  price, goods, price));
            EXPECT_EQ(Choose(back), menu);
            // Going back from the question must not cost anything.
            EXPECT_EQ(Record().coins, price);
            Choose(choice);
            EXPECT_EQ(Choose(choice + 10), "gift");
            // The whole price comes out of player 1's purse, for two players as well.
            EXPECT_EQ(Record().coins, 0);
            EXPECT_EQ(LevelSettings::Instance->maxRarityDrop, 3);
            // Both pieces are rolled at player 1's level.
            EXPECT_EQ(LevelSettings::Instance->LevelTier, LEVEL);
            for (int player = 0; player < players; ++player) {
                const PersData& record = Record(player);
                const int rating = choice == 110   ? record.GetCurrentWeaponDesc()->Rating
                                   : choice == 111 ? record.GetCurrentArmorDesc()->Rating
                                   : choice == 210 ? record.GetCurrentItemDesc()->Rating
                                                   : record.GetCurrentHealingDesc()->Rating;
                EXPECT_EQ(rating, 0) << player;
            }
        }
    }
}

TEST_F(CampTradersTest, TheFarewellsEndTheTalk) {
    Arrive();
    EXPECT_EQ(TalkToCutter(), "032 [110 111 112 113 101]");
    // A line with no menu behind it means that the talk has ended, which also frees the second
    // trader to be spoken to.
    EXPECT_EQ(Choose(101), "020");
    EXPECT_EQ(TalkToRovadodo(), "1_5 [210 211 212 213 201]");
    EXPECT_EQ(Choose(201), "013");
    EXPECT_FALSE(LevelSettings::IsScriptActive());
}

TEST_F(CampTradersTest, AGemOfThePiecesRarityRaisesItOneRarityKeepingItsKind) {
    struct Case {
        Gear gear;
        int menuChoice, rarity;
        std::string_view trader;
    };
    const Case cases[] = {
        {Gear::Weapon, 112, 2, "TalkToCutter"},
        {Gear::Armor, 113, 0, "TalkToCutter"},
        {Gear::Item, 212, 1, "TalkToRovadodo"},
        {Gear::Potion, 213, 0, "TalkToRovadodo"},
    };
    // Kept in the slot that it came from.
    answer = [](UIEquipmentSelectWithReplace& dialog) {
        // Slot 0 is where the old piece lies, so accepting there replaces it.
        dialog.DirectSelect(0);
        dialog.UserInput(MenuKey::Accept);
    };
    for (const auto& [gear, menuChoice, rarity, trader] : cases) {
        SCOPED_TRACE(menuChoice);
        Give(gear, 0, rarity);
        // One rarity above the highest that can be improved, so this piece must be missing from
        // the list.
        Give(gear, 1, CampTraders::HighestImprovable(gear) + 1);
        // One gem of each kind shows which was paid: only the count of the piece's own rarity may
        // fall to 0.
        SetGems(1, 1, 1);
        Arrive();
        Use(trader);
        // Each kind has its own block of choice numbers, in the order of Gear: weapons from 1000,
        // armour from 2000, items from 3000, potions from 4000.
        const int first = CampTraders::IMPROVE_CHOICES * (static_cast<int>(gear) + 1);
        const int back = menuChoice < 200 ? 198 : 298;
        // The piece that is as good as it gets is not offered.
        EXPECT_EQ(Choose(menuChoice), fmt::format("[{} {}]", first, back));
        EXPECT_THAT(Labels().front(), testing::HasSubstr("Player 1"));
        // Taken before the purchase, and held by a shared pointer, so the old piece can still be
        // compared after its slot has been overwritten.
        const auto old = CampTraders::ImprovementList(gear).entries.front().piece;

        EXPECT_EQ(Choose(first), "gift");
        for (const int other : {0, 1, 2}) EXPECT_EQ(Gems(other), other == rarity ? 0 : 1) << other;
        // The four kinds are stored with different types; copying them to base pointers lets one
        // piece of code check them all. The copy is made after the purchase and so shows the new
        // piece.
        const auto& slots =
            gear == Gear::Weapon ? std::vector<std::shared_ptr<AbstractFullDesc>>(
                                       Record().GetWeapons().begin(), Record().GetWeapons().end())
            : gear == Gear::Armor ? std::vector<std::shared_ptr<AbstractFullDesc>>(
                                        Record().GetArmors().begin(), Record().GetArmors().end())
            : gear == Gear::Item ? std::vector<std::shared_ptr<AbstractFullDesc>>(Record().GetItems().begin(),
                                                                                  Record().GetItems().end())
                                 : std::vector<std::shared_ptr<AbstractFullDesc>>(
                                       Record().GetHealings().begin(), Record().GetHealings().end());
        const std::shared_ptr<AbstractFullDesc> now = slots.at(0);
        ASSERT_TRUE(now);
        ASSERT_NE(now, old);
        if (const auto weapon = std::dynamic_pointer_cast<WeaponFullDesc>(now)) {
            const auto& was = dynamic_cast<const WeaponFullDesc&>(*old);
            EXPECT_EQ(weapon->Rating, rarity + 1);
            EXPECT_EQ(std::pair(weapon->Skin, weapon->Subtype), std::pair(was.Skin, was.Subtype));
        } else if (const auto armor = std::dynamic_pointer_cast<ArmorFullDesc>(now)) {
            const auto& was = dynamic_cast<const ArmorFullDesc&>(*old);
            EXPECT_EQ(armor->Rating, rarity + 1);
            EXPECT_EQ(std::pair(armor->Skin, armor->Subtype), std::pair(was.Skin, was.Subtype));
        } else {
            // Items and potions share this type and are compared by subtype alone, without a skin.
            const auto& item = dynamic_cast<const ItemFullDesc&>(*now);
            EXPECT_EQ(item.Rating, rarity + 1);
            EXPECT_EQ(item.Subtype, dynamic_cast<const ItemFullDesc&>(*old).Subtype);
        }
        // The equipped piece may not be given up for nothing.
        EXPECT_FALSE(offeredDiscard);
        // After an improvement the drop range must stand at its full width, 0 to 3, or later drops
        // in this level would be limited by it.
        EXPECT_EQ(LevelSettings::Instance->minRarityDrop, 0);
        EXPECT_EQ(LevelSettings::Instance->maxRarityDrop, 3);
    }
}

TEST_F(CampTradersTest, WithoutTheGemNothingChanges) {
    Give(Gear::Weapon, 0, 1);
    // The weapon's rarity is 1, which takes a yellow gem. Plenty of the other two shows that they
    // cannot stand in for it.
    SetGems(3, 0, 3);
    Arrive();
    TalkToCutter();
    Choose(112);
    const auto before = Record().GetWeapons();
    EXPECT_EQ(Choose(1000), "[198]");
    EXPECT_EQ(Intro(), "(You don't have enough gems)");
    EXPECT_EQ(Choose(198), "[110 111 112 113 101]");
    // Compares pointers, so even an equal piece rolled anew would be noticed.
    EXPECT_EQ(Record().GetWeapons(), before);
    EXPECT_EQ(std::tuple(Gems(0), Gems(1), Gems(2)), std::tuple(3, 0, 3));
}

TEST_F(CampTradersTest, PlayerTwosPiecesComeAfterPlayerOnesAndRiseAtHisLevel) {
    AddSecondPlayer(CharClass::Archer);
    Record(1).charLevel = LEVEL + 12;
    Give(Gear::Armor, 2, 0);
    Give(Gear::Armor, 0, 1, 1);
    Give(Gear::Armor, 1, 0, 1);
    // Player 2 wears the piece in slot 0, which leaves the one in slot 1 free to be discarded.
    Record(1).chosenArmor = 0;
    SetGems(5, 5, 5);
    Arrive();
    TalkToCutter();
    // Numbers run on across the players and skip empty slots: 2000 is player 1's slot 2, 2001 and
    // 2002 are player 2's slots 0 and 1.
    EXPECT_EQ(Choose(113), "[2000 2001 2002 198]");
    const std::vector<std::string> labels = Labels();
    EXPECT_THAT(labels[0], testing::HasSubstr("Player 1"));
    EXPECT_THAT(labels[1], testing::HasSubstr("Player 2"));
    EXPECT_THAT(labels[2], testing::HasSubstr("Player 2"));
    const auto old = Record(1).GetArmors()[1];

    // Player 2's second piece is not the one he wears, so the new one may be discarded: the gem is gone, and
    // the old piece stays.
    answer = [](UIEquipmentSelectWithReplace& dialog) {
        // Back followed by Accept gives the new piece up; Accept alone would keep it.
        dialog.UserInput(MenuKey::Back);
        dialog.UserInput(MenuKey::Accept);
    };
    EXPECT_EQ(Choose(2002), "gift");
    EXPECT_TRUE(offeredDiscard);
    EXPECT_EQ(Record(1).GetArmors()[1], old);
    EXPECT_EQ(Gems(0), 4);
    // The roll uses the level of the piece's owner, 46 here, unlike a gamble, which uses player
    // 1's for both.
    EXPECT_EQ(LevelSettings::Instance->LevelTier, LEVEL + 12);

    // Kept in its own slot, it replaces the piece.
    answer = [](UIEquipmentSelectWithReplace& dialog) {
        dialog.DirectSelect(1);
        dialog.UserInput(MenuKey::Accept);
    };
    TalkToCutter();
    Choose(113);
    EXPECT_EQ(Choose(2002), "gift");
    EXPECT_EQ(Record(1).GetArmors()[1]->Rating, 1);
    // Player 1's piece headed the same list and must be untouched.
    EXPECT_EQ(Record().GetArmors()[2]->Rating, 0);
    EXPECT_EQ(Gems(0), 3);
}

TEST_F(CampTradersTest, TheListShowsAGemForEachPieceAndLeavesNoneBehind) {
    Give(Gear::Item, 0, 0);
    Give(Gear::Item, 2, 1);
    Arrive();
    TalkToRovadodo();
    // The pieces lie in slots 0 and 2, but the choices are numbered without a gap.
    EXPECT_EQ(Choose(212), "[3000 3001 298]");
    ASSERT_EQ(Traders().spawnedCurrencies.size(), 2u);
    // The second entry has rarity 1, hence the yellow gem.
    const Ref<GameObject> yellow = Traders().spawnedCurrencies[1];
    EXPECT_EQ(yellow->GetComponent<Image>()->sprite.Path(), "ui/crystal_yellow");
    EXPECT_EQ(Choose(298), "[210 211 212 213 201]");
    EXPECT_TRUE(Traders().spawnedCurrencies.empty());
    // The reference turns empty only when the object itself is gone, so this shows that the gem
    // was destroyed and not merely dropped from the list.
    EXPECT_FALSE(yellow);

    // Nothing that may be improved leaves the way back alone under the question.
    Record().GetItems() = {nullptr, nullptr, nullptr};
    EXPECT_EQ(Choose(212), "[298]");
    EXPECT_EQ(Intro(), "Which item do you want to improve?");
}

// A list holds at most six pieces, but each kind answers ten numbers: those past its end do nothing.
TEST_F(CampTradersTest, AChoiceBeyondTheListIsIgnored) {
    Give(Gear::Weapon, 0, 0);
    Give(Gear::Potion, 0, 0);
    SetGems(4, 4, 4);
    Arrive();
    TalkToCutter();
    Choose(112);
    for (const int choice : {1001, 1005, 1009, 4003}) {
        // Sent straight to the level, because the menu on show cannot produce these numbers. Only
        // 1000 is on the weapon list; 4003 lies past the single potion, whose number would be
        // 4000.
        SendToLevel(fmt::format("DlgEvent{}", choice));
        RunFrames(10);
        EXPECT_TRUE(GUIDriver::IsDialogueActive()) << choice;
        EXPECT_FALSE(GUIDriver::IsEquipmentActive()) << choice;
        EXPECT_EQ(Gems(0), 4) << choice;
        // The one gem picture belongs to the weapon list, which must still be standing as it was.
        EXPECT_EQ(Traders().spawnedCurrencies.size(), 1u) << choice;
    }
}

namespace {

/// Every menu of the two traders, in the language of the parameter, for two players with a little of all.
class TraderMenusTest : public CampTradersTest, public testing::WithParamInterface<std::string> {
protected:
    TraderMenusTest() {
        Persistence::GetGameOptions().Language = GetParam() == "ru" ? 1 : 0;
        Persistence::Instance->ApplyOptions();
        AddSecondPlayer(CharClass::Rogue);
        // Has to come before the pieces are given, since they are rolled at their owner's level.
        Record(1).charLevel = LEVEL;
        for (const Gear gear : {Gear::Weapon, Gear::Armor, Gear::Item, Gear::Potion}) {
            // Rarities go round within what can be improved, so every piece gets onto its list.
            // With a highest of 2 the three slots hold 0, 1 and 2; with a highest of 1 they hold
            // 0, 1 and 0.
            for (int slot = 0; slot < 3; ++slot)
                Give(gear, slot, slot % (CampTraders::HighestImprovable(gear) + 1));
            Give(gear, 0, 0, 1);
            Give(gear, 2, CampTraders::HighestImprovable(gear), 1);
        }
        // Less than the 120 that a gamble costs for two, so the first try ends at the refusal. The
        // missing yellow gem does the same for improvements.
        Record().coins = 100;
        SetGems(2, 0, 2);
    }

    void Look(const std::string& screen) {
        RunFrames(2);
        // The language is part of the name, so the pictures of the two runs do not overwrite each
        // other.
        ExpectLegible(GetParam() + "_" + screen);
    }
};
INSTANTIATE_TEST_SUITE_P(Languages, TraderMenusTest, testing::Values("en", "ru"));

}  // namespace

TEST_P(TraderMenusTest, EveryMenuFitsOnTheScreen) {
    Arrive();
    Use("TalkToCutter");
    Look("cutter");
    Choose(110);
    Look("cutter_weapon_too_dear");
    Choose(198);
    // Raised in the middle of the talk, now enough for the question whether to buy to appear.
    Record().coins = 500;
    Choose(111);
    Look("cutter_armor_sure");
    Choose(198);
    Choose(112);
    Look("cutter_weapons");
    // Three pieces of player 1 and two of player 2, each with its gem: the longest list that this
    // party makes.
    EXPECT_EQ(Traders().spawnedCurrencies.size(), 5u);
    // Player 1's weapon in slot 1 has rarity 1 and needs the yellow gem that nobody has.
    Choose(1001);
    Look("cutter_no_gem");
    Choose(198);
    Choose(113);
    Look("cutter_armors");
    Choose(198);

    // The first talk must be closed before the other trader is used, or Listen would find the old
    // menu still open.
    Choose(101);
    Use("TalkToRovadodo");
    Look("rovadodo");
    Choose(211);
    Look("rovadodo_potion_sure");
    Choose(298);
    Choose(212);
    Look("rovadodo_items");
    Choose(298);
    Choose(213);
    Look("rovadodo_potions");
}
