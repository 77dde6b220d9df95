/*
 * Exercises an arena run from its wave lists to its results, mostly by loading scenes directly and
 * reading the state they leave. That state sits in the shared ArenaPersistence::Instance, which
 * lasts from one arena scene to the next. A test therefore visits a scene to get a run, sets
 * CurrentWave or Died on it, and loads a scene again so that the new scene's script acts on those
 * values. The fight script counts cleared waves and gives rewards, and the line-up script shows
 * the next round or the results. The closing test instead has a bot play the mode from the main
 * menu and compares the results with the scenes it went through.
 */
#include <map>

#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/ui/text.h"
#include "lab/bot/playthrough.h"
#include "menus/ui_equipment_select_with_replace.h"
#include "modes/scalable/arena/ls_arena_script.h"
#include "modes/scalable/arena/ls_arena_ui.h"
#include "modes/scalable/arena_persistence.h"
#include "support/player_test.h"
#include "ui/gui_driver.h"

namespace {

class ArenaTest : public PlayerTest {
protected:
    // Dereferences the instance unchecked, so it may be called only while a run exists. Tests that
    // expect the run to be gone look at ArenaPersistence::Instance itself.
    static ArenaPersistence& Run() { return *ArenaPersistence::Instance; }

    // Naming the scene that is already loaded loads it anew. Tests use this to make the line-up
    // read a run they have just changed.
    void Visit(const std::string& scene) {
        World::LoadSceneNow(scene);
        // Frames rather than steps: the storeroom's popup pauses the game.
        RunFrames(30);
    }
    // Waits for the game to change scene by itself, unlike Visit, and gives false when the time
    // runs out first.
    bool Reaches(const std::string& scene, float seconds = 20) {
        return RunUntil([&] { return World::SceneName() == scene; }, seconds);
    }
    // Empties the life of the enemies active at this moment and nothing more. The deaths are
    // noticed in later steps, so a caller lets the wave appear first and runs the game on
    // afterwards.
    static void KillEnemies() {
        for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) enemy->CurrentLife = 0;
    }
    // A null template is listed as "absent", so a bad entry fails the comparison with a readable
    // name instead of crashing the test.
    static std::vector<std::string> Names(const std::vector<Ref<GameObject>>& templates) {
        std::vector<std::string> names;
        for (const Ref<GameObject>& t : templates) names.push_back(t ? t->name : "absent");
        return names;
    }
};

TEST_F(ArenaTest, TheDesignedWavesAreReadFromTheirNumbersAndTheRestIsSkipped) {
    LoadSceneText("base: kits/screen");
    // Outside the arena a run would end at once; this one only holds the lists.
    const Ref<GameObject> holder = World::CreateObject("Held");
    // Deactivated before the component is added, so the component is never on an active object
    // while its lists are empty. InitStuff is then called by hand once they are filled.
    holder->SetActive(false);
    ArenaPersistence& run = *holder->AddComponent<ArenaPersistence>();
    run.ArenaEnemies = {Template("enemies/slave1").Get(), Template("enemies/sailor").Get(),
                        Template("enemies/archer").Get()};
    // The numbers index ArenaEnemies, here 0 to 2. A piece that is no number or is blank is
    // dropped, while " +2 " and " 0 " still read as 2 and 0. In "1,7" the 7 is past the end, so it
    // is reported and only the sailor stays. The empty string still makes a wave, an empty one,
    // which keeps the later waves at their own positions.
    run.EnemyWaves = {"0,1", "x,2", "", " +2 , 0 ,", "1,7"};
    run.InitStuff();
    EXPECT_TRUE(TookError("names enemy 7"));
    ASSERT_EQ(run.EnemyWavesReal.size(), 5u);
    const std::vector<std::vector<std::string>> expected = {
        {"slave1", "sailor"}, {"archer"}, {}, {"archer", "slave1"}, {"sailor"}};
    for (size_t wave = 0; wave < expected.size(); ++wave)
        EXPECT_EQ(Names(run.EnemyWavesReal[wave]), expected[wave]);
}

