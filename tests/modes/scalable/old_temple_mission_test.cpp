#include "ai/ai_controller.h"
#include "ai/bosses/apparition.h"
#include "camera_fx/fx_lightning_effect.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/script_controller.h"
#include "core/objects/waypoint.h"
#include "engine/animation/animator.h"
#include "modes/scalable/ls_ruins01_scalable.h"
#include "support/mission_test.h"

namespace {

using Temple = LS_Ruins01Scalable;

/// The escort to the Old Temple, for one hero or two.
class OldTempleTest : public MissionTest<LS_Ruins01Scalable> {
protected:
    void Begin(int players = 1) {
        if (players == 2) AddSecondPlayer(CharClass::Mage);
        Arrive("LevelRuins01Scalable");
    }

    static CharController& Weaver() { return *Mission().weaverCC; }
    static bool WeaverIs(std::string_view state) {
        return Weaver().Object().FindDescendant("Model")->GetComponent<Animator>()->CurrentState() ==
               Name(state);
    }

    static bool WeaverIsPuppet() { return Mission().weaverSC->Enabled() && !Mission().weaverAI->Enabled(); }

    /// Until the Weaver rests after the duel.
    void PastTheDuel() {
        ASSERT_TRUE(RunUntil([] { return Mission().weaverField->ActiveSelf(); }, 40));
    }

    /// Straight to the inner ward with the way behind cleared, until the Weaver has raised his shield there.
    void ReachTheStorm() {
        PastTheDuel();
        Mission().MoveToWPLayer(ScalableLevelScript::MAIN_LAYER, {42, 1.2f, 0});
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
        Play("+right");
        ASSERT_TRUE(RunUntil([] { return Mission().savedWP != nullptr; }, 5));
        Play("-right");
        ASSERT_TRUE(RunUntil([] { return WeaverIs("WeaverShield"); }, 10));
    }

    /// Through the confrontation at the keep, until the column stands and the heroes are free.
    void ReachTheColumn() {
        PastTheDuel();
        Mission().MoveToWPLayer(ScalableLevelScript::MAIN_LAYER, {92, 1.2f, 0});
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
        RunSeconds(0.5f);
        KnockOutAll();

        Mission().EndCinematicEvent();
        ASSERT_TRUE(RunUntil([] { return Mission().finalColumnTimer > 0; }, 40));
        ASSERT_FALSE(LevelSettings::IsScriptActive());
    }

    static int Life(int player) { return Hero(player).CurrentLife + Hero(player).CurrentMagicLife; }
};

TEST_F(OldTempleTest, TheOpeningDuelShieldsTheWeaverThenLeavesHimRestingAndAPuppet) {
    Begin();
    ASSERT_TRUE(LevelSettings::IsScriptActive());
    // The mage lands at his mark before he strikes.
    const float mark = Mission().tpMarkEntry->LocalPosition().x;
    ASSERT_TRUE(RunUntil(
        [mark] { return std::abs(Mission().zuzodiSC->Object().LocalPosition().x - mark) < 0.5f; }, 10));
    ASSERT_TRUE(RunUntil([] { return WeaverIs("WeaverShield"); }, 10));
    ASSERT_TRUE(RunUntil([] { return Mission().firstspawned != nullptr; }, 5)) << "the bolt on his shield";
    EXPECT_TRUE(Mission().secondspawned) << "and its branch";
    ASSERT_TRUE(RunUntil([] { return WeaverIs("WeaverShieldStop"); }, 3));
    ASSERT_TRUE(RunUntil([] { return !Mission().zuzodiSC->Object().ActiveSelf(); }, 20)) << "the mage goes";
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 15))
        << "once the Weaver has spoken";
    RunSteps(2);
    EXPECT_TRUE(WeaverIs("WeaverRest"));
    // Script mode's end handed every puppet to its brain, but not him.
    EXPECT_TRUE(WeaverIsPuppet());
    EXPECT_EQ(LifeLost(Hero()), 0) << "neither spell was aimed at the hero";
    // Nobody can fell him: the mission has no way on without him.
    const int life = Weaver().CurrentLife;
    Strike(&Hero(), Weaver(), AttackId::Strike4);
    EXPECT_EQ(Weaver().CurrentLife, life);
    EXPECT_FALSE(Mission().weaverField->ActiveSelf());
    RunSeconds(1.1f);
    EXPECT_TRUE(Mission().weaverField->ActiveSelf());
}

// Each bolt strikes the first hero, by his number, who stands outside the dome; with nobody outside it falls
// on the dome. The heroes stand where they are as the dome rises round them.
struct StormCase {
    int players;
    std::vector<bool> inside;
    std::vector<int> strikes;
};

class OldTempleStormTest : public OldTempleTest, public testing::WithParamInterface<StormCase> {};

