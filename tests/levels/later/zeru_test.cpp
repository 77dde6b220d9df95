/*
 * Plays the briefing camp and the assault that follows it, mostly by calling the levels' event
 * methods, and through menu keys or the pad where a player's input matters. The camp tests walk
 * through Zeveda's dialogue by event number: Answer waits for the menu, steps down to the option
 * and accepts it, so each call builds on the menu the previous one led to. The assault tests enter
 * once the background is loaded and go through the clashes, the enemy waves, the column's strikes
 * and the scripted walks. Blocks, living enemies and story progress are read from the live level.
 */
#include "ai/ai_controller.h"
#include "ai/special_die_if_offscreen.h"
#include "camera_fx/fx_lightning_effect.h"
#include "camera_fx/special_zeru_army_controller.h"
#include "characters/clip_overrides.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/waypoint.h"
#include "engine/animation/animator.h"
#include "levels/later/ls_zeru01.h"
#include "levels/later/ls_zeru_entrance.h"
#include "players/keys.h"
#include "support/scene_visit_test.h"
#include "ui/gui_driver.h"

namespace {

using Stage = LS_ZeruEntrance::Stage;
// Numbers that the menu options carry in evtCallback, not their positions in the menu: in the full
// menu READY is the second option.
constexpr int SITUATION = 0;
constexpr int READY = 55;
constexpr int GOODBYE = 100;

class ZeruEntranceTest : public SceneVisitTest<LS_ZeruEntrance> {
protected:
    void SetUp() override {
        SceneVisitTest::SetUp();
        Arrive("ZeruEntrance");
    }

    static std::vector<int> Choices() {
        // The order of the menu is kept, because Answer turns an option's position into key
        // presses.
        std::vector<int> events;
        for (const DialogueOptionData& option : GUIDriver::Instance->DialogueOptions())
            events.push_back(option.evtCallback);
        return events;
    }

    /// Waits for Zeveda to finish speaking and for the menu, and returns what it offers.
    std::vector<int> AwaitMenu() {
        // An EXPECT, since gtest's ASSERT macros can't be used in a function that returns a value.
        // After a time-out the failure is recorded and whatever options there are get returned.
        EXPECT_TRUE(RunUntil(GUIDriver::IsDialogueActive, 60));
        RunSeconds(0.5f);
        return Choices();
    }

    /// Moves down the menu to the answer, as a player does, and gives it.
    void Answer(int event) {
        const std::vector<int> choices = AwaitMenu();
        const auto at = std::ranges::find(choices, event);
        ASSERT_NE(at, choices.end()) << event;
        // The selection starts at the first option, so the position of the answer equals the
        // number of Down presses. READY in the menu {0, 55, 100} takes one Down and then Accept.
        // The frames after a key let the menu handle it before the next.
        for (auto step = choices.begin(); step != at; ++step) {
            GUIDriver::UserInputStatic(0, MenuKey::Down);
            RunFrames(2);
        }
        GUIDriver::UserInputStatic(0, MenuKey::Accept);
        RunFrames(2);
    }

    /// From the main menu through the whole briefing and back to it.
    void HearTheBriefing() {
        Answer(SITUATION);
        // Inside the briefing the menu offers a single option at a time: SITUATION leads to 1,
        // then 2, then 3, and the answer to 3 leads back to the main menu.
        for (const int only : {1, 2, 3}) {
            EXPECT_EQ(AwaitMenu(), std::vector{only});
            Answer(only);
        }
    }
};

TEST_F(ZeruEntranceTest, ReadinessIsOfferedOnlyOnceTheWholeBriefingIsHeard) {
    const auto teacherIdle = [] { return Level().teacherCC->myAnimator->ClipIn(ClipSlot::Idle); };
    Level().OnTeacherTalk();
    EXPECT_EQ(AwaitMenu(), (std::vector{SITUATION, GOODBYE}));
    EXPECT_EQ(teacherIdle(), Level().teacherTalk);
    // Leaving without the briefing takes the stage no further than Greeted, which is why the next
    // talk still doesn't offer READY.
    Answer(GOODBYE);
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 10));
    EXPECT_EQ(Level().GetStage(), Stage::Greeted);
    EXPECT_EQ(teacherIdle(), Level().teacherMap);

    // A second talk is greeted briefly and still holds nothing more.
    Level().OnTeacherTalk();
    EXPECT_EQ(AwaitMenu(), (std::vector{SITUATION, GOODBYE}));
    HearTheBriefing();
    // The stage has already changed when the last part is answered; the main menu, awaited on the
    // next line, comes up after that.
    EXPECT_EQ(Level().GetStage(), Stage::Briefed);
    EXPECT_EQ(AwaitMenu(), (std::vector{SITUATION, READY, GOODBYE}));

    // Asking again replays the chain and comes back with the same offer.
    HearTheBriefing();
    EXPECT_EQ(AwaitMenu(), (std::vector{SITUATION, READY, GOODBYE}));
    EXPECT_FALSE(LevelSettings::IsFinishing());
}