TEST_F(ArenaTest, TheRunEndsAfterTheLastDesignedWaveOrAtADeathAndTheEndlessOneOnlyAtADeath) {
    Visit("ArenaUI");
    ASSERT_TRUE(ArenaPersistence::Instance);
    ASSERT_EQ(Run().NumWaves(), 30);
    // CurrentWave counts the waves already cleared: at 29 one designed wave is left to fight, at
    // 30 there is none.
    for (const auto& [wave, ended] : std::vector<std::pair<int, bool>>{{0, false}, {29, false}, {30, true}}) {
        Run().CurrentWave = wave;
        EXPECT_EQ(Run().IsEnded(), ended) << wave;
    }
    // In this mode the length of the designed list no longer matters, so 500, far beyond 30, still
    // leaves the run open until Died is set.
    Persistence::Instance->gameMode = GameMode::Challenges;
    Run().CurrentWave = 500;
    EXPECT_FALSE(Run().IsEnded());
    Run().Died = true;
    EXPECT_TRUE(Run().IsEnded());
}

TEST_F(ArenaTest, EveryFightSceneIsDrawnAboutAsOftenAndNeverTheLineUp) {
    std::map<std::string, int> drawn;
    // The map gains a key the first time a scene is drawn, so its size is the number of different
    // scenes seen.
    for (int i = 0; i < 7000; ++i) ++drawn[ArenaPersistence::GetRandomArenaLevel()];
    EXPECT_EQ(drawn.size(), 7u);
    EXPECT_FALSE(drawn.contains("ArenaUI"));
    for (const auto& [scene, count] : drawn) {
        EXPECT_TRUE(World::SceneExists(scene)) << scene;
        // 7000 draws over seven scenes average 1000 each with a standard deviation of about 29, so
        // a margin of 150 is some five deviations: wide enough for chance, narrow enough to show a
        // scene that is favoured.
        EXPECT_NEAR(count, 1000, 150) << scene;
    }
}

TEST_F(ArenaTest, TheFirstArenaSceneKeepsTheRunAndAnyOtherSceneEndsIt) {
    Visit("ArenaUI");
    // A Ref tests false once its object is destroyed, so this one handle shows first that the run
    // was kept and later that it was really removed, not merely dropped from Instance.
    const Ref<ArenaPersistence> first = ArenaPersistence::Instance;
    ASSERT_TRUE(first);
    Run().CurrentWave = 4;
    Visit("ArenaLevel");
    EXPECT_TRUE(ArenaPersistence::Instance == first);
    // Instance alone would not reveal a second run left beside the first, so the components in the
    // world are counted too.
    EXPECT_EQ(World::FindComponents<ArenaPersistence>().size(), 1u);

    Visit("ArenaWarehouse");
    EXPECT_FALSE(ArenaPersistence::Instance);
    EXPECT_FALSE(first);
    Visit("ArenaUI");
    // The new run has cleared nothing, and the heading names the round about to be fought, so a
    // count of 0 reads "Round 1".
    EXPECT_EQ(Run().CurrentWave, 0);
    EXPECT_EQ(LevelScript::Instance.As<LS_ArenaUI>()->RoundText->text, "Round 1");
}