TEST_P(OldTempleStormTest, EachBoltStrikesTheFirstHeroOutsideTheDome) {
    const StormCase& c = GetParam();
    Begin(c.players);
    ReachTheStorm();
    // The dome rises about the Weaver, a second and a half after his shield.
    const float dome = Weaver().Object().LocalPosition().x;
    for (int player = 0; player < c.players; ++player) {
        const float x = c.inside[player] ? dome + 1.2f - player : dome + 7 + player;
        Hero(player).Object().SetLocalPosition({x, 1.2f, 0.3f * player});
    }
    std::vector<int> struck(c.players, 0);
    std::vector<int> before;
    for (int player = 0; player < c.players; ++player) before.push_back(Life(player));
    ASSERT_TRUE(RunUntil(
        [&] {
            for (int player = 0; player < c.players; ++player) {
                if (Life(player) < before[player]) ++struck[player];
                // Whole again at once, where he stood, for the next bolt.
                Hero(player).CurrentLife = Hero(player).MaxLife;
                before[player] = Life(player);
            }
            return Mission().lightningSeqCount == Temple::STORM_BOLTS && !Mission().lightningSeq;
        },
        15));
    EXPECT_EQ(struck, c.strikes);
    EXPECT_TRUE(Mission().savedWP->ScriptBlocked) << "the camera waits until the dome falls";
    RunSeconds(2.6f);
    EXPECT_FALSE(Mission().savedWP->ScriptBlocked);
    EXPECT_FALSE(Mission().weaverBigDome->ActiveSelf());
    EXPECT_FALSE(Mission().inTheDomeA[0] || Mission().inTheDomeA[1]);
    EXPECT_TRUE(WeaverIsPuppet());
}

INSTANTIATE_TEST_SUITE_P(Storm, OldTempleStormTest,
                         testing::Values(StormCase{1, {false}, {3}}, StormCase{1, {true}, {0}},
                                         StormCase{2, {true, true}, {0, 0}},
                                         StormCase{2, {false, false}, {3, 0}},
                                         StormCase{2, {true, false}, {0, 3}}),
                         [](const auto& info) {
                             std::string name = info.param.players == 1 ? "Alone" : "Pair";
                             for (const bool in : info.param.inside) name += in ? "Inside" : "Outside";
                             return name;
                         });

TEST_F(OldTempleTest, AHeroWhoRunsIntoTheDomeAfterABoltIsSafeFromTheNext) {
    Begin();
    ReachTheStorm();
    Hero().CantBeAttacked = false;
    ASSERT_TRUE(RunUntil([] { return Mission().lightningSeq; }, 3));
    const float dome = Mission().weaverBigDome->LocalPosition().x;
    Hero().Object().SetLocalPosition({dome + 8, 1.2f, 0});
    const int life = Life(0);
    ASSERT_TRUE(RunUntil([] { return Mission().lightningSeqCount == 1; }, 3));
    RunSteps(1);
    EXPECT_LT(Life(0), life);
    Hero().Object().SetLocalPosition({dome + 1, 1.2f, 0});
    RunSteps(3);
    EXPECT_TRUE(Mission().inTheDomeA[0]);
    const int struck = Life(0);
    ASSERT_TRUE(RunUntil([] { return Mission().lightningSeqCount == 3; }, 6));
    RunSteps(1);
    EXPECT_EQ(Life(0), struck);
}

// Both times they face the mage at the keep, the second hero stands a step behind the first and nearer us.
TEST_F(OldTempleTest, AtTheKeepTheSecondHeroStandsBehindTheFirstOnTheNearSide) {
    Begin(2);
    PastTheDuel();
    Mission().MoveToWPLayer(ScalableLevelScript::MAIN_LAYER, {92, 1.2f, 0});
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
    RunSeconds(0.5f);
    KnockOutAll();

    Mission().EndCinematicEvent();
    RunSeconds(3.4f);
    const Vec3 mark = Mission().tpMark2->LocalPosition();
    const Vec3 first = Hero(0).Object().LocalPosition();
    const Vec3 second = Hero(1).Object().LocalPosition();
    EXPECT_NEAR(first.x, mark.x - 6, 0.3f);
    EXPECT_NEAR(second.x, mark.x - 7, 0.3f);
    EXPECT_NEAR(first.z, mark.z, 0.3f);
    EXPECT_NEAR(second.z, mark.z - 1, 0.3f);

    ASSERT_TRUE(RunUntil([] { return Mission().finalColumnTimer > 0; }, 40));
    EXPECT_NEAR(Hero(1).Object().LocalPosition().z, mark.z - 1, 0.3f);
}

