/*
 * Shows hints and journal notices, and settles how a level is won or lost. CompleteLevel pays
 * experience and checks achievements but leaves the scene running, while STANDARD_DIE_HANDLING
 * hooks STD_ONDIE to the players' deaths, which picks the next scene and calls FinishLevelG. Timed
 * hints keep their counters in Instance and need it set; SetJournalEntry works without it.
 */
#include "characters/char_controller.h"
#include "core/g.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "modes/challenges/in_challenges.h"
#include "modes/scalable/arena_persistence.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/persistent_ui.h"

namespace {

constexpr int EXP_PER_LIFE_UNIT = 10;
constexpr float JOURNAL_NOTICE_SECONDS = 2;

using Players = std::vector<Ref<CharController>>;

void GrantLevelExp(int exp, const Players& players) {
    int healthBonus = 0;
    int shieldBonus = 0;
    // With exp 100, one player with 2 life units and 5 shields gets 100 + 2 * 10 + 5 = 125. The
    // banner takes the three parts separately, the save only their sum.
    for (const Ref<CharController>& player : players) {
        healthBonus += player->CurrentLife / G::LIFE_MULT * EXP_PER_LIFE_UNIT;
        shieldBonus += player->TempShields;
    }
    GUIDriver::ShowLevelCompleted(true, exp, healthBonus, shieldBonus);
    Persistence::AddLevelExp(exp + healthBonus + shieldBonus);
}

void ReportLevelAchievements(const Players& players) {
    if (std::ranges::all_of(players, [](const auto& player) { return player->WasInvulnerable(); })) {
        Persistence::SteamSetAchievment(SteamAchievments::Untouchable);
    }
    if (std::ranges::none_of(players, [](const auto& player) { return player->WasMovingUpDown(); })) {
        Persistence::SteamSetAchievment(SteamAchievments::DGame);
    }
}

/// The camp gives back half of the carried experience when it comes up from the reloaded save.
void ScheduleReturnToCamp(Persistence& hub) {
    // Runs before FinishLevelG, which then loads the scheduled save's scene instead of
    // NextLevelPath.
    hub.CGMTransferExp = hub.CGMExp;
    hub.CGMTransferExp2 = hub.CGMExp2;
    hub.CGMBeatenByBoss = hub.CGMBoss;
    hub.LoadScheduled = LoadScheduleFlag::LastsaveLoad;
}

}  // namespace

void LevelScript::ShowHintForSeconds(LocMID mid, const std::string& txt, float time,
                                     const PlayerList& players) {
    const std::vector<int> indices = players.Indices();
    GUIDriver::ShowHint(mid, txt, indices);
    for (const int player : indices) {
        // A hint of 5 seconds shown at 0 counts 1, a second one shown at 3 counts 2. At 5 the
        // first timer finds 2 instead of 1 and leaves the newer hint alone.
        const int shown = ++Instance->hintID.at(player);
        TimeEventStatic(time, [player, shown] {
            if (Instance->hintID[player] == shown) GUIDriver::HideHint(player);
        });
    }
}

void LevelScript::HideHints() {
    GUIDriver::HideHints();
}

void LevelScript::SetJournalEntry(LocMID entry) {
    SetJournalEntry(entry, LocMID::MM_QUEST_MAIN);
}

void LevelScript::SetJournalEntry(LocMID entry, LocMID quest) {
    const auto write = [entry, quest] {
        Persistence::AddJournalEntry(entry, quest);
        PersistentUI::ShowNotification(LocMID::MM_UI_NewJournalEntry, "New journal entry",
                                       JOURNAL_NOTICE_SECONDS);
    };
    if (Instance) {
        Instance->NextFrameEvent(write);
    } else {
        // Without a level script there is no timer to wait on, so the entry is written at once.
        write();
    }
}

void LevelScript::CompleteLevel(int exp) {
    const Players players = PlayerSpawnpoint::GetExistingCharControllers();
    // Zero skips the banner and the bonuses, but achievements are still checked.
    if (exp > 0) GrantLevelExp(exp, players);
    ReportLevelAchievements(players);
}

void LevelScript::STANDARD_DIE_HANDLING() {
    for (const Ref<CharController>& player : PlayerSpawnpoint::GetExistingCharControllers()) {
        player->OnDie.Add(this, &LevelScript::STD_ONDIE);
    }
}

void LevelScript::STD_ONDIE() {
    // The first death ends the level, so all players are unhooked to keep a second death from
    // running this again.
    for (const Ref<CharController>& player : PlayerSpawnpoint::GetExistingCharControllers()) {
        player->OnDie.Remove(this, &LevelScript::STD_ONDIE);
    }
    // A fall while the picture already fades to the next scene must not take the victory back.
    if (LevelSettings::IsFinishing()) return;
    // Arenas and levels outside challenges go to the death screen, other challenges back to camp.
    if (ArenaPersistence::Instance || !InChallenges()) {
        LevelSettings::Instance->NextLevelPath = "DeathScreen";
    } else {
        ScheduleReturnToCamp(*Persistence::Instance);
    }
    LevelSettings::FinishLevelG();
}