// Whoever takes a pickup, each hero gets the piece; the third sends the pair to the line-up.
TEST_F(ArenaTest, TheStoreroomStartsBothHeroesAlikeAndEachPickupGivesEveryHeroAPiece) {
    AddSecondPlayer(CharClass::Mage);
    // The second hero is given a level and a power unlike the expected ones, so the checks below
    // pass only if the storeroom sets his record as well.
    Record(1).charLevel = 7;
    Record(1).proc.DovirezizPower = 0;
    Persistence::Instance->gameMode = GameMode::Challenges;
    Visit("ArenaWarehouse");
    for (const int player : {0, 1}) {
        EXPECT_EQ(Record(player).charLevel, 30);
        EXPECT_EQ(Record(player).proc.DovirezizPoints, (std::vector{2, 2, 2, 2}));
        // The power agrees with the sum of the four points, 4 x 2 = 8.
        EXPECT_EQ(Record(player).proc.DovirezizPower, 8);
    }
    ASSERT_TRUE(GUIDriver::IsPopupActive());
    RunSeconds(1.1f);
    pad.Tap(PadElement::A);
    RunFrames(2);
    ASSERT_FALSE(GUIDriver::IsPopupActive());
    GUIDriver& gui = *GUIDriver::Instance;
    // The weapon must be taken; the armour and the potion may be left.
    for (const auto& [pickup, leavable] : std::vector<std::pair<std::string, bool>>{
             {"EventWeaponPickup", false}, {"EventArmorPickup", true}, {"EventHealPickup", true}}) {
        // Tested before each pickup, which shows that neither the first nor the second finishes
        // the level. The check after the loop covers the third.
        EXPECT_FALSE(LevelSettings::IsFinishing()) << pickup;
        LevelScript::Instance->Object().Send(pickup, Ref<CharController>(&Hero(1)));
        for (const auto& dialog : {gui.p1Equipment, gui.p2Equipment}) {
            EXPECT_TRUE(dialog->Object().ActiveSelf()) << pickup;
            EXPECT_EQ(dialog->AllowsDiscard(), leavable) << pickup;
        }
        // Both dialogs are dismissed before the next round, so finding them active there means
        // that the next pickup opened them.
        GUIDriver::KillNewItemDialog();
        RunFrames(2);
    }
    EXPECT_TRUE(LevelSettings::IsFinishing());
    EXPECT_TRUE(Reaches("ArenaUI"));
}

TEST_F(ArenaTest, TheLineUpGrantsPenetrationOnceAndKeepsWhatARecordHasAlready) {
    Visit("ArenaUI");
    EXPECT_EQ(Record().WeaponRollAttributes,
              (std::vector{WeaponRollAttribute::Armor, WeaponRollAttribute::Shields}));
    // A list with neither penetration attribute shows that the second visit does not add the pair
    // again and does not overwrite what it finds.
    Record().WeaponRollAttributes = {WeaponRollAttribute::DovIreziz};
    Visit("ArenaUI");
    EXPECT_EQ(Record().WeaponRollAttributes, std::vector{WeaponRollAttribute::DovIreziz});
}

