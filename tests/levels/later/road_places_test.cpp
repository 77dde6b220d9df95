/*
 * Plays the road's story places, from the bridge to the forest encounters, inside their real
 * scenes and checks what they leave behind: the popup shown, the journal, the progress and the
 * variables that retire a place. A test first writes what the heroes carry and know into the
 * persistent records, then loads the scene, since the scripts are expected to act on what they
 * find there. It then calls the script's events or moves the heroes, lets frames or steps pass,
 * and reads the result. Records outlive a scene load within one test, so loops over several cases
 * set again what an earlier case could have changed.
 */
#include "combat_data/attack_id.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "engine/ui/text.h"
#include "items/armor_full_desc.h"
#include "items/weapon_full_desc.h"
#include "levels/later/ls_altar.h"
#include "levels/later/ls_forest_encounter02.h"
#include "levels/later/ls_forest_encounter03.h"
#include "levels/later/ls_hidden_tree.h"
#include "levels/later/ls_level_bridge.h"
#include "levels/opening/ls_town_script.h"
#include "players/keys.h"
#include "support/scene_visit_test.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

template <class Script>
class RoadPlaceTest : public SceneVisitTest<Script> {
protected:
    /// It takes no answer in its first second.
    void ClosePopup() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes
        // on with its own checks.
        ASSERT_TRUE(GUIDriver::IsPopupActive());
        this->RunSeconds(1.1f);
        GUIDriver::UserInputStatic(0, MenuKey::Accept);
        this->RunFrames(2);
    }
    // Reads the text from the live interface objects, so it tests what is displayed and not what
    // the script asked for. The lookups are chained without null checks, so call it only once a
    // popup is known to be active.
    static std::string PopupMessage() {
        return GUIDriver::Instance->Object()
            .FindDescendant("Popup")
            ->FindChild("Message")
            ->GetComponent<Text>()
            ->text;
    }
};

using BridgeTest = RoadPlaceTest<LS_LevelBridge>;

// Delivers the hit straight to the golem in the first player's name, so neither the hero's reach
// nor the timing of a swing affects the count of blows.
void Strike(CharController& golem) {
    HitReaction reaction = HitReaction::Hit;
    golem.ReceiveHit(StoryScript::Player(), 0, AttackId::Strike1, UNNUMBERED_HIT, 1, HitFlags::None,
                     reaction);
}

// Only direct children are counted. The comparison adds 1 for a match and 0 otherwise, so two
// flashes alive at once give 2.
int ShieldFlashesOn(const CharController& golem) {
    int flashes = 0;
    for (const Ref<GameObject>& child : golem.Object().Children()) flashes += child->name == "ward_flash";
    return flashes;
}

// Runs once with the hint unset and once with it at 2. The last blow must turn 0 into 1 but leave
// 2 as it is, so a party further along does not lose what it knows.
TEST_F(BridgeTest, TheFifthBlowOnTheShieldSendsThePartyBackAndLeavesAKnownHintAlone) {
    for (const float hintBefore : {0.f, 2.f}) {
        Persistence::SetVar(LS_Town_Script::sRovadodoKnows, hintBefore);
        Arrive("LevelBridge");
        CharController& golem = *Level().entranceGolem;
        const int life = golem.CurrentLife;
        // Starting at 1 gives one blow fewer than the limit, so the popup must still be closed
        // after the loop and the next Strike is the one that decides.
        for (int blow = 1; blow < LS_LevelBridge::BLOWS_BEFORE_GIVING_UP; ++blow) {
            Strike(golem);
            RunSteps(15);
            EXPECT_EQ(ShieldFlashesOn(golem), 1) << blow;
            // Gives the flash time to go out. One that lingered would be counted with the next
            // blow's and make 2 where 1 is expected.
            RunSeconds(1);
        }
        EXPECT_FALSE(GUIDriver::IsPopupActive());
        Strike(golem);
        RunFrames(2);
        EXPECT_EQ(golem.CurrentLife, life);
        EXPECT_EQ(Persistence::GetVar(LS_Town_Script::sRovadodoKnows), hintBefore == 0 ? 1 : hintBefore);

        // Taken before the popup is closed, because the walk back starts after it. From x = 10 the
        // hero has to end up below 8.
        const float x = Position().x;
        ClosePopup();
        ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 2));
        RunSeconds(0.7f);
        EXPECT_LT(Position().x, x - 2);
        // A blow landing while the level is already finishing must not count, so the number stays
        // at the limit instead of going one past it.
        Strike(golem);
        EXPECT_EQ(Level().BlowsOnTheShield(), LS_LevelBridge::BLOWS_BEFORE_GIVING_UP);
        // Being sent back does not complete the place, so the variable that would retire it has to
        // stay 0.
        EXPECT_EQ(Persistence::GetVar("Map.Deactivate.BridgeLevel"), 0);
    }
}

