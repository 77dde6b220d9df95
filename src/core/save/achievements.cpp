/*
 * Builds the names of achievements and statistics, and holds the leaderboard part of Persistence,
 * which here records a request and clears it again.
 */
#include "core/save/achievements.h"

#include <array>

#include "core/save/persistence.h"

std::string KeyOf(SteamAchievments achievement) {
    // Number 7 becomes "achievment_07". The key follows the enumerator's position, so reordering
    // the enum renames keys.
    return fmt::format("achievment_{:02}", ToInt(achievement));
}

std::string KeyOf(SteamStats statistic) {
    constexpr std::array KEYS = {"stat_throws",      "stat_blocks",        "stat_dodges",
                                 "stat_airstrikes",  "stat_superstrikes",  "stat_dodgestrikes",
                                 "stat_ripostes",    "stat_doublestrikes", "stat_goldcollected",
                                 "stat_friendlyfire"};
    // Catches a statistic added without a key, but not keys in the wrong order.
    static_assert(std::ssize(KEYS) == ToInt(SteamStats::COUNT));
    return KEYS.at(ToInt(statistic));
}

bool Persistence::UpdateLeaderboardAndGetScores(std::string_view, int score, Ref<GameObject>) {
    Instance->LeaderboardDownloadPending = true;
    Instance->LeaderboardUploadPending = true;
    Instance->LeaderboardScoreUpload = score;
    return false;
}

void Persistence::OnLeaderboardFailed() {
    // The receiver must be told before the cleaning, which drops it.
    if (LeaderboardReceiver) LeaderboardReceiver->Send("OnLeaderboardFailed");
    LeaderboardClean();
}

void Persistence::LeaderboardClean() {
    LeaderboardReceiver = nullptr;
    LeaderboardDownloadPending = false;
    LeaderboardUploadPending = false;
    LeaderboardScoreUpload = 0;
}