TEST_F(ArenaTest, TheResultsCountTheWavesAndRateThem) {
    struct Case {
        int waves;
        GameMode mode;
        std::string text;
    };
    // A classic run is scored by its share of the 30 waves: 4 / 30 is about 0.13 and rates BAD, 9
    // / 30 is 0.3 and rates NOT BAD. An endless run has no total, so its text leaves out "of 30"
    // but still gets a rating.
    const std::vector<Case> cases = {
        {4, GameMode::Classic, "You've completed 4 waves of 30\n\nwhich is... <color=red>BAD</color>"},
        {9, GameMode::Classic, "You've completed 9 waves of 30\n\nwhich is... <color=yellow>NOT BAD</color>"},
        {30, GameMode::Classic,
         "You've completed 30 waves of 30\n\nwhich is... <color=green>EXCELLENT</color>"},
        {45, GameMode::Challenges, "You've completed 45 waves\n\nwhich is... <color=blue>GOOD</color>"},
        {95, GameMode::Challenges, "You've completed 95 waves\n\nwhich is... <color=green>EXCELLENT</color>"},
    };
    for (const Case& c : cases) {
        // The storeroom ends the run of the case before, so the line-up visited next starts a new
        // one that has not died, under the mode set in between.
        Visit("ArenaWarehouse");
        Persistence::Instance->gameMode = c.mode;
        Visit("ArenaUI");
        Run().CurrentWave = c.waves;
        Run().Died = true;
        // Loaded a second time because the first visit began with a living run and showed the
        // line-up. Only a scene that starts with an ended run shows the results.
        Visit("ArenaUI");
        EXPECT_EQ(LevelScript::Instance.As<LS_ArenaUI>()->congratText->text, c.text);
        // Inactive objects are searched as well, so a panel that stayed hidden fails the
        // expectation instead of coming back as null.
        EXPECT_TRUE(World::Find("Results", Search::IncludeInactive)->ActiveSelf());
    }
    const std::vector<std::pair<float, std::string>> ratings = {
        {0.05f, "HOPELESS"}, {0.1f, "BAD"},        {0.2f, "POOR"},      {0.3f, "NOT BAD"},
        {0.5f, "GOOD"},      {0.82f, "VERY GOOD"}, {0.99f, "EXCELLENT"}};
    // The word is matched together with the tag brackets around it. Otherwise "BAD" would also be
    // found in "NOT BAD", and "GOOD" in "VERY GOOD".
    for (const auto& [score, word] : ratings)
        EXPECT_NE(LS_ArenaUI::GetStatusForScore(score).find(">" + word + "<"), std::string::npos) << score;
}

// A leaderboard's answer arms another exit; the one that comes second must not read the run the first ended.
TEST_F(ArenaTest, TheResultsLeaveForTheMainMenuOnceHoweverManyTimersEnd) {
    Visit("ArenaUI");
    Run().Died = true;
    Visit("ArenaUI");
    LS_ArenaUI& results = *LevelScript::Instance.As<LS_ArenaUI>().Get();
    results.OnLeaderboardFailed();
    // Called directly in place of a timer running out. The first call ends the run, so the second
    // has no Instance to read and must leave the chosen next level as it is.
    results.Event2();
    EXPECT_FALSE(ArenaPersistence::Instance);
    results.Event2();
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "MainMenuScene");
    EXPECT_TRUE(Reaches("MainMenuScene"));
}

// No service is connected; this is what the results show when one answers by its messages.
TEST_F(ArenaTest, ALeaderboardsAnswerReplacesTheResultsWithItsRanksAndTheHeroesPlace) {
    Visit("ArenaUI");
    Run().CurrentWave = 7;
    Run().Died = true;
    Visit("ArenaUI");
    LS_ArenaUI& results = *LevelScript::Instance.As<LS_ArenaUI>().Get();
    Persistence::LeaderboardDescriptor board;
    // An entry holds a name, a score and a rank: Vey with 40 at rank 3 becomes "3.  Vey" in one
    // column and "40" in the other. The ranks 3 and 9 are not the positions in the list, so
    // numbering the rows by index would fail.
    board.entries = {{"Vey", 40, 3}, {"Orra", 12, 9}};
    results.Object().Send("OnLeaderboardReceived", board);
    EXPECT_FALSE(results.congratText->Enabled());
    EXPECT_TRUE(results.leaderboardHeader->Enabled());
    EXPECT_EQ(results.leaderboardHeader->text, "Leaderboard - Easy");
    EXPECT_EQ(results.leaderboardTitles->text, "3.  Vey\n9.  Orra\n");
    EXPECT_EQ(results.leaderboardRatings->text, "40\n12\n");
    EXPECT_EQ(results.leaderboardScore->text, "Your score is 7");
    // The pair is the place in the leaderboard, then the best score. It arrives after the entries
    // and rewrites the score line, keeping the 7 of this run.
    results.Object().Send("OnCurrentPlayerPositionReceived", std::pair(15, 11));
    EXPECT_EQ(results.leaderboardScore->text,
              "Your score is 7, your best is 11\nYour position in leaderboard: 15");
}