// Either hero's weapon at the start decides, and changing it later does not.
TEST_F(BridgeTest, AWeaponThatPiercesShieldsOnEitherHeroLetsTheGolemBeFought) {
    AddSecondPlayer(CharClass::Rogue);
    Record(1).GetCurrentWeaponDesc()->RollableParams->Set(WeaponAttribute::DmgToShields, 10);
    Arrive("LevelBridge");
    Record(1).GetCurrentWeaponDesc()->RollableParams->Set(WeaponAttribute::DmgToShields, 0);
    // Twice the limit: a shield that still counted blows would have reached its limit halfway
    // through and opened the popup.
    for (int blow = 0; blow < 2 * LS_LevelBridge::BLOWS_BEFORE_GIVING_UP; ++blow) {
        Strike(*Level().entranceGolem);
        RunSeconds(0.5f);
    }
    EXPECT_EQ(Level().BlowsOnTheShield(), 0);
    EXPECT_FALSE(GUIDriver::IsPopupActive());
    EXPECT_EQ(Persistence::GetVar(LS_Town_Script::sRovadodoKnows), 0);
}

// The heroes cross one after the other, and the state is checked in between, so a rule that looked
// at just one of them would fail at the first pair of checks.
TEST_F(BridgeTest, TheWayBackClosesOnlyWhenBothHeroesAreOverTheMiddle) {
    AddSecondPlayer(CharClass::Mage);
    Arrive("LevelBridge");
    const float middle = Level().checkpoint->Object().Position().x;
    Level().EventUpbridge();
    // Adds only the difference in x, which keeps the hero's height and depth. With the middle at
    // 50 and the hero at 4, it adds 47 and he stands at 51.
    Hero(0).Object().SetPosition(Hero(0).Object().Position() +
                                 Vec3(middle + 1 - Hero(0).Object().Position().x, 0, 0));
    RunSteps(3);
    EXPECT_TRUE(Level().checkpoint->ScriptBlocked);
    EXPECT_FALSE(Level().EndBlockVolume->ActiveSelf());

    // This hero is put exactly on the middle, not past it, so the boundary itself has to count as
    // over.
    Hero(1).Object().SetPosition(Hero(1).Object().Position() +
                                 Vec3(middle - Hero(1).Object().Position().x, 0, 0));
    RunSteps(3);
    EXPECT_FALSE(Level().checkpoint->ScriptBlocked);
    EXPECT_TRUE(Level().EndBlockVolume->ActiveSelf());
}

TEST_F(BridgeTest, TheWardensGolemFallsWithHimUnlessItHasFallenFirst) {
    for (const bool golemFirst : {false, true}) {
        Arrive("LevelBridge");
        const Ref<CharController> golem = Level().endGolem;
        StoryScript::SetFriendly(golem, false);
        StoryScript::SetFriendly(Level().endBoss, false);
        Level().EventBossEncounter();
        if (golemFirst) golem->DoDmg(golem->MaxLife);
        RunSeconds(3);
        // Noted before the warden is struck. It must be 0 in the first pass, which shows that the
        // golem was still standing until the warden fell, and 1 in the second, where it was felled
        // beforehand.
        const int golemKills = golem->IsDead() ? 1 : 0;
        Level().endBoss->DoDmg(Level().endBoss->MaxLife);
        RunSeconds(3);
        EXPECT_TRUE(golem->IsDead());
        EXPECT_EQ(golemKills, golemFirst ? 1 : 0);
    }
}

