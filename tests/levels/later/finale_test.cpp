/*
 * Tests the last level stage by stage, each test jumping to its own stage by calling the level
 * script's event methods directly. Begin loads the scene and has to run first, because the other
 * steps reach the script and the heroes through it; ToTheBattleForm then shortens the way to the
 * last stage. After that a test steps the world until a condition holds and compares positions,
 * life, captions and the save record. The script flag links the stages: some tests raise it by
 * hand before an event, and its falling again marks the moment when play returns to the heroes.
 */
#include "ai/ai_controller.h"
#include "ai/bosses/special_vererud_arch_battle.h"
#include "characters/char_status.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/ui/text.h"
#include "levels/later/ls_zeru02.h"
#include "players/keys.h"
#include "support/scene_visit_test.h"
#include "text/loc_mid.h"
#include "text/voiced_lines.h"
#include "ui/gui_driver.h"

namespace {

// Compared with the evtCallback of the dialogue's options, which come in this order: the first is
// selected when the dialogue opens, the second is one Down away.
constexpr int HOW_TO_DEFEAT_HIM = 90003;
constexpr int CAN_YOU_HELP = 90004;

// The result of Find is dereferenced unchecked, so the line has to have a voiced entry.
std::string English(LocMID line) {
    return VoicedLines::Find(line)->en;
}

class FinaleTest : public SceneVisitTest<LS_Zeru02> {
protected:
    // The second player and the difficulty are set before Arrive, so that the scene already loads
    // with them. Level() is used only after the load.
    void Begin(int players = 1, int difficulty = 1) {
        if (players == 2) AddSecondPlayer(CharClass::Mage);
        Record().difficulty = difficulty;
        Arrive("Zeru02");
        Level().UpdatePC();
    }

    /// In the game's own seconds, which run faster than real ones at its speed.
    void RunGameSeconds(float seconds) { RunSeconds(seconds / Clock::Scale()); }

    static std::string Caption() { return World::Find("Captions")->GetComponent<Text>()->text; }

    /// The captions shown, each once, while running until the condition holds.
    std::vector<std::string> HearUntil(const std::function<bool()>& done, float seconds) {
        std::vector<std::string> heard;
        // The captions are collected inside the condition, which is evaluated over and over while
        // the world runs. A line that came and went between two evaluations would be missed.
        const bool reached = RunUntil(
            [&] {
                const std::string line = Caption();
                // Only a change is recorded: the captions A, A, empty, B, A give A, B, A. Since
                // empty ones are skipped, a line spoken twice in a row counts once even with a
                // pause in between.
                if (!line.empty() && (heard.empty() || heard.back() != line)) heard.push_back(line);
                // Asked after the caption is noted, so a line still showing when the condition
                // comes true is part of the result.
                return done();
            },
            seconds);
        // An ASSERT cannot stand in a function that returns a value. After a timeout the lines
        // heard so far are still returned, and the caller's comparison shows how far the scene
        // got.
        EXPECT_TRUE(reached);
        return heard;
    }

    /// From the crystals' breaking straight to his battle form, as the stages leave him.
    void ToTheBattleForm() {
        LevelSettings::BeginScript(true);
        Level().Event27();
        RunFrames(2);
        // A failing ASSERT leaves only this helper, and the calling test goes on behind it.
        ASSERT_TRUE(Level().Mage()->GetComponent<Special_VererudArchBattle>());
        ASSERT_FALSE(LevelSettings::IsScriptActive());
    }