TEST_F(ArenaTest, AClearedWaveIsCountedAndTheRunGoesBackToTheLineUp) {
    Visit("ArenaUI");
    Visit("ArenaLevel");
    // The wave needs some steps to come into play. The assertion on two enemies makes sure that
    // KillEnemies has something to act on.
    RunSteps(20);
    ASSERT_EQ(LevelSettings::GetActiveEnemies().size(), 2u);
    KillEnemies();
    RunSteps(5);
    EXPECT_EQ(Run().CurrentWave, 1);
    // What the next level costs, through the hero's experience boost.
    EXPECT_GT(Record().Exp, 0);
    EXPECT_TRUE(Reaches("ArenaUI"));
}

TEST_F(ArenaTest, RewardsComeEveryThirdWaveAndEveryWaveAtTheEndButNotAfterTheLast) {
    Visit("ArenaUI");
    std::vector<int> rewarded;
    // The fight is loaded anew for each wave, so nothing that ProcessResults changed in one script
    // reaches the next.
    for (int wave = 1; wave <= 30; ++wave) {
        Visit("ArenaLevel");
        LS_ArenaScript& fight = *LevelScript::Instance.As<LS_ArenaScript>().Get();
        fight.battleStarted = false;
        Run().CurrentWave = wave;
        // False from ProcessResults means that a reward comes before the level can be left, so the
        // waves answering false are the ones collected.
        if (!fight.ProcessResults()) rewarded.push_back(wave);
    }
    // Up to 24 it is the multiples of three, and from 25 every wave. Wave 27 meets both rules and
    // is still rewarded once, and 30 is a multiple of three but gets none.
    EXPECT_EQ(rewarded, (std::vector{3, 6, 9, 12, 15, 18, 21, 24, 25, 26, 27, 28, 29}));
}

TEST_F(ArenaTest, AHeroCarriesHisLifeAndARewardedWaveGivesSomeBack) {
    Visit("ArenaUI");
    // Two waves cleared, so that winning this fight makes three, the first count that brings a
    // reward.
    Run().CurrentWave = 2;
    Visit("ArenaLevel");
    RunSteps(10);
    const int full = Hero().MaxLife;
    Hero().CurrentLife = full / 2;
    KillEnemies();
    ASSERT_TRUE(RunUntil([] { return Run().CurrentWave == 3; }));
    ASSERT_TRUE(RunUntil([] { return GUIDriver::IsEquipmentActive(); }, 5));
    GUIDriver::KillNewItemDialog();
    ASSERT_TRUE(Reaches("ArenaUI"));
    // The carried life is the plain sum and may exceed the maximum. The limit shows only when the
    // next fight hands it back to the hero, hence the min in the last check.
    EXPECT_EQ(Run().P1health, full / 2 + LS_ArenaScript::HEAL_UP);
    Visit("ArenaLevel");
    RunSteps(10);
    EXPECT_EQ(Hero().CurrentLife, std::min(full, full / 2 + LS_ArenaScript::HEAL_UP));
}

