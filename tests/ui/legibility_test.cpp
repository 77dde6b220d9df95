/*
 * Brings up the display's screens one after another, once per language, and hands each to
 * `ExpectLegible` under a name of its own. The constructor applies the language before a level is
 * entered. Tests then fill the screen with long or crowded content and call `Look`, or
 * `LookAtPopup` where a popup has to be closed again. Some rules, such as captions that overflow
 * or texts that overlap, are checked directly.
 */
#include "core/dialogue.h"
#include "core/g.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/resources/content.h"
#include "items/item_full_desc.h"
#include "menus/screen_checks.h"
#include "modes/challenges/cgm_challenges.h"
#include "modes/scalable/scalable_level_script.h"
#include "players/my_action_input.h"
#include "text/tips.h"
#include "text/voiced_lines.h"
#include "ui/interface_test.h"
#include "ui/ui_custom_popup.h"
#include "ui/ui_full_help.h"
#include "ui/ui_rewards_popup.h"

using enum MenuKey;

namespace {

/// Everything that the driver shows in a level, in the language of the parameter.
class LegibilityTest : public InterfaceTest, public testing::WithParamInterface<std::string> {
protected:
    LegibilityTest() {
        Persistence::GetGameOptions().Language = IsRussian() ? 1 : 0;
        Persistence::Instance->ApplyOptions();
        // This also takes the pad from player 0, so that `Join` can give it to the second player.
        GiveKeyboard(0);
    }