// The picture takes a few seconds to fade, and the hero may step back over the line meanwhile.
TEST_F(BridgeTest, CrossingTheFarLineAgainWhileThePictureFadesCountsTheWinOnce) {
    Arrive("LevelBridge");
    const float progress = Record().gameDonePercentage;
    // Over the line, back, and over it again, with five steps at each spot for the script to
    // notice. A win counted at both crossings would add 2 to the progress instead of 1.
    for (const float x : {101.f, 98.f, 101.f}) {
        Hero().Object().SetLocalPosition({x, 1.2f, 0});
        RunSteps(5);
    }
    EXPECT_TRUE(LevelSettings::IsFinishing());
    EXPECT_EQ(Record().gameDonePercentage, progress + 1);
}

using AltarTest = RoadPlaceTest<LS_Altar>;

// Keeps the options in the order of the dialogue, so comparing with a list checks both which
// answers are offered and which comes first.
std::vector<int> Choices() {
    std::vector<int> events;
    for (const DialogueOptionData& option : GUIDriver::Instance->DialogueOptions())
        events.push_back(option.evtCallback);
    return events;
}

TEST_F(AltarTest, WithoutTheBookOnlyStepsAwayAreOffered) {
    Arrive("AltarLevel");
    Level().OnAltarActivated();
    RunSteps(2);
    ASSERT_TRUE(GUIDriver::IsDialogueActive());
    // The braces make a vector with the single element 100, not one of a hundred elements.
    EXPECT_EQ(Choices(), std::vector{100});
    GUIDriver::UserInputStatic(0, MenuKey::Accept);
    RunSteps(2);
    EXPECT_FALSE(LevelSettings::IsScriptActive());
}

// The first hero wears armour and the second none. Two chants are sung, and the totals are checked
// after both, so anything granted or written twice shows up in them.
TEST_F(AltarTest, TheChantImbuesWhatIsWornSkipsTheUnarmouredAndIsJournalledOnce) {
    AddSecondPlayer(CharClass::Archer);
    Record().SetArmor(0, ArmorFullDesc::Roll(CharClass::Warrior, {}, 20, 0, 1));
    Persistence::AddQuest(LocMID::MM_QUEST_ARMORIMPROVE);
    Persistence::AddJournalEntry(LocMID::MM_Q_ArmorImprove0, LocMID::MM_QUEST_ARMORIMPROVE);
    Arrive("AltarLevel");
    // Without this the second hero might be wearing something, and the check that he gains no
    // magic life would test nothing.
    ASSERT_EQ(Record(1).GetCurrentArmorDesc(), nullptr);

    for (int chant = 0; chant < 2; ++chant) {
        Level().OnAltarActivated();
        RunSteps(2);
        // The outer parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma would split the vector into two macro arguments.
        EXPECT_EQ(Choices(), (std::vector{1, 100}));
        GUIDriver::UserInputStatic(0, MenuKey::Accept);
        ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 6));
        ClosePopup();
        RunSeconds(0.5f);
        EXPECT_FALSE(LevelSettings::IsScriptActive());
    }
    // Still 1 after two chants, so the second does not stack on the first.
    EXPECT_EQ(Record().GetCurrentArmorDesc()->RollableParams->Get(ArmorAttribute::MagicLife), 1);
    EXPECT_GT(Hero(0).MagicLife, 0);
    EXPECT_EQ(Hero(1).MagicLife, 0);
    // One more entry from the second chant would make three.
    EXPECT_EQ(Persistence::GetQuestEntries(LocMID::MM_QUEST_ARMORIMPROVE).size(), 2);
}

// Only armour that is worn takes the magic, and the popup must not promise it to a party that wears none.
TEST_F(AltarTest, ThePopupSaysWhetherAnyArmourTookTheMagic) {
    struct Case {
        bool armoured;
        int language;
        const char* popup;
    };
    for (const Case& c : {Case{true, 0, "Your armor has been imbued with magic!"},
                          Case{false, 0, "The magic found no armor to imbue."},
                          Case{false, 1, "Магия не нашла брони, которую могла бы наделить."}}) {
        Persistence::GetGameOptions().Language = c.language;
        Persistence::Instance->ApplyOptions();
        // The null clears the slot. The armour given in the first case would otherwise still be
        // worn in the cases that expect none.
        Record().SetArmor(0, c.armoured ? ArmorFullDesc::Roll(CharClass::Warrior, {}, 20, 0, 1) : nullptr);
        Persistence::AddQuest(LocMID::MM_QUEST_ARMORIMPROVE);
        Arrive("AltarLevel");
        Level().OnAltarActivated();
        RunSteps(2);
        GUIDriver::UserInputStatic(0, MenuKey::Accept);
        ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 6)) << c.popup;
        EXPECT_EQ(PopupMessage(), c.popup);
        ClosePopup();
        RunSeconds(0.5f);
        EXPECT_FALSE(LevelSettings::IsScriptActive()) << c.popup;
    }
}

