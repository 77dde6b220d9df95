/*
 * Changes the live records as the game is played: quests and their journal, experience, coins,
 * story progress, and also reports achievements. Enemy and level experience is first scaled by the
 * character's boost, then goes through AddExpInternal, which books it and turns it into levels and
 * skill points. Quests, coins and progress go to player 1's record, while experience goes to the
 * player who earned it. Nothing here writes a file, so the changes last only once the record is
 * saved.
 */
#include <algorithm>

#include "characters/char_controller.h"
#include "core/g.h"
#include "core/level_script.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "items/level_exp.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "ui/persistent_ui.h"

namespace {

constexpr float NOTIFICATION_SECONDS = 2;
constexpr float EXP_DISPLAY_SECONDS = 2;
constexpr float WRITING_VOLUME = 0.3f;
constexpr float LEVEL_UP_VOLUME = 0.2f;
constexpr float MONEY_VOLUME = 0.8f;

Ref<CharController> CharacterOf(int playerID) {
    return PlayerSpawnpoint::Instance ? PlayerSpawnpoint::GetPlayerCC(playerID) : nullptr;
}

// The member pointer picks the boost, so enemies and finished levels share this path. Without a
// character in the scene the factor is 1. A boost of 1.25 on 10 points gives 12.5, booked as 12.
void AddBoostedExp(int playerID, int expPoints, float CharController::*boost) {
    const Ref<CharController> character = CharacterOf(playerID);
    const float factor = character ? (*character).*boost : 1;
    Persistence::AddExpInternal(playerID, TruncateToInt(factor * static_cast<float>(expPoints)));
}

void AnnounceLevel(int playerID, int level) {
    const LocMID id = playerID == 0 ? LocMID::MM_UI_Notification_Player1Skillpoint
                                    : LocMID::MM_UI_Notification_Player2Skillpoint;
    PersistentUI::ShowNotification(
        id, fmt::format("Player {} has reached level {}! (+1 SP)", playerID + 1, level),
        NOTIFICATION_SECONDS);
}

}  // namespace

void Persistence::AddQuest(LocMID quest) {
    // Adding a quest twice would duplicate it and empty its journal below. A closed quest counts
    // as present too, so it is not reopened.
    if (HasQuest(quest)) return;
    PersData& record = *Instance->data;
    record.currentQuests.push_back(quest);
    // Quest and status are matched by index, so the two lists must grow together.
    record.currentQuestsStatuses.push_back(false);
    record.journal[quest] = {};
}

bool Persistence::HasQuest(LocMID quest) {
    return std::ranges::count(Instance->data->currentQuests, quest) > 0;
}

std::vector<LocMID>& Persistence::GetQuestEntries(LocMID quest) {
    return Instance->data->journal.at(quest);
}

void Persistence::CloseQuest(LocMID quest) {
    PersData& record = *Instance->data;
    const auto found = std::ranges::find(record.currentQuests, quest);
    if (found == record.currentQuests.end()) return;
    record.currentQuestsStatuses.at(found - record.currentQuests.begin()) = true;
}

void Persistence::AddJournalEntry(LocMID entry, LocMID quest) {
    // Makes sure the journal has a list for this quest, without which GetQuestEntries throws. For
    // a known quest it changes nothing.
    AddQuest(quest);
    GetQuestEntries(quest).push_back(entry);
    QarnResources::PlaySound(LibSoundEffect::Writing, WRITING_VOLUME);
}

void Persistence::GetQuestsSorted(std::vector<LocMID>& quests, std::vector<bool>& questStatuses) {
    const PersData& record = *Instance->data;
    // One pass for each status. Quests A open, B closed and C open come out as A, C, B with false,
    // false, true.
    for (const bool closed : {false, true}) {
        for (size_t i = 0; i < record.currentQuests.size(); ++i) {
            if (record.currentQuestsStatuses.at(i) != closed) continue;
            quests.push_back(record.currentQuests[i]);
            questStatuses.push_back(closed);
        }
    }
}

void Persistence::AddExp(int playerID, int expPoints) {
    AddBoostedExp(playerID, expPoints, &CharController::CalculatedEnemyExpBoost);
}

void Persistence::AddExpAll(int exp) {
    // Each player gets the full amount, scaled by their own boost, rather than a share of it.
    AddExp(0, exp);
    if (GetNumPlayers() == 2) AddExp(1, exp);
}

void Persistence::AddLevelExp(int expPoints) {
    AddBoostedExp(0, expPoints, &CharController::CalculatedLevelExpBoost);
    if (CharacterOf(1)) AddBoostedExp(1, expPoints, &CharController::CalculatedLevelExpBoost);
}

void Persistence::AddExpInternal(int playerID, int expPoints) {
    const PersDataPtr player = GetPData(playerID);
    if (!player) return Log::ErrorOnce("Experience for player {}, who is not in this game", playerID + 1);
    PersData& record = *player;
    record.Exp += expPoints;
    record.lastExpAdd = expPoints;
    record.expTimer = EXP_DISPLAY_SECONDS;
    (playerID == 0 ? Instance->CGMExp : Instance->CGMExp2) += expPoints;

    record.charLevel = std::clamp(record.charLevel, 0, LevelExp::MAX_LEVEL);
    const int levelBefore = record.charLevel;
    // One gain can bring several levels. If level 2 costs 100 and level 3 costs 150, a level 1
    // player with 260 drops to 160, then to 10, and has two more skill points at level 3.
    while (record.charLevel < LevelExp::MAX_LEVEL &&
           record.Exp >= LevelExp::GetExpForLvl(record.charLevel + 1)) {
        record.Exp -= LevelExp::GetExpForLvl(++record.charLevel);
        ++record.skillPoints;
        if (LevelScript::Instance) AnnounceLevel(playerID, record.charLevel);
    }
    // At the top the bar stays just short of full, rather than growing until the sum overflows.
    if (record.charLevel >= LevelExp::MAX_LEVEL) {
        record.Exp = std::min(record.Exp, LevelExp::GetExpForLvl(LevelExp::MAX_LEVEL) - 1);
    }
    // Levels are announced one by one above, but sound and light come once for the whole gain.
    if (record.charLevel == levelBefore) return;

    QarnResources::PlaySound(LibSoundEffect::LevelUp, LEVEL_UP_VOLUME);
    if (const Ref<CharController> character = CharacterOf(playerID)) LevelScript::AddLevelupLight(character);
}

void Persistence::AddMoney(int coins, bool dontMultiply) {
    // With two players 50 coins become 100, all in player 1's record, and the message names the
    // 100.
    const int amount = dontMultiply ? coins : coins * GetNumPlayers();
    Instance->data->coins += amount;
    const std::string label = G::Loc(LocMID::MM_Notification_RecvCoins, "You've received coins: ");
    PersistentUI::ShowNotification(LocMID::MM_Empty, label + std::to_string(amount), NOTIFICATION_SECONDS);
    QarnResources::PlaySound(LibSoundEffect::Money, MONEY_VOLUME);
}

void Persistence::IncGameProgress() {
    Instance->data->gameDonePercentage += 1;
}

void Persistence::SteamSetAchievment(SteamAchievments achievement) {
    if (Instance) {
        if (std::exchange(Instance->achievementsScene, World::SceneLoadCount()) != World::SceneLoadCount())
            Instance->achievementsTold.clear();
        // The set is filled even while no listener is installed, so one that arrives later in the
        // scene does not hear of these. Without an Instance nothing is remembered and repeats are
        // passed on.
        if (!Instance->achievementsTold.insert(achievement).second) return;
    }
    if (AchievementReported) AchievementReported(achievement);
}
