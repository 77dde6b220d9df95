/*
 * Puts heroes into a level and checks what the display shows for them: bars, pips, icons, hints,
 * tips and popups. Records are set before `Enter`, while the state of a hero is changed
 * afterwards. A test then either calls `RedrawForPlayer`, which shows the change without letting
 * time pass, or runs the game for a while. Positions are in canvas units, and player two's side
 * mirrors player one's across a width of 512.
 */
#include "items/perks_data.h"
#include "modes/challenges/cgm_challenges.h"
#include "modes/scalable/scalable_level_script.h"
#include "text/localization.h"
#include "text/text_table.h"
#include "ui/interface_test.h"
#include "ui/perk_icon.h"
#include "ui/ui_bar_controller.h"
#include "ui/ui_rewards_popup.h"

using testing::ElementsAre;

namespace {

class HudTest : public InterfaceTest {
protected:
    // The part must exist and carry an image itself, since both are dereferenced unchecked.
    static Image& ImageOf(std::string_view path) { return *Part(path)->GetComponent<Image>(); }

    /// The left edges of the group's images whose material has this path.
    static std::vector<float> EdgesOf(std::string_view group, std::string_view material) {
        // The edges come in the order of the child components, not sorted, so the expected lists
        // also fix the order of the images.
        std::vector<float> edges;
        for (const Ref<Image>& image : Part(group)->GetComponentsInChildren<Image>()) {
            if (image->material.Path() == material) edges.push_back(image->Transform().CanvasBounds().min.x);
        }
        return edges;
    }
};

TEST_F(HudTest, ShowsOnlyWhoPlaysAndHidesBehindTheLetterbox) {
    Enter();
    EXPECT_TRUE(Shown("Player1UI"));
    EXPECT_FALSE(Shown("Player2UI"));
    LevelSettings::BeginScript();
    RunSteps(2);
    EXPECT_FALSE(Shown("Player1UI"));
    LevelSettings::EndScript();
    RunSteps(1);
    EXPECT_TRUE(Shown("PlayerAvatar"));
}

TEST_F(HudTest, PipsFollowTheClassAndMirrorForPlayerTwo) {
    Record().SetClass(CharClass::Rogue);
    AddSecondPlayer(CharClass::Warrior);
    Enter();
    // The rogue's four pips stand 8 apart, the warrior's two stand 16 apart.
    EXPECT_THAT(EdgesOf("Player1UI", "ui/pip"), ElementsAre(42, 50, 58, 66));
    // Mirroring turns a left edge into a right edge, so the pip's width of 15 is taken off as
    // well: 512 - 42 - 15 = 455, then 439.
    EXPECT_THAT(EdgesOf("Player2UI", "ui/pip"), ElementsAre(512 - 42 - 15, 512 - 58 - 15));

    Hero().CurrentStamina = 1;
    Hero().StaminaTimer = 0.5f;
    // Redrawing at once keeps the stamina from changing between setting it and looking at it.
    Driver().RedrawForPlayer(0, &Hero());
    std::vector<float> fills;
    for (const auto& pip : Part("Player1UI")->GetComponentsInChildren<UIBarController>()) {
        // Only enabled images count. Of the rogue's four pips one is full, one is half full from
        // the timer, and the other two are hidden.
        if (pip->GetComponent<Image>()->Enabled()) fills.push_back(pip->Progress);
    }
    EXPECT_THAT(fills, ElementsAre(1, 0.5f));
}

TEST_F(HudTest, LifeBarsCountUnitsAndMakeRoomForShieldsAndBadge) {
    AddSecondPlayer(CharClass::Warrior);
    Enter();
    Hero(0).MaxLife = 350;
    Hero(0).ArmorPoints = 1;
    Hero(1).LifeMultiplicator = 3;
    // Both values are set together, so this hero's life is full.
    Hero(1).MaxLife = Hero(1).CurrentLife = 600;
    Hero(1).AddShield(400);
    RunSeconds(3);
    EXPECT_EQ(RectOf("Lifebar1").Size(), Vec2(51, 8));
    EXPECT_EQ(ImageOf("Lifebar1").material.GetVector("_Params").x, 4);
    EXPECT_EQ(ImageOf("Lifebar1").material.GetVector("_Params3"), Vec4(4, 3, 0, 0));
    EXPECT_FALSE(TextOf("Lifebar1/Multiplier").Enabled());

    EXPECT_EQ(TextOf("Lifebar2/Multiplier").text, "3");
    // This comes to -81, further left than the -42 at which the sum starts. The next check has the
    // shields begin exactly where the bar ends.
    EXPECT_EQ(RectOf("Lifebar2").AnchoredPosition().x, -42 - 2 * 17 - 5);
    EXPECT_EQ(RectOf("Lifebar2/Shields").CanvasBounds().min.x, RectOf("Lifebar2").CanvasBounds().max.x);
}

TEST_F(HudTest, StatusIconsFollowTheEffectsThatHaveOne) {
    AddSecondPlayer(CharClass::Archer);
    Enter();
    // Each entry holds the effect, the time left and the whole time. Blind has no icon, so the
    // three effects make two timers.
    Hero(1).characterEffects = {{CharacterEffect::FireArrows, 0.5f, 2},
                                {CharacterEffect::Blind, 9, 9},
                                {CharacterEffect::MagicArrows, 9, 9}};
    Driver().RedrawForPlayer(1, &Hero(1));
    EXPECT_THAT(EdgesOf("Player2UI", "ui/timer"), ElementsAre(512 - 55 - 13, 512 - 70 - 13));
    // A quarter of the time is left, 0.5 of 2, and the material holds the part that has passed: 1
    // - 0.25 = 0.75.
    EXPECT_EQ(ImageOf("status_fire_arrows").material.GetVector("_Params").x, 0.75f);
    RunSeconds(1);
    // The fire arrows have run out after 0.5 seconds, and the remaining icon moves up into the
    // first place.
    EXPECT_THAT(EdgesOf("Player2UI", "ui/timer"), ElementsAre(512 - 55 - 13));
    EXPECT_TRUE(Shown("status_magic_arrows"));
}

TEST_F(HudTest, StatusIconsAreRebuiltWhenAnyEffectComesGoesOrMoves) {
    Enter();
    // Tells whether the icons were made anew: the reference to the old one turns empty once its
    // object is destroyed. An icon for fire arrows must exist before each call, so every list
    // below contains that effect.
    const auto redrawn = [&](std::vector<CharacterEffect> effects) {
        const Ref<Image> before = Part("status_fire_arrows")->GetComponent<Image>();
        Hero().characterEffects.clear();
        for (const CharacterEffect effect : effects) Hero().characterEffects.push_back({effect, 9, 9});
        Driver().RedrawForPlayer(0, &Hero());
        // The old icon is examined only after a frame has passed.
        RunFrames(1);
        return !before;
    };
    Hero().characterEffects = {{CharacterEffect::FireArrows, 9, 9}};
    Driver().RedrawForPlayer(0, &Hero());
    using enum CharacterEffect;
    EXPECT_FALSE(redrawn({FireArrows}));
    EXPECT_TRUE(redrawn({FireArrows, Burning})) << "an effect without an icon joins";
    EXPECT_FALSE(redrawn({FireArrows, Burning}));
    // The effects are the same but their order differs, and that alone calls for new icons.
    EXPECT_TRUE(redrawn({Burning, FireArrows}));
    EXPECT_TRUE(redrawn({FireArrows}));
    // Burning takes up no place, so the icon of the fire arrows stands first throughout.
    EXPECT_THAT(EdgesOf("Player1UI", "ui/timer"), ElementsAre(55));
}

TEST_F(HudTest, HintsAndTipsNameEachPlayersKeysAndStayOnScreen) {
    AddSecondPlayer(CharClass::Rogue);
    GiveKeyboard(1);
    Enter();
    GUIDriver::ShowHint(LocMID::MM_Empty, "Press {Y}");
    // Player 0 still holds the pad, so the same hint names a different key for each player.
    EXPECT_EQ(TextOf("Hint1").text, "Press Y");
    EXPECT_EQ(TextOf("Hint2").text, "Press Space");
    EXPECT_EQ(TextOf("Hint2").PreferredHeight(), 13);
    GUIDriver::ShowHint(LocMID::MM_Empty, std::string(80, 'W'), {0, 7});
    EXPECT_EQ(RectOf("Hint1").Size().x, 215);

    GUIDriver::ShowPlayerTip(0, 0, LocMID::MM_Empty, std::string(70, 'o'));
    // The tip is moved left until its text ends at 500, which is 12 short of the canvas edge.
    EXPECT_EQ(RectOf("Tip1").AnchoredPosition().x + TextOf("Tip1").PreferredWidth(), 500);
}

// A level started straight into another language must not keep the tip it chose in the old one.
TEST_F(HudTest, TheLoadingTipFollowsALanguageChange) {
    Enter();
    const std::string english = "Cheat codes don't work on HARD difficulty!";
    GUIDriver::ShowLoading(true, english, LocMID::MM_UI_LoadingHint_03);
    EXPECT_EQ(TextOf("LoadingTip").text, english);

    Persistence::GetGameOptions().Language = ToInt(Localization::Lang::RU);
    Persistence::Instance->ApplyOptions();
    // `ShowLoading` is not called again, so the tip on screen has to be looked up anew by its id.
    EXPECT_EQ(TextOf("LoadingTip").text, *TextTable::Get().Russian(LocMID::MM_UI_LoadingHint_03));
    EXPECT_NE(TextOf("LoadingTip").text, english);
}

TEST_F(HudTest, TheGoArrowBlinksThriceAndReturnsToItsSide) {
    Enter();
    const Image& arrow = ImageOf("GoSprite");
    const Vec2 home = arrow.Transform().CanvasPosition();
    GUIDriver::BlinkGoSpriteReverse();
    // This call comes while the first is still running. It must neither add blinks to the three
    // nor move the arrow away from 3.
    GUIDriver::BlinkGoSprite();
    int blinks = 0;
    // The loop ends when the arrow has stayed off for a whole second.
    while (RunUntil([&] { return arrow.Enabled(); }, 1)) {
        ++blinks;
        EXPECT_EQ(arrow.Transform().CanvasPosition().x, 3);
        // An assertion is needed here: an arrow that stayed on would keep the loop going for ever.
        ASSERT_TRUE(RunUntil([&] { return !arrow.Enabled(); }, 1));
    }
    EXPECT_EQ(blinks, 3);
    EXPECT_EQ(arrow.Transform().CanvasPosition(), home);
}

TEST_F(HudTest, RewardsListOnlyTheCrystalsEarned) {
    Persistence::Instance->gameMode = GameMode::Challenges;
    Enter("{base: kits/yard, ScalableLevelScript: {}}");
    // The challenges are set on the running level before `Populate` builds the list.
    LevelScript::Instance.As<ScalableLevelScript>()->Challenges =
        CGMChallenges::NoHeal | CGMChallenges::NoSignatures | CGMChallenges::Untouchable;
    const Ref<UIRewardsPopup> popup = Find<UIRewardsPopup>("RewardsPopup");
    popup->Populate(LocMID::MM_Empty, "Done");
    GUIDriver::OpenCustomPopup(popup, 1);
    const auto texts = popup->Object().GetComponentsInChildren<Text>();
    // The lines below use indices up to 4, so a wrong count has to stop the test.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[3]->text + texts[4]->text, "21");
    EXPECT_EQ(texts[1]->Transform().AnchoredPosition().y - texts[4]->Transform().AnchoredPosition().y, 36);

    Press({MenuKey::Accept});
    RunSeconds(1.1f);
    // The first press came right after opening and is ignored; the popup is still there 1.1
    // seconds later, and only then does a press close it.
    EXPECT_TRUE(GUIDriver::IsPopupActive());
    Press({MenuKey::Accept});
    EXPECT_FALSE(GUIDriver::IsPopupActive());
}

TEST_F(HudTest, APerkIconReadsItsOwnPlayersPerks) {
    AddSecondPlayer(CharClass::Archer);
    const Ref<PerkIcon> icon = World::Instantiate(Template("ui/perk_icon"))->GetComponent<PerkIcon>();
    icon->perk = Perks::Gar_FalconBlindAttack;
    icon->PlayerID = 1;
    // Player 0 owns the perk from the start. If the icon read that record, its first state would
    // already be Taken.
    Record(0).AddPerk(icon->perk);
    std::vector<PerkIconState> states;
    for (const Perks perk : {Perks::Gar_FalconAttack, Perks::Gar_FalconHeal, icon->perk}) {
        // The perks add up over the rounds. With the first alone the icon's perk is Inactive, with
        // the second it becomes Active, and once player 1 owns it, it is Taken.
        Record(1).AddPerk(perk);
        icon->Refresh();
        states.push_back(icon->state);
    }
    EXPECT_THAT(states, ElementsAre(PerkIconState::Inactive, PerkIconState::Active, PerkIconState::Taken));
}

}  // namespace
