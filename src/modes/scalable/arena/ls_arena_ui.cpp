/*
 * Runs the scene between arena fights. While the run goes on, it shows the round's number and the
 * coming enemies as a motionless line-up, then leaves for a random arena; once the run has ended,
 * it shows the result with a rating and returns to the main menu. The run's state lives in
 * ArenaPersistence, where an endless wave generated here is also stored for the fight to spawn.
 * The leaderboard's answers replace the result texts and arm their own timers, and every way out
 * passes through Event2.
 */
#include "modes/scalable/arena/ls_arena_ui.h"

#include "ai/ai_controller.h"
#include "characters/char_controller.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/objects/script_controller.h"
#include "core/objects/waypoint.h"
#include "core/save/persistence.h"
#include "engine/base/random.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/in_challenges.h"
#include "modes/challenges/scalable_enemy.h"
#include "modes/scalable/arena_persistence.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "text/localization.h"

using enum LocMID;

namespace {

constexpr float RESULTS_PANEL_Y = 20;
/// The third wave of every three may bring an elite pack, one time in this many.
constexpr int ELITE_CHANCE = 4;

ArenaPersistence& Run() {
    return *ArenaPersistence::Instance;
}

// Without a run this is false, so it may be asked before anything else has checked the instance.
bool RunEnded() {
    return ArenaPersistence::Instance && Run().IsEnded();
}

void SetShown(const Ref<Text>& text, bool shown) {
    if (text) text->SetEnabled(shown);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void LS_ArenaUI::Describe(TypeInfo<LS_ArenaUI>& type) {
    type.Inherits<LevelScript>();
    type.Fields(MEMBER(SpawnPoints), MEMBER(RoundText), MEMBER(FinishTextGO), MEMBER(congratText),
                MEMBER(leaderboardHeader), MEMBER(leaderboardTitles), MEMBER(leaderboardRatings),
                MEMBER(leaderboardScore), MEMBER(objsDisableToCongrats));
    type.Handlers(MEMBER(ZeroWaypointsEvent), MEMBER(Event2), MEMBER(Event3), MEMBER(OnLeaderboardFailed),
                  MEMBER(OnLeaderboardReceived), MEMBER(OnCurrentPlayerPositionReceived));
}
REGISTER_COMPONENT(LS_ArenaUI);

// The result text is emptied until Event3 fills it, and the leaderboard stays hidden until its
// answer arrives.
void LS_ArenaUI::OnCreate() {
    LevelScript::OnCreate();
    if (RunEnded()) {
        for (const Ref<GameObject>& decoration : objsDisableToCongrats)
            if (decoration) decoration->SetActive(false);
        SetText(congratText, "");
    }
    SetLeaderboardShown(false);
}

void LS_ArenaUI::SetLeaderboardShown(bool shown) {
    for (const Ref<Text>& text : {leaderboardHeader, leaderboardTitles, leaderboardRatings, leaderboardScore})
        SetShown(text, shown);
}

// Sets up one of two screens. Without a run it stops after blocking the pause, and no timer to
// leave is armed.
void LS_ArenaUI::ZeroWaypointsEvent() {
    LevelSettings::Instance->DisablePaused = true;
    if (!ArenaPersistence::Instance) return;
    if (Run().IsEnded()) {
        Event3();
        // Event3 arms this timer itself in the endless arena, so here it is needed for the
        // ordinary one alone.
        if (!InChallenges()) TimeEvent(RESULTS_SECONDS, LEAVE_EVENT);
    } else {
        // CurrentWave counts the cleared waves, so a new run at 0 shows round 1.
        SetText(RoundText, G::Loc(MM_Round, "Round ") + std::to_string(Run().CurrentWave + 1));
        if (FinishTextGO) FinishTextGO->SetActive(false);
        if (InChallenges()) {
            // A remainder of 2 means rounds 3, 6, 9 and so on. The random draw is made in those
            // rounds alone.
            const bool elite = Run().CurrentWave % 3 == 2 && Random::Range(0, ELITE_CHANCE) == 0;
            // Kept in the run because the draw is random: generating again in the fight would give
            // other enemies than those shown.
            Run().ChallengesSpawn = CGM::GenerateEnemiesArena(Run().CurrentWave, elite, -1);
            ShowLineUp(Run().ChallengesSpawn, elite);
        } else {
            ShowLineUp(Run().GetCurrentEnemies(), false);
        }
        TimeEvent(LINE_UP_SECONDS, LEAVE_EVENT);
    }
    // From here on every weapon that a hero finds may pierce armour and shields.
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers()) {
        PersData& record = *Persistence::GetPData(hero->GetPlayerID());
        // A list that already holds something is left alone, so coming back here before each round
        // adds no duplicates.
        if (record.WeaponRollAttributes.empty())
            record.WeaponRollAttributes = {WeaponRollAttribute::Armor, WeaponRollAttribute::Shields};
    }
}

// They only stand there to be looked at: puppets with their brains off.
void LS_ArenaUI::ShowLineUp(const std::vector<Ref<GameObject>>& wave, bool elite) {
    // These are separate copies for show; the fight spawns its own from the same list. An enemy
    // lacking either component is passed over.
    const Waypoint::Objects shown = Waypoint::SpawnEnemies(wave, SpawnPoints);
    for (const Ref<GameObject>& enemy : shown) {
        if (const Ref<ScriptController> puppet = enemy->GetComponent<ScriptController>())
            puppet->SetEnabled(true);
        if (const Ref<AIController> brain = enemy->GetComponent<AIController>()) brain->SetEnabled(false);
    }
    // The pack's leader is the first enemy spawned. An empty line-up has no front, hence the
    // check.
    if (elite && !shown.empty())
        if (const Ref<ScalableEnemy> leader = shown.front()->GetComponent<ScalableEnemy>())
            leader->SetElite();
}

// A negative total means that there is none to name. CompletedText(12, 30) gives "You've completed
// 12 waves of 30", and with -1 the sentence ends after "waves". The pattern comes from the
// translations and is parsed at run time, so each translation must keep its placeholders valid.
std::string LS_ArenaUI::CompletedText(int waves, int of) {
    if (of < 0)
        return fmt::format(fmt::runtime(G::Loc(MM_Arena_Completed, "You've completed {} waves")), waves);
    return fmt::format(fmt::runtime(G::Loc(MM_Arena_CompletedOf, "You've completed {} waves of {}")), waves,
                       of);
}

// Fills in the result. The endless arena has no last wave, so it is rated against ENDLESS_PAR,
// arms its own timer and returns before the achievements.
void LS_ArenaUI::Event3() {
    if (!ArenaPersistence::Instance) return;
    const int waves = Run().CurrentWave;
    const std::string which = G::Loc(MM_Arena_WhichIs, "which is... ");
    if (InChallenges()) {
        if (FinishTextGO)
            if (const Ref<RectTransform> panel = FinishTextGO->GetComponent<RectTransform>())
                panel->SetAnchoredY(RESULTS_PANEL_Y);
        SetText(congratText, CompletedText(waves, -1) + "\n\n" + which +
                                 GetStatusForScore(static_cast<float>(waves) / ENDLESS_PAR));
        if (FinishTextGO) FinishTextGO->SetActive(true);
        TimeEvent(RESULTS_SECONDS, LEAVE_EVENT);
        return;
    }
    const int designed = Run().NumWaves();
    // The casts keep the fraction: 15 of 30 waves is 0.5, where whole numbers would give 0. With
    // no designed waves the score is 1, which avoids dividing by zero.
    const float score = designed > 0 ? static_cast<float>(waves) / static_cast<float>(designed) : 1;
    SetText(congratText, CompletedText(waves, designed) + "\n\n" + which + GetStatusForScore(score));
    if (FinishTextGO) FinishTextGO->SetActive(true);
    // Achievements need every designed wave cleared. They add up: Hard earns all three, Medium the
    // first two, Easy the first.
    if (waves < designed) return;
    Persistence::SteamSetAchievment(SteamAchievments::ArenaEasy);
    if (Persistence::GetDifficulty() != Difficulty::Easy)
        Persistence::SteamSetAchievment(SteamAchievments::ArenaMedium);
    if (Persistence::GetDifficulty() == Difficulty::Hard)
        Persistence::SteamSetAchievment(SteamAchievments::ArenaHard);
}

// Takes the first row whose threshold the score reaches, so the rows must run from highest to
// lowest. 29 of 30 waves is about 0.97, which misses 0.99 and gets VERY GOOD. The last row accepts
// any remaining number, so the search finds one without a check for the end.
std::string LS_ArenaUI::GetStatusForScore(float score) {
    struct Rating {
        float from;
        LocMID id;
        const char* english;
    };
    static constexpr std::array<Rating, 7> RATINGS{{
        {0.99f, MM_Excellent, "<color=green>EXCELLENT</color>"},
        {0.82f, MM_VeryGood, "<color=green>VERY GOOD</color>"},
        {0.5f, MM_Good, "<color=blue>GOOD</color>"},
        {0.3f, MM_NotBad, "<color=yellow>NOT BAD</color>"},
        {0.2f, MM_Poor, "<color=yellow>POOR</color>"},
        {0.1f, MM_Bad, "<color=red>BAD</color>"},
        {-INFINITY, MM_Hopeless, "<color=red>HOPELESS</color>"},
    }};
    const Rating& rating = *std::ranges::find_if(RATINGS, [&](const Rating& r) { return score >= r.from; });
    return Localization::GLS(rating.id, rating.english);
}

// Several timers may end here, and a leaderboard's answer arm another: only the first one leaves, since
// the run it reads is gone after it.
void LS_ArenaUI::Event2() {
    if (LevelSettings::IsFinishing() || !ArenaPersistence::Instance) return;
    if (Run().IsEnded()) {
        LevelSettings::Instance->NextLevelPath = "MainMenuScene";
        // The instance is set to null before its object is destroyed, so callbacks that arrive
        // afterwards see that no run is left and return.
        World::Destroy(&std::exchange(ArenaPersistence::Instance, nullptr)->Object());
    } else {
        LevelSettings::Instance->NextLevelPath = ArenaPersistence::GetRandomArenaLevel();
    }
    LevelSettings::FinishLevelG();
}

// The message takes the place of the result text, and the scene still leaves by itself after the
// usual time.
void LS_ArenaUI::OnLeaderboardFailed() {
    Log::Debug("Leaderboard failed");
    SetText(congratText, G::Loc(MM_Arena_NoServer, "could not connect to server"));
    TimeEvent(RESULTS_SECONDS, LEAVE_EVENT);
}

void LS_ArenaUI::OnLeaderboardReceived(const Persistence::LeaderboardDescriptor& ldbr) {
    if (!ArenaPersistence::Instance) return;
    SetShown(congratText, false);
    // By difficulty, easiest first.
    static constexpr std::array<const char*, 3> DIFFICULTY{" - Easy", " - Medium", " - Hard"};
    // Clamped because it indexes the three names below, which must stay in the order of the enum.
    const Difficulty difficulty =
        std::clamp(Persistence::GetDifficulty(), Difficulty::Easy, Difficulty::Hard);
    SetText(leaderboardHeader, std::string("Leaderboard") +
                                   (Persistence::GetNumPlayers() >= 2 ? " Coop" : "") +
                                   DIFFICULTY.at(ToInt(difficulty)));
    SetText(leaderboardScore, fmt::format("Your score is {}", Run().CurrentWave));
    // Both columns get one line for each entry, so a name and its score stand at the same height.
    std::string titles, ratings;
    for (const Persistence::LeaderboardEntry& entry : ldbr.entries) {
        titles += fmt::format("{}.  {}\n", entry.rank, entry.UserName);
        ratings += fmt::format("{}\n", entry.UserScore);
    }
    SetText(leaderboardTitles, titles);
    SetText(leaderboardRatings, ratings);
    SetLeaderboardShown(true);
    // The board shows the best; the heroes' own place is asked for apart.
    NextFrameEvent([this] { Persistence::LeaderboardGetPlayerPosition(&Object()); });
    TimeEvent(RESULTS_SECONDS, LEAVE_EVENT);
}

// The pair holds the place first and the best score second. It rewrites the score line set by
// OnLeaderboardReceived, and does nothing if the run has been destroyed in the meantime.
void LS_ArenaUI::OnCurrentPlayerPositionReceived(std::pair<int, int> position) {
    if (!ArenaPersistence::Instance) return;
    SetText(leaderboardScore,
            fmt::format("Your score is {}, your best is {}\nYour position in leaderboard: {}",
                        Run().CurrentWave, position.second, position.first));
}
