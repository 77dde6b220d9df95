#include "ai/brain_test.h"

#include "ai/ai_game_manager.h"

namespace {

TEST_F(BrainTest, TheTwoNearestTakeASideEachAndTheThirdStandsOff) {
    EnterField();
    Hero().CantBeAttacked = true;
    const Ref<AIController> near = Spawn(3, 0), next = Spawn(5, 1), far = Spawn(8, -1);
    RunSeconds(12);
    EXPECT_NEAR(PlaceOf(near).x, 1.5, 0.25);
    EXPECT_NEAR(PlaceOf(next).x, -1.5, 0.25) << "it has gone round the hero";
    EXPECT_NEAR(PlaceOf(next).z, 0, 0.35);
    EXPECT_EQ(far->currentDirective, AIDirectives::None);
    EXPECT_GT(PlaceOf(far).x, 5);

    Hero().CantBeAttacked = false;
    EXPECT_TRUE(RunUntil(HeroIsHurt, 3));
}

TEST_F(BrainTest, ASpotInsideSceneryIsNotHandedOut) {
    EnterYard("children: [{base: markers/wall, at: [1.8, 0, 0], scale: [1, 4, 1]}]");
    Place(0);
    const Ref<AIController> brain = Spawn(5, 2);
    RunSteps(10);
    EXPECT_EQ(brain->currentDirective, AIDirectives::Closeup_Left);
}

TEST_F(BrainTest, WithNoRoomToGoRoundABrainRunsStraightPast) {
    const Ref<AIController> second = SecondInACorridor();
    RunSeconds(8);
    EXPECT_NEAR(PlaceOf(second).x, -1.5, 0.35);
}

// A blow begun on a run past, such as a shooter's kick, is dealt once; left asked for, it began again before
// it handed control back, and the fighter stood kicking where he was for good.
TEST_F(BrainTest, ABlowBegunOnARunPastIsDealtOnceAndTheRunGoesOn) {
    const Ref<AIController> second = SecondInACorridor();
    ASSERT_TRUE(RunUntil([&] { return second->currentSubDir == SubDirectives::RunTo; }, 8));
    second->cc()->InputStrike(AttackId::Strike4);
    RunSteps(2);
    ASSERT_TRUE(second->cc()->InState(
        {CharStates::AnimationHash_Strike4_prepare, CharStates::AnimationHash_Strike4}));
    EXPECT_TRUE(RunUntil([&] { return second->cc()->IsCanControl(); }, 3)) << "the blow ends";
    RunSeconds(6);
    EXPECT_NEAR(PlaceOf(second).x, -1.5, 0.35);
}

TEST_F(BrainTest, TheLastHandlersAnswerReplacesKeepsOrCancelsAStrike) {
    const std::pair<int, Name> cases[] = {{AttackId::Strike3, "Strike3_prepare"},
                                          {0, "Strike1_prepare"},
                                          {-50, "Strike1_prepare"},
                                          {-51, "Idle"}};
    for (const auto& [answer, state] : cases) {
        EnterField();
        const Ref<AIController> brain = Spawn(1.5f, 0);
        bool asked = false;
        brain->OnOrdinaryStrike.Add(nullptr, [](int, float, float) { return AttackId::Strike2; });
        brain->OnOrdinaryStrike.Add(nullptr, [&](int, float, float) { return asked = true, answer; });
        ASSERT_TRUE(RunUntil([&] { return asked; }));
        RunSteps(3);
        EXPECT_EQ(brain->cc()->GetCurrentAnimationHash().View(), state.View()) << answer;
    }
}

TEST_F(BrainTest, ANeutralWakesWhenHurtOnlyIfItMay) {
    EnterField();
    const Ref<AIController> touchy = Spawn(2, 0, "AIController: {IsFriendly: true}");
    const Ref<AIController> meek = Spawn(-2, 0, "AIController: {IsFriendly: true, AggroOnAttack: false}");
    RunSeconds(3);
    EXPECT_FALSE(AIGameManager::IsFighting() || HeroIsHurt());
    LevelSettings::SPT()->Broadcast("ParentCharacterIsHurt");
    EXPECT_TRUE(meek->IsFriendly && !touchy->IsFriendly);
    EXPECT_TRUE(RunUntil(HeroIsHurt));
}

TEST_F(BrainTest, ACompanionFightsEnemiesAndThenFollowsPlayerOne) {
    EnterField();
    Place(0, -1);
    const Ref<AIController> ally = Spawn(-6, 0, "AIController: {PlayerCompanion: true}");
    ally->cc()->Faction = FactionFlags::Ijmers;
    const Ref<AIController> foe = Spawn(-2, 0, "AIController: {enabled: false}");
    EXPECT_TRUE(RunUntil([&] { return foe->cc()->CurrentLife < foe->cc()->MaxLife; }));
    World::Destroy(&foe->Object());
    RunSeconds(5);
    EXPECT_TRUE(ally->IsFollowingPlayer);
    EXPECT_NEAR(PlaceOf(ally).z, 1.5, 0.4);
    EXPECT_FALSE(HeroIsHurt());
}

TEST_F(BrainTest, AJumpZoneGetsABrainOverAWall) {
    EnterYard(R"(
children:
  - {base: markers/wall, at: [4, 0, 0], scale: [0.4, 1, 8]}
  - {at: [5, 1, 0], layer: Triggers, BoxCollider: {Size: [1, 2, 8]}, AIVolume: {Jump: true}}
)");
    Place(0);
    const Ref<AIController> brain = Spawn(9, 0);
    EXPECT_TRUE(RunUntil([&] { return PlaceOf(brain).x < 3; }));
}

TEST_F(BrainTest, ABoxToThinkWithShowsForAMomentAndGoes) {
    EnterField();
    Spawn(5, 0);
    AIController::Visualize({2, 1, 0}, {0.5f, 1, 0.25f}, Quat());
    const Ref<GameObject> box = World::Find("debug_box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->LocalScale(), Vec3(1, 2, 0.5f));
    RunSeconds(0.5f);
    EXPECT_FALSE(box);
}

TEST_F(BrainTest, ASkilledEnemyBlocksFromBehindOnlyIfItCanAndThenRipostes) {
    for (const bool eyesInTheBack : {false, true}) {
        EnterField();
        const Ref<AIController> brain = Spawn(1.3f, 0,
                                              fmt::format(R"(
AIController: {{IsFriendly: true, AggroOnAttack: false}}
AdvancedAI: {{BlockAttacksFromBehind: {}, RiposteEnabled: true}}
children:
  - layer: Triggers
    SphereCollider: {{Trigger: true, Radius: 6}}
    TranslateCollisionToParent: {{receiver: "@.", sendExit: true, enterEventPFX: Awareness, exitEventPFX: Awareness}}
)",
                                                          eyesInTheBack));
        const Ref<CharController> guard = brain->cc();
        guard->CurrentWeapon = 0;
        RunSteps(20);
        guard->TurnedRight = true;
        pad.Tap(PadElement::A);
        EXPECT_EQ(RunUntil([&] { return guard->InState({"Riposte"}); }, 1.5f), eyesInTheBack);
        EXPECT_EQ(guard->CurrentLife == guard->MaxLife, eyesInTheBack);
    }
}

}  // namespace