// The keep's tripwire is crossed by each hero, and again by any who goes back over it: the confrontation is
// begun once, and a second crossing neither takes the heroes' control again nor starts the column afresh.
TEST_F(OldTempleTest, TheKeepIsFacedOnceHoweverOftenItsTripwireIsCrossed) {
    Begin(2);
    ReachTheColumn();
    const Ref<FXLightningEffect> channel = Mission().finalLightningSpawned;
    const float left = Mission().finalColumnTimer;
    Mission().EndCinematicEvent();
    RunSeconds(4.5f);  // past the moment the mage would come again
    EXPECT_FALSE(LevelSettings::IsScriptActive());
    EXPECT_EQ(Mission().finalLightningSpawned, channel);
    EXPECT_LT(Mission().finalColumnTimer, left);
}

class OldTempleFinalTest : public OldTempleTest, public testing::WithParamInterface<int> {};

TEST_P(OldTempleFinalTest, TheMageIsUnhurtWhileTheColumnStandsAndTheWeaverCastsUntilHeDies) {
    Begin(GetParam());
    ReachTheColumn();
    const Ref<CharController> mage = Mission().FinalMage();
    ASSERT_TRUE(mage->Object().ActiveInHierarchy());
    EXPECT_TRUE(WeaverIsPuppet());
    EXPECT_EQ(Weaver().Object().LocalPosition().z, Temple::CHANNEL_DEPTH);
    const Ref<FXLightningEffect> channel = Mission().finalLightningSpawned;
    ASSERT_TRUE(channel);
    EXPECT_EQ(std::ranges::count_if(World::FindComponents<FXLightningEffect>(),
                                    [](const auto& bolt) { return bolt->lifetime > Temple::COLUMN_SECONDS; }),
              1)
        << "one channel, however many heroes came";
    for (const Ref<GameObject>& phantom : Mission().finalEnemeies) {
        EXPECT_TRUE(phantom->ActiveSelf());
        EXPECT_TRUE(phantom->GetComponent<AIController>()->Enabled()) << "the phantoms fight on their own";
    }

    // A minute of the column: no blow tells on the mage. The heroes stand idle meanwhile, unhurt.
    for (const Ref<CharController>& hero : StoryScript::Players()) hero->CantBeHurt = true;
    ASSERT_TRUE(RunUntil([] { return Mission().finalColumnTimer < 1; }, Temple::COLUMN_SECONDS));
    const int life = mage->CurrentLife;
    Strike(&Hero(), *mage, AttackId::Strike4);
    EXPECT_EQ(mage->CurrentLife, life);
    EXPECT_TRUE(mage->OverrideShields);

    ASSERT_TRUE(RunUntil([] { return Mission().weaverFinalActive; }, 6));
    EXPECT_FALSE(mage->CantBeHurt);
    EXPECT_FALSE(mage->OverrideShields);
    EXPECT_EQ(Weaver().CalculatedLevel, 30);
    for (const Ref<GameObject>& phantom : Mission().finalEnemeies) {
        EXPECT_FALSE(phantom->GetComponent<AIController>()->Enabled()) << "they fade, and fight no more";
        EXPECT_TRUE(phantom->ActiveSelf());
    }
    RunSeconds(1.6f);
    for (const Ref<GameObject>& phantom : Mission().finalEnemeies) EXPECT_FALSE(phantom->ActiveSelf());

    // The Weaver's spell comes every 8 to 10 seconds.
    std::vector<float> casts;
    float clock = 0;
    bool casting = WeaverIs("Strike2");
    while (clock < 30) {
        RunSteps(1);
        clock += Clock::STEP;
        if (WeaverIs("Strike2") && !casting) casts.push_back(clock);
        casting = WeaverIs("Strike2");
    }
    ASSERT_GE(casts.size(), 3u);
    for (size_t i = 1; i < casts.size(); ++i) {
        EXPECT_GE(casts[i] - casts[i - 1], Temple::WEAVER_CAST_SHORTEST - 0.05f);
        EXPECT_LE(casts[i] - casts[i - 1], Temple::WEAVER_CAST_LONGEST + 0.05f);
    }

    const int coins = Record().coins;
    StoryScript::KnockOut(mage, &Hero());
    ASSERT_TRUE(RunUntil([] { return !Mission().weaverFinalActive; }, 5))
        << "he casts no more once the mage is dead";
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    // The reward waits for his praise.
    ASSERT_TRUE(RunUntil([] { return Mission().IsDialoguePending(); }, 5));
    EXPECT_FALSE(GUIDriver::IsPopupActive());
    ASSERT_TRUE(RunUntil([] { return !Mission().IsDialoguePending(); }, 15));
    AcceptRewards();
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
    // Once only, though the praise's end came again.
    Mission().Event54();
    RunSeconds(0.5f);
    EXPECT_EQ(Record().coins, coins + ScalableLevelScript::MISSION_COINS * GetParam());
}

INSTANTIATE_TEST_SUITE_P(Heroes, OldTempleFinalTest, testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Alone" : "InAPair"; });

}  // namespace