    // Reckoned from the full life and not from what is left, so the blow is large enough whatever
    // the fighter has lost before.
    static void Kill(CharController& fighter) { fighter.DoDmg(fighter.MaxLife * 10); }
};

// Player 2 starts far behind, and the mage does not begin until he too has arrived.
TEST_F(FinaleTest, TheMageWaitsForBothHeroesAndSealsEachInACrystalBelowTheFloor) {
    Begin(2);
    Hero(0).Object().SetLocalPosition({1, Position(0).y, 0});
    Hero(1).Object().SetLocalPosition({-12, Position(1).y, -2.5f});
    Level().EndEvent();
    EXPECT_FALSE(Level().endCollider->ActiveSelf());
    ASSERT_TRUE(RunUntil([] { return std::abs(Position(0).x - LS_Zeru02::PLAYER1_PLACE.x) < 0.3f; }, 10));
    // If the mage waited for player 1 alone, the dialogue would have time to begin in this half
    // second.
    RunSeconds(0.5f);
    EXPECT_FALSE(Level().IsDialoguePending()) << "player 2 is still on his way";

    ASSERT_TRUE(RunUntil([] { return Level().IsDialoguePending(); }, 15));
    for (int player : {0, 1}) {
        const Vec3 place = player == 0 ? LS_Zeru02::PLAYER1_PLACE : LS_Zeru02::PLAYER2_PLACE;
        EXPECT_NEAR(Position(player).x, place.x, 0.25f) << player;
        EXPECT_NEAR(Position(player).z, place.z, 0.35f) << player;
        EXPECT_TRUE(Hero(player).TurnedRight) << player;
    }
    ASSERT_TRUE(RunUntil([] { return !Caption().empty(); }, 1));
    EXPECT_EQ(Caption(), English(LocMID::MM_ZERU_100));

    // A hero standing higher up is sealed from the same depth.
    Hero(0).Object().SetLocalPosition(Position(0) + Vec3(0, 1.5f, 0));
    const bool sealed = RunUntil([] { return Level().Crystals().size() == 2; }, 90);
    ASSERT_TRUE(sealed) << Level().Crystals().size();
    for (int player : {0, 1}) {
        // The list is indexed by player. Height is a constant of the level, while x and z follow
        // the hero.
        const Vec3 crystal = Level().Crystals()[player]->LocalPosition();
        EXPECT_FLOAT_EQ(crystal.y, LS_Zeru02::CRYSTAL_HEIGHT) << player;
        EXPECT_NEAR(crystal.x, Position(player).x, 0.05f) << player;
        EXPECT_NEAR(crystal.z, Position(player).z, 0.05f) << player;
    }
    EXPECT_TRUE(LevelSettings::IsScriptActive());
}

// The parameter is the callback number of the answer to pick, so the test runs once for each
// answer.
class FinaleAnswerTest : public FinaleTest, public testing::WithParamInterface<int> {};

TEST_P(FinaleAnswerTest, EitherAnswerLeadsToTheSpiritsOfferAndAskingHowToWinAddsALine) {
    const std::vector<std::string> offer = {
        English(LocMID::MM_ZERU_ANC_007), English(LocMID::MM_ZERU_ANC_008), English(LocMID::MM_ZERU_ANC_009),
        English(LocMID::MM_ZERU_ANC_010), English(LocMID::MM_ZERU_ANC_011)};
    {
        const int answer = GetParam();
        Begin();
        LevelSettings::BeginScript(true);
        Level().Event90002();
        RunFrames(2);
        ASSERT_TRUE(GUIDriver::IsDialogueActive());
        std::vector<int> choices;
        for (const DialogueOptionData& option : GUIDriver::Instance->DialogueOptions())
            choices.push_back(option.evtCallback);
        ASSERT_EQ(choices, (std::vector{HOW_TO_DEFEAT_HIM, CAN_YOU_HELP}));
        RunSeconds(0.5f);
        if (answer == CAN_YOU_HELP) GUIDriver::UserInputStatic(0, MenuKey::Down);
        // Without frames in between, Down and Accept would fall into the same frame, and the
        // selection might not have moved yet.
        RunFrames(2);
        GUIDriver::UserInputStatic(0, MenuKey::Accept);

        std::vector<std::string> expected = offer;
        if (answer == HOW_TO_DEFEAT_HIM) expected.insert(expected.begin(), English(LocMID::MM_ZERU_ANC_006));
        // The crystals turn green a second after the spirit's last line.
        EXPECT_EQ(HearUntil([] { return !Level().IsDialoguePending(); }, 60), expected) << answer;
        EXPECT_FALSE(GUIDriver::IsDialogueActive());
    }
}
INSTANTIATE_TEST_SUITE_P(Finale, FinaleAnswerTest, testing::Values(HOW_TO_DEFEAT_HIM, CAN_YOU_HELP));

// The crackle goes on while he meditates; the long bolt comes once, and the fire after it.
TEST_F(FinaleTest, TheBigLightningIsDrawnOnceAndTheFireLitThreeSecondsLater) {
    Begin();
    Level().Event9();
    // The checks bracket both moments, counted from Event9: no bolt at 1.9 game seconds but one at
    // 2.1, no fire at 4.9 but fire at 5.1. So the bolt falls at about 2 and the fire at about 5.
    RunGameSeconds(1.9f);
    EXPECT_FALSE(Level().BigLightning());
    RunGameSeconds(0.2f);
    // The object itself is kept, so that the last check can tell the same bolt from a new one
    // drawn in its place.
    const Ref<GameObject> bolt = Level().BigLightning();
    ASSERT_TRUE(bolt);
    RunGameSeconds(2.8f);
    EXPECT_FALSE(Level().firePS->ActiveSelf());
    RunGameSeconds(0.2f);
    EXPECT_TRUE(Level().firePS->ActiveSelf());
    RunSeconds(10);
    EXPECT_EQ(Level().BigLightning(), bolt);
    EXPECT_TRUE(Level().IsLightningCycleOn());
}

// Whoever touches it, the one standing furthest right pays; player 2 when they stand level.
TEST_F(FinaleTest, TheBarrierThrowsBackTheRightmostHero) {
    Begin(2);
    struct Case {
        float x0, x1;
        int victim;
    };
    // The victim is a player index: 4 is further right than 2, so index 1 pays; 5 is further than
    // 3, so index 0 pays; at 3 and 3 it is index 1 again.
    for (const Case& c : {Case{2, 4, 1}, Case{5, 3, 0}, Case{3, 3, 1}}) {
        for (int player : {0, 1}) {
            // The case before has left one hero hurt and thrown down. Both start whole and without
            // a status, or the life and status checks would see the last blow.
            Hero(player).CantBeHurt = false;
            Hero(player).CurrentLife = Hero(player).MaxLife;
            Hero(player).SetStatus(CharStatus::None, true);
        }
        Hero(0).Object().SetLocalPosition({c.x0, Position(0).y, 0});
        Hero(1).Object().SetLocalPosition({c.x1, Position(1).y, 2});
        RunFrames(2);
        // Called directly and without naming a hero, so only where the two stand can decide who
        // pays.
        Level().OnEnteredBarrier();
        for (int player : {0, 1}) {
            const bool hit = player == c.victim;
            EXPECT_EQ(Hero(player).CurrentLife, Hero(player).MaxLife - (hit ? LS_Zeru02::BARRIER_DAMAGE : 0))
                << c.x0 << " " << c.x1 << " " << player;
            EXPECT_EQ(Hero(player).GetStatus() == CharStatus::HurtFall, hit) << c.x0 << " " << c.x1;
        }
        RunSeconds(3);
    }
}

TEST_F(FinaleTest, WalkingIntoTheBarrierThrowsTheLoneHeroBack) {
    Begin();
    Hero().CantBeHurt = false;
    Hero().Object().SetLocalPosition({6, Position().y, 1});
    RunFrames(2);
    Level().barrier->SetActive(true);
    const int life = Hero().CurrentLife;
    pad.Press(PadElement::DPadRight);
    ASSERT_TRUE(RunUntil([&] { return Hero().CurrentLife < life; }, 10));
    // Let go at once, as a hero who kept walking right would meet the barrier again and lose life
    // twice.
    pad.ReleaseAll();
    EXPECT_EQ(Hero().CurrentLife, life - LS_Zeru02::BARRIER_DAMAGE);
    RunGameSeconds(1.5f);
    EXPECT_LT(Position().x, Level().barrier->LocalPosition().x - 2);
}

// They rise with the barrier stage, and stay up once the column has struck.
TEST_F(FinaleTest, TheRootsRiseAndTurnToTheirFinalPoseAndStayThere) {
    Begin();
    // Read before the event, which sets the roots moving; the halfway height below is reckoned
    // from it.
    const float start = Level().roots->LocalPosition().y;
    Level().Event16001();
    RunGameSeconds(4.2f);
    EXPECT_FALSE(LevelSettings::IsScriptActive());
    EXPECT_TRUE(Level().roots->ActiveSelf());
    EXPECT_TRUE(Level().barrier->ActiveSelf());
    RunGameSeconds(Level().rootsElevateTime / 2);
    // The rise is even in time, so after half of it the roots are midway: from -4 to 0, for
    // example, they would be at -2. The tolerance covers the time that has passed since the rise
    // began.
    EXPECT_NEAR(Level().roots->LocalPosition().y, (start + Level().rootsFinalY) / 2, 0.1f);

    // About half the rise is left, so a whole rise time is ample. The scene that begins at its end
    // takes the barrier away.
    ASSERT_TRUE(RunUntil([] { return LevelSettings::IsScriptActive(); }, Level().rootsElevateTime));
    EXPECT_FALSE(Level().barrier->ActiveSelf());
    RunSeconds(5);
    EXPECT_NEAR(Level().roots->LocalPosition().y, Level().rootsFinalY, 0.001f);
    // The angle is read back one full turn lower than the field gives it, which is the same pose:
    // 270 would come back as -90.
    EXPECT_NEAR(EulerAnglesOf(Level().roots->LocalRotation()).y, Level().rootsFinalRotY - 360, 0.1f);
}

// A straggler of the road keeps the stage going as long as its own wave.
TEST_F(FinaleTest, TheShieldHoldsWhileAnyRegisteredEnemyLivesAndThenHeTakesUpHisSword) {
    Begin();
    const Ref<GameObject> straggler =
        World::Instantiate(Template("enemies/footman"), {-8, 1.2f, 0}, Quat(), LevelSettings::SPT());
    // Registering makes the level count him together with the stage's own wave.
    LevelSettings::RegisterSpawnedCharacter(straggler->GetComponent<CharController>());
    // Kept across the change of form: it turns false once its object is gone, which shows below
    // that the floating mage was replaced by another character.
    const Ref<CharController> floating = Level().Mage();
    LevelSettings::BeginScript(true);
    Level().Event22();
    RunSeconds(4.2f);
    EXPECT_TRUE(Level().IsShieldStageOn());
    EXPECT_FALSE(LevelSettings::IsScriptActive());
    // More than the straggler alone, so the wave has come. Otherwise the loop below would kill
    // nobody and prove nothing.
    EXPECT_GT(LevelSettings::NumAlive(), 1);

    for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) {
        if (enemy != straggler->GetComponent<CharController>()) Kill(*enemy);
    }
    RunSeconds(1);
    EXPECT_TRUE(Level().IsShieldStageOn());
    Kill(*straggler->GetComponent<CharController>());
    RunSteps(2);
    EXPECT_FALSE(Level().IsShieldStageOn());
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 10));
    EXPECT_FALSE(floating);
    ASSERT_TRUE(Level().Mage());
    EXPECT_TRUE(Level().Mage()->GetComponent<Special_VererudArchBattle>());
    EXPECT_FALSE(Level().Mage()->TurnedRight);
}

