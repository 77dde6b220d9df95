/*
 * Keeps the latest Left and Right presses as a string and runs an effect when it equals one of the
 * sequences. Each effect is a plain function in a table, and Allowed decides whether a match
 * counts.
 */
#include "menus/hidden_sequences.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "items/level_exp.h"
#include "modes/challenges/in_challenges.h"
#include "modes/scalable/arena_persistence.h"
#include "players/keys.h"
#include "players/player_spawnpoint.h"

namespace {

constexpr size_t SEQUENCE_LENGTH = 8;
constexpr int HEALING = 5000;
constexpr int COINS = 500;
constexpr int SKILL_POINTS = 5;
constexpr int KILLING_ATTACK = 7;

void Heal() {
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers())
        hero->DoDmg(-HEALING);
}

void AddCoins() {
    Persistence::GetPData(0)->coins += COINS;
}

void AddSkillPoints() {
    for (int i = 0; i < Persistence::GetNumPlayers(); ++i)
        Persistence::GetPData(i)->skillPoints += SKILL_POINTS;
}

void KillEnemies() {
    for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) {
        if (enemy->CantBeAttacked || enemy->IsDead()) continue;
        enemy->CurrentLife = 1;
        HitReaction reaction{};
        enemy->ReceiveHit(nullptr, 0, KILLING_ATTACK, -1, 1, HitFlags{}, reaction);
    }
}

// Everyone gets the same amount, worked out from the level in player 0's record.
void AddLevel() {
    Persistence::AddExpAll(LevelExp::GetExpForLvl(Persistence::GetPData(0)->charLevel + 1));
}

constexpr std::pair<std::string_view, void (*)()> SEQUENCES[] = {
    {"RRRRLRRR", Heal},        {"LLLLRRLL", AddCoins}, {"RLLLLRLL", AddSkillPoints},
    {"LLLLRLLL", KillEnemies}, {"RRLLLLRR", AddLevel},
};

// Debug mode overrides both bars; without it, hard difficulty or an endless arena is enough to
// refuse.
bool Allowed() {
    const bool endlessArena = InChallenges() && ArenaPersistence::Instance;
    return Persistence::Instance->debugMode ||
           (Persistence::GetDifficulty() != Difficulty::Hard && !endlessArena);
}

}  // namespace

void HiddenSequences::Press(MenuKey key) {
    if (key != MenuKey::Left && key != MenuKey::Right) return keys.clear();
    keys += key == MenuKey::Left ? 'L' : 'R';
    // Drops the oldest press, so a sequence is found even after stray ones: L and then RRRRLRRR
    // still ends in a match.
    if (keys.size() > SEQUENCE_LENGTH) keys.erase(0, 1);
    for (const auto& [sequence, effect] : SEQUENCES) {
        if (keys != sequence || !Allowed()) continue;
        // Emptied so that these presses cannot begin the next sequence. No entry equals the empty
        // string, so the rest of the loop finds no second match.
        keys.clear();
        effect();
    }
}