TEST_F(ZeruEntranceTest, ReadyTheWarriorsChargeAndTheAssaultFollows) {
    Level().OnTeacherTalk();
    HearTheBriefing();
    // Taken before the answer, since the answer is what sets the warriors running.
    std::vector<float> before;
    for (const Ref<ScriptController>& warrior : Level().warriors)
        before.push_back(warrior->Object().Position().x);
    Answer(READY);
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 15));
    // The level is already finishing, but its scene plays on. This second gives the warriors time
    // to cover the 2 units asked for below.
    RunSeconds(1);
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_GT(Level().warriors[i]->Object().Position().x, before[i] + 2) << i;
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "Zeru01");
}

// Walking out by the west road forgets the briefing, and coming back starts it over.
TEST_F(ZeruEntranceTest, WalkingOutReturnsToTheMapAtOnceAndAVisitStartsAfresh) {
    Level().OnTeacherTalk();
    HearTheBriefing();
    ASSERT_TRUE(RunUntil(GUIDriver::IsDialogueActive, 60));
    Answer(GOODBYE);
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 10));

    // Held down rather than tapped, so that the hero keeps walking until the exit ends the level.
    pad.Press(PadElement::DPadLeft);
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 10));
    pad.ReleaseAll();
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "GlobalMap");
    EXPECT_EQ(LevelSettings::Instance->TimeToWaitBeforeNextLevel, 0);

    // The last visit got as far as Briefed, so NotGreeted here shows that the stage is not carried
    // from one visit to the next.
    Arrive("ZeruEntrance");
    EXPECT_EQ(Level().GetStage(), Stage::NotGreeted);
}

class ZeruAssaultTest : public SceneVisitTest<LS_Zeru01> {
protected:
    void SetUp() override {
        SceneVisitTest::SetUp();
        Arrive("Zeru01");
        // The tests call level events as soon as set-up ends, so it waits until the background is
        // in place.
        ASSERT_TRUE(RunUntil([] { return LevelSettings::Instance->BackgroundLoaded; }, 5));
        RunFrames(2);
    }

    // Moves the hero in x and z and keeps his present height, so he is neither sunk into the
    // ground nor dropped.
    static void PutHero(int player, float x, float z = 0) {
        Hero(player).Object().SetLocalPosition({x, Position(player).y, z});
    }

    /// The golems awake and hostile, and the column fight on, as its scene leaves them.
    void StartColumnFight() {
        // With their AI off the golems stay where a test puts them and don't go for the hero, so a
        // loss of life can be put down to the column.
        Level().OnColumnReach();
        ASSERT_TRUE(RunUntil([] { return Level().IsColumnFightOn(); }, 15));
        for (const Ref<CharController>& golem : {Level().golem0, Level().golem1})
            golem->GetComponent<AIController>()->SetEnabled(false);
    }
};

TEST_F(ZeruAssaultTest, TheCityIsFoundFirstAndTheSecondClashIsMirroredAboutFifty) {
    const Ref<Special_ZeruArmyController> friends = Level().FriendlyArmy();
    const Ref<Special_ZeruArmyController> enemy = Level().EnemyArmy();
    ASSERT_TRUE(friends && enemy);
    EXPECT_EQ(friends->Object().name, "Hunters");
    EXPECT_EQ(enemy->Object().name, "Empire");
    EXPECT_TRUE(friends->Object().ActiveSelf());

    Level().EventClash();
    RunSeconds(1.6f);
    EXPECT_TRUE(friends->active && enemy->active);

    // Read before EventClash2 moves the point to 50. A mirror about 50 turns x into 100 - x: if
    // the armies last met at 42, the first friend is expected near 42 and the first enemy near 58.
    const float lastMeeting = friends->coordPoint.x;
    const size_t soldiers = friends->Object().Children().size();
    Level().EventClash2();
    RunFrames(1);
    EXPECT_EQ(friends->coordPoint.x, 50);
    EXPECT_EQ(enemy->coordPoint.x, 50);
    EXPECT_NEAR(friends->Object().Children().front()->LocalPosition().x, lastMeeting, 0.5f);
    EXPECT_NEAR(enemy->Object().Children().front()->LocalPosition().x, 100 - lastMeeting, 0.5f);
    // Each inactive soldier adds 1. The expected share is cut to a whole number before one is
    // added: of 12 soldiers, 0.4 * 12 = 4.8 becomes 4, so 5 are hidden.
    size_t hidden = 0;
    for (const Ref<GameObject>& soldier : friends->Object().Children()) hidden += !soldier->ActiveSelf();
    EXPECT_EQ(hidden, static_cast<size_t>(0.4f * soldiers) + 1);
}

