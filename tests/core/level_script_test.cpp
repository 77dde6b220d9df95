/*
 * Checks the script of a level: its timers, spoken lines, hints, music, journal and the ways a
 * level ends. Many tests queue work on the script, run the game for a while and compare the list
 * of events heard, in which the order matters. Others read what the script left in the scene, the
 * hero's record or the persistent hub.
 */
#include "core/objects/script_controller.h"
#include "modes/scalable/arena_persistence.h"
#include "support/level_test.h"
#include "text/loc_mid.h"

namespace {

using LevelScriptTest = LevelTest;

TEST_F(LevelScriptTest, TimersFireInOrderAndOnlyCountPlayedTime) {
    EnterYard();
    // Due times decide the order, not the order of the calls. The callback of a timer runs ahead
    // of its event, hence 1 before 2, and of the two timers due together the one set first goes
    // first.
    Script().TimeEvent(1, 5);
    Script().TimeEvent(0.5f, 2, [] { Script().heard.push_back(1); });
    Script().TimeEvent(0.5f, [] {
        Script().heard.push_back(3);
        // Set while timers are firing, this one waits for the next step even without a delay.
        Script().TimeEvent(0, 4);
    });
    // Two seconds of pause outlast the longest timer, so if they counted, 5 would turn up with the
    // first events.
    LevelSettings::SetPausedNoMenu(true);
    RunSeconds(2);
    LevelSettings::SetPausedNoMenu(false);

    ASSERT_TRUE(RunUntil([] { return !Script().heard.empty(); }));
    EXPECT_EQ(Script().heard, Events({1, 2, 3}));
    RunSteps(1);
    EXPECT_EQ(Script().heard, Events({1, 2, 3, 4}));
    RunSteps(100);
    EXPECT_EQ(Script().heard, Events({1, 2, 3, 4, 5}));
}

TEST_F(LevelScriptTest, AFailingTimerIsDroppedAndTheOthersRun) {
    EnterYard();
    // Calling through an empty reference throws. One logged error after five steps shows that the
    // failed timer was removed and not tried again.
    Script().TimeEvent(0, [] { Ref<GameObject>()->SetActive(false); });
    Script().TimeEvent(0, 1);
    RunSteps(5);
    EXPECT_EQ(Script().heard, Events({1}));
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(LevelScriptTest, LinesWaitTheirTurnEvenWhenAnEndEventPlaysOne) {
    EnterYard();
    Script().onEvent = [](int event) {
        // Line C is asked for while B is already waiting, so it has to queue behind B.
        if (event == 1) Script().PlayLine("Test/C", 0, 3);
    };
    Script().PlayLine("Test/A", 0, 1);
    Script().PlayLine("Test/B", 0, 2);
    RunSeconds(1);
    EXPECT_EQ(Script().heard, Events()) << "a line lasts as long as its voice";
    ASSERT_TRUE(RunUntil([] { return !Script().IsDialoguePending(); }));
    EXPECT_EQ(Script().heard, Events({1, 2, 3}));
}

TEST_F(LevelScriptTest, StartSkipsALineButNotInItsFirstHalfSecond) {
    EnterYard();
    LevelSettings::BeginScript();
    Script().PlayLine("Test/A", 0, 1);
    RunSteps(5);
    // This tap comes a tenth of a second into the line and must be ignored, not remembered. The
    // second comes after 35 steps, or 0.7 seconds, and ends the line.
    pad.Tap(PadElement::Start);
    RunSteps(30);
    EXPECT_EQ(Script().heard, Events());
    pad.Tap(PadElement::Start);
    RunSteps(8);
    EXPECT_EQ(Script().heard, Events({1}));
}

TEST_F(LevelScriptTest, ALineWithoutItsVoiceStillEnds) {
    EnterYard();
    Script().PlayDialogue({HeroesEnum::None, 0, 1, LocMID::MM_Empty, "Unheard", "Test/Missing"});
    RunSteps(3);
    EXPECT_EQ(Script().heard, Events({1}));
    EXPECT_TRUE(TookError("can't find audioclip EN/Test/Missing"));
}

TEST_F(LevelScriptTest, AnOldHintsTimerDoesNotHideANewerHint) {
    EnterYard();
    LevelScript::ShowHintForSeconds(LocMID::MM_Empty, "First", 1);
    RunSteps(25);
    LevelScript::ShowHintForSeconds(LocMID::MM_Empty, "Second", 1);
    // The first hint's timer runs out 50 steps after its start, the second's at 75. At step 65 the
    // hint must still be there, and at 80 it must be gone.
    RunSteps(40);
    EXPECT_TRUE(World::Find("Hint1"));
    RunSteps(15);
    EXPECT_FALSE(World::Find("Hint1"));
}

TEST_F(LevelScriptTest, BossMusicReplacesTheTuneAtFullVolume) {
    EnterYard("AudioSource: {Clip: Sounds/Library/WindGust}");
    const Asset<AudioClip> theme("Sounds/Library/MagicWeirdfield");
    const Ref<AudioSource> music = LevelSettings::GetMusicAudioSource();
    Script().PlayBossMusic(Asset<AudioClip>("Sounds/Library/Warhorn"), theme);
    RunSteps(25);
    EXPECT_NEAR(music->Volume, 0.5f, 0.03f);
    RunSteps(190);
    EXPECT_TRUE(music->Clip == theme && music->IsPlaying() && music->Volume == 1);
}

TEST_F(LevelScriptTest, CompletionPaysForWholeLifeUnitsAndShields) {
    EnterYard();
    Hero().CurrentLife = 250;
    Hero().TempShields = 15;
    const int before = Record().Exp;
    LevelScript::CompleteLevel(30);
    // A life of 250 holds two whole units of 100, worth 10 each, and the 50 left over pays
    // nothing. Shields pay point for point.
    EXPECT_EQ(Record().Exp - before, 30 + 20 + 15);
}

TEST_F(LevelScriptTest, ADeathLeadsToTheDeathScreenOrInTheChallengesToTheCamp) {
    EnterYard();
    Script().STANDARD_DIE_HANDLING();
    Hero().Spike(0);
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing));
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "DeathScreen");

    EnterYard();
    LevelSettings::Instance->NextLevelPath = "GlobalMap";
    LevelSettings::FinishLevelG();
    Script().STD_ONDIE();
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "GlobalMap") << "a fall after the level was won";

    EnterYard();
    Persistence& hub = *Persistence::Instance;
    hub.gameMode = GameMode::Challenges;
    hub.CGMExp = 70;
    Script().STD_ONDIE();
    EXPECT_EQ(hub.LoadScheduled, LoadScheduleFlag::LastsaveLoad);
    EXPECT_EQ(hub.CGMTransferExp, 70);

    // The hub outlives the scene, so the load scheduled above has to be cleared first. The mode is
    // still Challenges, which leaves ArenaPersistence as the reason for the different outcome.
    hub.LoadScheduled = LoadScheduleFlag::None;
    AddContent("scenes/ArenaLevel.yaml",
               "base: kits/yard\nLS_Recorder: {}\nbeside: [{ArenaPersistence: {}}]");
    World::LoadSceneNow("ArenaLevel");
    ASSERT_TRUE(ArenaPersistence::Instance);
    Script().STD_ONDIE();
    EXPECT_EQ(hub.LoadScheduled, LoadScheduleFlag::None) << "an arena run is no mission";
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "DeathScreen");
}

TEST_F(LevelScriptTest, EndingAScriptBeforeItsFirstStepLeavesThePlayerInControl) {
    EnterYard();
    LevelSettings::BeginScript();
    LevelSettings::EndScript();
    RunSteps(2);
    EXPECT_FALSE(Hero().GetComponent<ScriptController>()->Enabled());
}

TEST_F(LevelScriptTest, AJournalEntryWaitsForThePauseToEndAndOpensItsQuest) {
    EnterYard();
    LevelSettings::SetPausedNoMenu(true);
    LevelScript::SetJournalEntry(LocMID::MM_Q_Tents0, LocMID::MM_QUEST_TENTS);
    RunSeconds(1);
    // Asked with contains, because the index operator would create the very entry that must be
    // missing.
    EXPECT_FALSE(Record().journal.contains(LocMID::MM_QUEST_TENTS));
    LevelSettings::SetPausedNoMenu(false);
    RunSteps(7);
    EXPECT_EQ(Record().journal[LocMID::MM_QUEST_TENTS], std::vector{LocMID::MM_Q_Tents0});
    EXPECT_EQ(std::ranges::count(Record().currentQuests, LocMID::MM_QUEST_TENTS), 1);
}

}  // namespace