class FinaleDifficultyTest : public FinaleTest, public testing::WithParamInterface<int> {};

// On hard the duplicates keep the template's life.
TEST_P(FinaleDifficultyTest, HeSplitsOnceHeHasLostALifeUnitAndHisDuplicatesLifeFollowsTheDifficulty) {
    {
        const int difficulty = GetParam();
        Begin(2, difficulty);
        ToTheBattleForm();
        CharController& mage = *Level().Mage();
        // With a life unit of 100, say, he loses 50 here and 51 further down. Half a unit must not
        // start the split, but 101 in all, just over a whole unit, must.
        mage.DoDmg(G::LIFE_MULT / 2);
        RunSeconds(0.5f);
        EXPECT_FALSE(LevelSettings::IsScriptActive());
        mage.DoDmg(G::LIFE_MULT / 2 + 1);
        ASSERT_TRUE(RunUntil([] { return !Level().Duplicates().empty(); }, 15)) << difficulty;
        EXPECT_NEAR(mage.Object().LocalPosition().x, Level().duplicateTarget.x, 0.3f);
        EXPECT_NEAR(mage.Object().LocalPosition().z, Level().duplicateTarget.z, 0.4f);
        ASSERT_EQ(Level().Duplicates().size(), 2u);
        const int expected = difficulty == 0 ? 100 : difficulty == 1 ? 200 : 300;
        for (const Ref<CharController>& duplicate : Level().Duplicates()) {
            EXPECT_EQ(duplicate->MaxLife, expected) << difficulty;
            EXPECT_EQ(duplicate->CurrentLife, expected) << difficulty;
        }
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 3));
        // Another whole unit lost would split him again if the script looked only at the amount.
        mage.DoDmg(G::LIFE_MULT);
        RunSeconds(5);
        EXPECT_EQ(Level().Duplicates().size(), 2u) << "he splits once";
    }
}
INSTANTIATE_TEST_SUITE_P(Finale, FinaleDifficultyTest, testing::Values(0, 1, 2));

TEST_F(FinaleTest, HisDeathTakesHisDuplicatesAndHisLastWordsEndTheStory) {
    Begin();
    ToTheBattleForm();
    Level().Mage()->DoDmg(G::LIFE_MULT + 1);
    ASSERT_TRUE(RunUntil([] { return !Level().Duplicates().empty(); }, 15));
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 3));
    const float progress = Record().gameDonePercentage;

    Kill(*Level().Mage());
    ASSERT_TRUE(RunUntil(LevelSettings::IsScriptActive, 3));
    for (const Ref<CharController>& duplicate : Level().Duplicates()) EXPECT_TRUE(duplicate->IsDead());
    const std::vector<std::string> heard = HearUntil(LevelSettings::IsFinishing, 60);
    // The lines are spoken in this order, with 113 before 112, and the comparison is strict about
    // it.
    EXPECT_EQ(heard, (std::vector{English(LocMID::MM_ZERU_110), English(LocMID::MM_ZERU_111),
                                  English(LocMID::MM_ZERU_113), English(LocMID::MM_ZERU_112)}));
    EXPECT_EQ(Record().gameDonePercentage, progress + 1);
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "EndingCutscene");
}

}  // namespace