void KillAll() {
    // Ten times the full life is meant to fell an enemy in one blow. A wave that comes in the
    // steps after this call is not touched by it, and the wave test counts on that.
    for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies())
        enemy->DoDmg(enemy->MaxLife * 10);
}

// The second wave waits for whatever the level counts, the enemies of other gates too.
TEST_F(ZeruAssaultTest, TheSecondWaveWaitsForEveryoneAndReleasesTheGateAsItComes) {
    // A footman who is not part of the event but is registered with the level. As the only one
    // alive he must be enough to hold the wave back.
    const Ref<GameObject> straggler =
        World::Instantiate(Template("enemies/footman"), {20, 1.2f, 0}, Quat(), LevelSettings::SPT());
    LevelSettings::RegisterSpawnedCharacter(straggler->GetComponent<CharController>());
    Level().OnAfterBridge();
    RunSteps(3);
    EXPECT_TRUE(Level().afterbridgeBlocker->ActiveSelf());
    EXPECT_EQ(LevelSettings::NumAlive(), 1);

    // With the straggler dead the next wave comes and the blocker goes, but the waypoint stays
    // blocked.
    KillAll();
    RunSteps(3);
    EXPECT_FALSE(Level().afterbridgeBlocker->ActiveSelf());
    EXPECT_GT(LevelSettings::NumAlive(), 0);
    EXPECT_TRUE(Level().afterBridgeWP->ScriptBlocked);

    // Clears the wave that has just come. The waypoint is then free although enemies are alive
    // again, so the release comes with the new wave and not with its defeat.
    KillAll();
    RunSteps(3);
    EXPECT_GT(LevelSettings::NumAlive(), 0);
    EXPECT_FALSE(Level().afterBridgeWP->ScriptBlocked);
}

TEST_F(ZeruAssaultTest, TheMageLandsWhereTheSceneSendsHimAndLeavesTheGolemsAwake) {
    Level().OnColumnReach();
    // The scene is sampled at fixed moments, 3.5 s and 10.5 s after it starts, so these waits
    // depend on its timing.
    RunSeconds(3.5f);
    EXPECT_NEAR(Level().vererudColumn->Object().LocalPosition().x, 83, 0.5f);
    // His second landing, beyond the golems, just before he leaves them to it.
    RunSeconds(7);
    EXPECT_NEAR(Level().vererudColumn->Object().LocalPosition().x, 103, 0.5f);
    ASSERT_TRUE(RunUntil([] { return Level().IsColumnFightOn(); }, 10));
    EXPECT_FALSE(Level().vererudColumn->Object().ActiveSelf());
    EXPECT_FALSE(LevelSettings::IsScriptActive());
    EXPECT_EQ(LevelSettings::NumAlive(), 2);
    for (const Ref<CharController>& golem : {Level().golem0, Level().golem1})
        EXPECT_FALSE(golem->GetComponent<AIController>()->IsFriendly);
}