    static bool IsRussian() { return GetParam() == "ru"; }
    void Join(CharClass charClass) {
        AddSecondPlayer(charClass);
        MyActionInput::AssignGamepadToPlayer(Input::Player(1), *Input::FindPad(pad.Id()));
    }
    void EnterYard(const std::string& more = "") {
        // The addition is appended to the scene's text as it is, so it has to be a top-level entry
        // such as "ScalableLevelScript: {}".
        Enter(Content::ReadFile("scenes/Yard.yaml") + more);
        RunSeconds(0.7f);
    }
    void Look(const std::string& screen) {
        RunFrames(2);
        // The language in front keeps the two runs apart, as in "en_fight" and "ru_fight".
        ExpectLegible(GetParam() + "_" + screen);
    }
    void LookAtPopup(const std::string& screen) {
        // A popup ignores Accept just after it opens. Without the wait, the press below would
        // leave it open under the next one.
        RunSeconds(1.1f);
        Look(screen);
        Press({Accept});
    }
};
INSTANTIATE_TEST_SUITE_P(Languages, LegibilityTest, testing::Values("en", "ru"));

TEST_P(LegibilityTest, TheDisplayInABusyFight) {
    Record().SetClass(CharClass::Mage);
    Join(CharClass::Archer);
    Persistence::Instance->gameMode = GameMode::Challenges;
    for (const int player : {0, 1}) {
        Record(player).charLevel = 30;
        Record(player).healings[0] =
            ItemFullDesc::Roll(CharClass::Mage, {}, 9, 1, 1, {ItemSubtypes::HealingDraft});
    }
    EnterYard();
    for (const int player : {0, 1}) {
        // Each hero gets a foe of a different kind, placed one unit apart at 7 and 8.
        const Ref<GameObject> foe = LevelSettings::SpawnAICharacter(
            Template(player == 0 ? "enemies/heavy_knight" : "bosses/executioner"), {7 + player, 1.2f, 0});
        Hero(player).ForceSetLastTarget(foe->GetComponent<CharController>());
        Hero(player).AddShield(200);
        Hero(player).DoDmg(130);
        Hero(player).characterEffects = {{CharacterEffect::FireArrows, 5, 9},
                                         {CharacterEffect::WeaponAugmented, 8, 9}};
    }
    Persistence::AddExpAll(120);
    Persistence::AddMoney(30, true);
    GUIDriver::ProcessUtilityButton(0, true);
    GUIDriver::ShowHint(
        LocMID::MM_Hint_ArmoredKnights,
        "You cannot do any damage to armored knights yet. You have to think of something else.");
    GUIDriver::ShowPlayerTip(0, 0, LocMID::MM_Pickup, "Pick up");
    GUIDriver::BlinkGoSprite();
    RunSeconds(0.5f);
    Look("fight");
    GUIDriver::ShowLevelCompleted(true, 1200, 300, 40);
    Look("completed");
    const GameObject& banner = *Part("LevelCompleted");
    // The comparisons are strict, so rectangles that only touch do not overlap: one from 0 to 10
    // and one from 10 to 20 pass.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // Climbs from the object towards the root and stops at the banner or at the end, where the
    // reference is empty. The banner counts as inside itself.
    const auto inBanner = [&](Ref<GameObject> object) {
        while (object && object != &banner) object = object->Parent();
        return static_cast<bool>(object);
    };
    for (const Ref<Text>& line : banner.GetComponentsInChildren<Text>()) {
        for (const Ref<Text>& other : Driver().Object().GetComponentsInChildren<Text>()) {
            // Texts that are off or empty cover nothing, and those of the banner are skipped
            // because each line would overlap itself.
            if (!other->IsRunning() || other->text.empty() || inBanner(&other->Object())) continue;
            EXPECT_FALSE(overlaps(DrawnBounds(*line), DrawnBounds(*other)))
                << other->Object().Path() << " lies under the banner";
        }
    }
}

TEST_P(LegibilityTest, ATipStaysBesideThePawnOfTheMap) {
    World::LoadSceneNow("GlobalMap");
    GUIDriver::ShowPlayerTip(1, 0, LocMID::MM_GLOBALMAP_BROKEN_FERRY, "Broken Ferry");
    RunSeconds(2);
    Look("map");
    const Vec2 pawn = GUIDriver::GetGameCamera()->WorldToScreenPoint(World::Find("Pawn")->Position());
    // The distance is measured from the lower corner of the tip's bounds to the pawn's point on
    // the screen.
    EXPECT_LT(glm::distance(RectOf("Tip1").CanvasBounds().min, pawn), 60);
}

TEST_P(LegibilityTest, EveryCaptionAndLoadingTip) {
    EnterYard();
    GUIDriver::ShowLines(true);
    std::string longest;
    for (const auto& [name, id] : NamesOf(LocMID{}).Entries()) {
        const VoicedLine* line = VoicedLines::Find(static_cast<LocMID>(id));
        // Many ids are not voiced and have no line to show.
        if (!line || line->id == LocMID::MM_Empty) continue;
        const std::string caption = G::Loc(line->id, line->en);
        GUIDriver::SetCaptions(caption, HeroesEnum::Witch);
        // Every caption is tested for overflow, but only the longest is drawn and looked at, which
        // spares a picture for each line.
        EXPECT_FALSE(TextOf("Captions").Overflows()) << caption;
        // The size is in bytes. Russian letters take two each, but captions are compared only
        // within one language.
        if (caption.size() > longest.size()) longest = caption;
    }
    GUIDriver::SetCaptions(longest, HeroesEnum::Witch);
    Look("caption");

    for (int i = 0; i < 60; ++i) {
        LocMID id{};
        // Tips come at random, so repeats are expected among the sixty. `GetRandom` also fills in
        // the id, which goes along with the text.
        const std::string tip = Tips::GetRandom(id);
        GUIDriver::ShowLoading(true, tip, id);
        Look("loading");
    }
}

TEST_P(LegibilityTest, PopupsAndChoices) {
    Persistence::Instance->gameMode = GameMode::Challenges;
    // The level script is added here because the rewards below set their challenges on it.
    EnterYard("ScalableLevelScript: {}");
    // Only the Russian of a level's popup is known outside its script, but that is the longer text.
    for (const auto& [name, id] : NamesOf(LocMID{}).Entries()) {
        // The ids of popups are spelled in two ways.
        if (!name.starts_with("MM_Popup_") && !name.starts_with("MM_POPUP_")) continue;
        GUIDriver::OpenPopup(static_cast<LocMID>(id), "Go on?", PopupType::AcceptNDecline);
        // In English each of these popups shows the same "Go on?", so they share one name; in
        // Russian each has its own text and is named after its id.
        LookAtPopup(IsRussian() ? std::string(name) : "question");
    }
    GUIDriver::OpenNote(Asset<Sprite>("ui/emblem"), PopupType::AcceptOnly);
    LookAtPopup("picture");
    for (const std::string lesson : {"warrior", "rogue", "mage", "archer", "riposte"}) {
        GUIDriver::OpenPopupPrefab(Template("ui/help/" + lesson), PopupType::AcceptOnly);
        LookAtPopup("lesson_" + lesson);
    }
    for (const std::string lesson : {"touch", "adrenaline"}) {
        // These two lessons are created under the driver's object first and then opened as custom
        // popups, unlike the five above, which are opened from their templates.
        const Ref<GameObject> panel = World::Instantiate(Template("ui/help/" + lesson), &Driver().Object());
        GUIDriver::OpenCustomPopup(panel->GetComponent<UICustomPopup>(), 1);
        LookAtPopup("lesson_" + lesson);
    }

    LevelScript::Instance.As<ScalableLevelScript>()->Challenges =
        CGMChallenges::NoHeal | CGMChallenges::Confusion | CGMChallenges::Untouchable;
    const Ref<UIRewardsPopup> rewards = Find<UIRewardsPopup>("RewardsPopup");
    // The list is built from the challenges set just above, so this has to come after them.
    rewards->Populate(LocMID::MM_CGM_OldDudeReward,
                      "You've made sure, that old hunter has everything under control.");
    GUIDriver::OpenCustomPopup(rewards, 1);
    LookAtPopup("rewards");

    GUIDriver::ShowDialogue(
        {{1, LocMID::MM_TOWN_WITCH_006, "Sacred tree? You don't make much sense, Rovadodo..."},
         {2, LocMID::MM_Exit, "Exit"}},
        G::Loc(LocMID::MM_SelectHero, "Choose your hero"));
    // The choice is the last screen, so it is only looked at and not closed.
    Look("choice");
}

TEST_P(LegibilityTest, OnePlayersPauseMenuWithHelpAndOptions) {
    EnterYard();
    LevelSettings::SetPause(true);
    for (int tab = 0; tab < 5; ++tab) {
        Look(fmt::format("pause{}", tab));
        // The key is pressed after each look, so the first picture shows the tab on which the menu
        // opens.
        Press({NextTab});
    }
    GUIDriver::OpenOptions();
    Look("options");
    // The options are closed before the help is opened, so the two are not pictured together.
    Press({Back});
    GUIDriver::OpenFullhelp();
    // The number of pages is read from the help itself, so a new page is looked at without a
    // change here.
    for (size_t i = 0; i < Find<UIFullHelp>("HowToPlay")->pages.size(); ++i) {
        RunSeconds(0.9f);
        Look(fmt::format("help{}", i));
        Press({Right});
    }
}

}  // namespace