using GroveTest = RoadPlaceTest<LS_HiddenTree>;

// The place is retired while the gift is still on screen, but the level may not finish until that
// dialog is gone. The two seconds of waiting would expose a script that leaves by a timer.
TEST_F(GroveTest, TheGiftIsAMixtureForEachAndTheGroveIsLeftOnceItIsPutAway) {
    AddSecondPlayer(CharClass::Mage);
    Arrive("HiddenTree");
    Level().OnPickup();
    ASSERT_TRUE(RunUntil(GUIDriver::IsEquipmentActive, 2));
    RunSeconds(2);
    EXPECT_FALSE(LevelSettings::IsFinishing());
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.HiddenTree"), 1);
    GUIDriver::KillNewItemDialog();
    EXPECT_TRUE(RunUntil(LevelSettings::IsFinishing, 1));
}

class EncounterTest : public PlayerTest {};

TEST_F(EncounterTest, TheFirstTwoAreStoryStepsAndSpareGoodsWaitForASecondHero) {
    struct Case {
        const char* scene;
        int players;
        float progress;
        const char* retired;
    };
    // The total the record should show so far. The same record goes through the three scenes, so
    // the expected values are 1, 1 and 2.
    float progress = 0;
    for (const Case& encounter : {Case{"ForestEncounter01", 1, 1, "RansackedCaravan"},
                                  Case{"ForestEncounter03", 1, 0, "RansackedCaravan2"},
                                  Case{"ForestEncounter02", 2, 1, "outpost1"}}) {
        if (encounter.players == 2) AddSecondPlayer(CharClass::Mage);
        progress += encounter.progress;
        World::LoadSceneNow(encounter.scene);
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
        RunSeconds(0.5f);
        // Inactive objects are included because a lone hero's spare draft is expected to be
        // hidden. Without that it would look like a scene that has none, and the check would be
        // skipped.
        if (const Ref<GameObject> spare = World::Find("SpareDraft", Search::IncludeInactive)) {
            EXPECT_EQ(spare->ActiveSelf(), encounter.players == 2) << encounter.scene;
        }

        LevelScript::Instance->Object().Send("EventEnd");
        ASSERT_TRUE(RunUntil(
            [] {
                // The condition also acts: whenever it is polled with a popup open it accepts it,
                // so the ending can go on to the finish.
                if (GUIDriver::IsPopupActive()) GUIDriver::UserInputStatic(0, MenuKey::Accept);
                return LevelSettings::IsFinishing();
            },
            3))
            << encounter.scene;
        EXPECT_EQ(Record().gameDonePercentage, progress) << encounter.scene;
        EXPECT_EQ(Persistence::GetVar(fmt::format("Map.Deactivate.{}", encounter.retired)), 1);
    }
}

// Armour-piercing blades are forged after the first caravan, and barrier-piercing ones found beyond the
// bridge.
TEST_F(EncounterTest, NoFoeOnTheWayWearsWhatTheHeroesCannotYetPierce) {
    for (const auto& [scene, armourAllowed] :
         {std::pair{"ForestEncounter01", false}, {"ForestEncounter02", true}}) {
        World::LoadSceneNow(scene);
        RunFrames(2);
        int foes = 0;
        for (const Ref<Waypoint>& waypoint : World::FindComponents<Waypoint>()) {
            // Looks at the lists of enemies still to be spawned, so no fight has to be played to
            // reach the later waves.
            for (const Ref<GameObject>& enemy : waypoint->EnemiesToSpawn) {
                ++foes;
                const CharController& foe = *enemy->GetComponent<CharController>();
                EXPECT_EQ(foe.ShieldPoints, 0) << scene << " " << enemy->name;
                // An implication: where armour is not allowed the points must be 0, and where it
                // is any number passes.
                EXPECT_TRUE(armourAllowed || foe.ArmorPoints == 0) << scene << " " << enemy->name;
            }
        }
        // Keeps the test from passing on empty lists, where the checks in the loop would not run
        // at all.
        EXPECT_GE(foes, 10) << scene;
    }
}

}  // namespace