// The bolt goes on past the first it meets.
TEST_F(ZeruAssaultTest, TheColumnStrikesEveryoneOnItsLine) {
    StartColumnFight();
    const Vec3 tip = LevelPositionOf(*Level().column);
    const Vec3 hero{80, Position().y, 0};
    PutHero(0, hero.x, hero.z);
    // The hero has to be open to harm, or his unchanged life would say nothing about the strike.
    Hero().CantBeHurt = false;
    CharController& golem = *Level().golem0;
    // Four fifths of the way from the tip to the hero, so the bolt reaches the golem first. With
    // the tip at x 100 and the hero at 80 that is 100 - 0.8 * 20 = 84. The golem keeps his own
    // height.
    const Vec3 onTheLine = tip + 0.8f * (hero - tip);
    golem.Object().SetLocalPosition({onTheLine.x, golem.Object().LocalPosition().y, onTheLine.z});
    Level().golem1->Object().SetLocalPosition({110, Level().golem1->Object().LocalPosition().y, 0});
    const int heroLife = Hero().CurrentLife;
    // Life and shield are added together, so that a blow taken by the shield alone still counts as
    // a loss.
    const int golemLife = golem.CurrentLife + golem.ShieldPoints;
    // One interval, the warning and a margin of 0.3 s, by which time the first bolt must have
    // struck.
    RunSeconds(LS_Zeru01::STRIKE_INTERVAL + LS_Zeru01::STRIKE_WARNING + 0.3f);
    EXPECT_LT(Hero().CurrentLife, heroLife);
    EXPECT_LT(golem.CurrentLife + golem.ShieldPoints, golemLife);

    // Each bolt is drawn with its own look's jag, not the even line of the warning.
    const FXLightningEffect& look = *Level().newlightningFX->GetComponent<FXLightningEffect>();
    // The search is repeated while time runs, so a bolt that exists for a short while is still
    // caught. The limit leaves room for one more interval.
    EXPECT_TRUE(RunUntil(
        [&] {
            return std::ranges::any_of(World::FindComponents<FXLightningEffect>(), [&](const auto& bolt) {
                return bolt->step == look.step && bolt->variation == look.variation;
            });
        },
        LS_Zeru01::STRIKE_INTERVAL + 1));
}

TEST_F(ZeruAssaultTest, AStrikeAnnouncedAsTheLastGolemFallsNeverComes) {
    StartColumnFight();
    PutHero(0, 86);
    Hero().CantBeHurt = false;
    const int life = Hero().CurrentLife;
    // Stops just after a strike is announced and before the warning has run out, so the last golem
    // dies with a bolt pending.
    RunSeconds(LS_Zeru01::STRIKE_INTERVAL + 0.2f);
    KillAll();
    RunSteps(3);
    EXPECT_FALSE(Level().IsColumnFightOn());
    EXPECT_FALSE(Level().columnWP->ScriptBlocked);
    // Longer than the whole warning, so the announced bolt would have landed by now.
    RunSeconds(LS_Zeru01::STRIKE_WARNING + 0.5f);
    EXPECT_EQ(Hero().CurrentLife, life);
}

// Scripted walks have no time-out, so each must arrive in the scene as laid out and hand the heroes back.
TEST_F(ZeruAssaultTest, TheArcherAndTheGateMageWalkTheirFewStepsAndHandBackControl) {
    const Ref<GameObject> archer = Ref<GameObject>(&Level().archerSC->Object());
    const float archerFrom = archer->LocalPosition().x;
    Level().BridgeEvent();
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 10));
    EXPECT_NEAR(archer->LocalPosition().x, archerFrom - 4, 0.5f);
    EXPECT_TRUE(archer->GetComponent<Special_DieIfOffscreen>());

    struct Walker {
        Ref<ScriptController> actor;
        float from;
    };
    // The mage goes in first, and the check after the scene relies on that when it takes front()
    // for him.
    std::vector<Walker> walkers;
    for (const Ref<ScriptController>& actor : {Level().lastZuzodi, Level().lastKnight0, Level().lastKnight1})
        walkers.push_back({actor, actor->Object().LocalPosition().x});
    Level().EventEnd();
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 15));
    // The mage's arrival ends the scene; his heavier knights, who have no arrival of their own, stop wherever
    // they are then.
    EXPECT_NEAR(walkers.front().actor->Object().LocalPosition().x, walkers.front().from - 6, 0.5f);
    // The knights need only have covered more than 2 units to the left, as their stopping place
    // depends on when the mage arrives; he passes this as well with his 6.
    for (const Walker& walker : walkers)
        EXPECT_LT(walker.actor->Object().LocalPosition().x, walker.from - 2) << walker.actor->Object().name;
}

TEST_F(ZeruAssaultTest, TheLevelEndsWithOneStepOfTheStory) {
    const float progress = Record().gameDonePercentage;
    // Called directly, without playing the level, to check that a single step is added: progress
    // 10 becomes 11.
    Level().FinishLevel();
    EXPECT_TRUE(LevelSettings::IsFinishing());
    EXPECT_EQ(Record().gameDonePercentage, progress + 1);
}

}  // namespace