// A pair: the purse is handed out per hero and counted for both once more, and so are the prices.
TEST_F(ArenaTest, TheThirtiethWaveClosesAStageWithAPurseAResetAndTheGamble) {
    AddSecondPlayer(CharClass::Mage);
    Persistence::Instance->gameMode = GameMode::Challenges;
    Visit("ArenaUI");
    Run().CurrentWave = 29;
    Visit("ArenaLevel");
    RunSteps(10);
    for (const int player : {0, 1}) {
        Record(player).perks = 5;
        Record(player).skillPoints = 3;
        Record(player).proc.DovirezizPoints = {2, 2, 2, 2};
        Record(player).proc.DovirezizPower = 8;
    }
    // Starting from zero makes the total below the purse alone.
    Record().coins = 0;
    KillEnemies();
    ASSERT_TRUE(RunUntil([] { return Run().CurrentWave == 30; }, 2));
    EXPECT_EQ(Record().coins, 600);
    for (const int player : {0, 1}) {
        EXPECT_EQ(Record(player).perks, 0u);
        EXPECT_EQ(Record(player).skillPoints, 0);
        // Closing the stage adds one to each point, and the power follows their sum: 4 x 3 = 12.
        // The unspent perks and skill points are wiped instead.
        EXPECT_EQ(Record(player).proc.DovirezizPoints, (std::vector{3, 3, 3, 3}));
        EXPECT_EQ(Record(player).proc.DovirezizPower, 12);
    }
    // The tip comes with the first stage only, and the gambling waits for it.
    ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 3));
    EXPECT_FALSE(GUIDriver::IsDialogueActive());
    RunSeconds(1.1f);
    pad.Tap(PadElement::A);
    ASSERT_TRUE(RunUntil(GUIDriver::IsDialogueActive, 2));
    const auto labels = [] {
        std::vector<std::string> texts;
        for (const DialogueOptionData& option : GUIDriver::Instance->DialogueOptions())
            texts.push_back(option.txt);
        return texts;
    };
    // Taps down once for each option above the one wanted, then confirms, counting on the
    // selection starting at the top. The frames between taps let the menu take each one. The
    // result tells whether another dialogue or an equipment dialog opened within two seconds, so
    // false is the right answer for the option that leaves.
    const auto choose = [&](int event) {
        for (const DialogueOptionData& option : GUIDriver::Instance->DialogueOptions()) {
            if (option.evtCallback == event) break;
            pad.Tap(PadElement::DPadDown);
            RunFrames(10);
        }
        pad.Tap(PadElement::A);
        RunFrames(2);
        return RunUntil([] { return GUIDriver::IsDialogueActive() || GUIDriver::IsEquipmentActive(); }, 2);
    };
    EXPECT_EQ(labels(),
              (std::vector<std::string>{"Gamble for weapon (120 coins)", "Gamble for armor  (100 coins)",
                                        "Gamble for item (80 coins)", "Leave"}));
    // Enough for one weapon and then too little for anything else: 150 - 120 = 30, while armour
    // costs 100.
    Record().coins = 150;
    ASSERT_TRUE(choose(100));
    EXPECT_EQ(labels(), (std::vector<std::string>{"(yes)", "(no)"}));
    ASSERT_TRUE(choose(101));
    EXPECT_EQ(Record().coins, 30);
    ASSERT_TRUE(GUIDriver::IsEquipmentActive());
    GUIDriver::KillNewItemDialog();
    ASSERT_TRUE(RunUntil(GUIDriver::IsDialogueActive, 2));
    // With 30 coins the armour is refused: there is no yes or no, just one option to go on, which
    // leads back to the offers.
    ASSERT_TRUE(choose(110));
    EXPECT_EQ(labels(), std::vector<std::string>{"(continue)"});
    ASSERT_TRUE(choose(666));
    EXPECT_FALSE(choose(700));
    EXPECT_EQ(Record().coins, 30);
    ASSERT_TRUE(Reaches("ArenaUI"));
    EXPECT_EQ(Run().CurrentWave, 30);
    EXPECT_FALSE(Run().IsEnded());
}

// Dying ends the run in the line-up's results, not in the death screen.
TEST_F(ArenaTest, ADeathEndsTheRunWithItsResultsAndNoArenaSceneWritesASave) {
    // Both files are written before the snapshot, so any difference at the end comes from the
    // arena. The comparison waits for the main menu and so covers the whole way there.
    Persistence::Instance->Save();
    Persistence::Instance->SaveOptions();
    const auto before = StoredFiles();
    Persistence::Instance->gameMode = GameMode::Challenges;
    Visit("ArenaWarehouse");
    Visit("ArenaUI");
    ASSERT_TRUE(RunUntil([] { return World::SceneName() != "ArenaUI"; }, 10));
    RunSteps(30);
    Hero().CurrentLife = 0;
    Hero().OnDie();
    ASSERT_TRUE(Reaches("ArenaUI"));
    EXPECT_TRUE(Run().Died);
    EXPECT_TRUE(Reaches("MainMenuScene", 20));
    EXPECT_EQ(StoredFiles(), before);
}

}  // namespace

namespace {

using ArenaPlaythrough = GameTest;

// From the main menu, by pad buttons alone: a hero alone clears every designed wave, and a pair who keep
// only the weapons they are offered fall on the way, on a harder footing. The results count what was
// cleared, and the heroes go home ten seconds of play later.
TEST_F(ArenaPlaythrough, TheBotClearsEveryWaveOrFallsAndTheResultsCountWhatWasCleared) {
    struct Case {
        int players;
        int difficulty;
        bool leaveGear;
        int seed;
    };
    for (const Case& c : std::vector<Case>{{1, 0, false, 1}, {2, 2, true, 2}}) {
        World::Reset();
        Playthrough run({.mode = Playthrough::Mode::Arena,
                         .until = "MainMenuScene",
                         .players = c.players,
                         .difficulty = c.difficulty,
                         .seed = c.seed,
                         .skip = true,
                         .leaveGear = c.leaveGear});
        // No real run can end with this count, so a bot that never reaches the results cannot pass
        // for one that cleared nothing.
        int cleared = -1;
        std::string results;
        // The run is gone once the main menu loads, so the count and text are copied on each frame
        // while the results are up, and the last copy stands.
        run.onFrame = [&] {
            const auto lineUp = LevelScript::Instance.As<LS_ArenaUI>();
            if (!lineUp || !ArenaPersistence::Instance || !ArenaPersistence::Instance->IsEnded()) return;
            cleared = ArenaPersistence::Instance->CurrentWave;
            results = lineUp->congratText->text;
        };
        ASSERT_TRUE(run.Run()) << run.Failure();
        const std::vector<Playthrough::Visit>& visits = run.Visits();
        // Starts at the second entry of arenaLevels, so that visits to the first are not taken for
        // fights.
        const auto fights = std::ranges::count_if(visits, [](const Playthrough::Visit& visit) {
            const auto& scenes = ArenaPersistence::arenaLevels;
            return std::find(scenes.begin() + 1, scenes.end(), visit.scene) != scenes.end();
        });
        const bool clearsAll = !c.leaveGear;
        EXPECT_EQ(cleared == 30, clearsAll) << cleared;
        if (clearsAll) {
            EXPECT_EQ(fights, cleared);
        } else {
            // The fight they fell in is not cleared, unless the partner left standing finishes it while
            // the level fades out.
            EXPECT_GE(fights, cleared);
            // Falling in the ninth fight, for instance, gives nine fights and eight cleared waves,
            // or nine of each if the partner finishes it.
            EXPECT_LE(fights, cleared + 1);
        }
        EXPECT_EQ(results, LS_ArenaUI::CompletedText(cleared, 30) + "\n\nwhich is... " +
                               LS_ArenaUI::GetStatusForScore(static_cast<float>(cleared) / 30));
        ASSERT_GE(visits.size(), 2u);
        EXPECT_EQ(visits.back().scene, "MainMenuScene");
        const Playthrough::Visit& last = visits[visits.size() - 2];
        EXPECT_EQ(last.scene, "ArenaUI");
        // A visit's seconds are multiplied by the game speed to get seconds of play, which is what
        // RESULTS_SECONDS is compared in. The two seconds of slack leave room for the change of
        // scene.
        const float played = last.seconds * Persistence::GetGameOptions().GetGameSpeed();
        EXPECT_GE(played, LS_ArenaUI::RESULTS_SECONDS);
        EXPECT_LT(played, LS_ArenaUI::RESULTS_SECONDS + 2);
    }
}

}  // namespace
