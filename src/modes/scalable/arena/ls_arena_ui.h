#pragma once

#include "core/level_script.h"
#include "core/save/persistence.h"

class Text;

/// The line-up between the waves of an arena run: it announces the round, shows the next wave's enemies
/// standing still, and after a moment sends the heroes to a fight scene drawn at random. When the run has
/// ended it shows the results instead, and returns to the main menu a little later.
class LS_ArenaUI : public LevelScript {
public:
    static constexpr float LINE_UP_SECONDS = 2;
    static constexpr float RESULTS_SECONDS = 10;
    /// The endless arena is rated against this many waves: three stages.
    static constexpr int ENDLESS_PAR = 90;
    /// The timer event that leaves the scene.
    static constexpr int LEAVE_EVENT = 2;

    std::vector<Ref<GameObject>> SpawnPoints;
    Ref<Text> RoundText;
    Ref<GameObject> FinishTextGO;
    Ref<Text> congratText;
    Ref<Text> leaderboardHeader, leaderboardTitles, leaderboardRatings, leaderboardScore;
    std::vector<Ref<GameObject>> objsDisableToCongrats;

    static void Describe(TypeInfo<LS_ArenaUI>& type);

    void OnCreate() override;

    void ZeroWaypointsEvent();
    void Event2();
    void Event3();
    /// The rating word for a share of the waves cleared.
    static std::string GetStatusForScore(float score);

    // What a leaderboard service would answer. Nothing here asks one, so these only run when one is added.
    void OnLeaderboardFailed();
    void OnLeaderboardReceived(const Persistence::LeaderboardDescriptor& ldbr);
    void OnCurrentPlayerPositionReceived(std::pair<int, int> position);

    /// The results' first line, in the player's language.
    static std::string CompletedText(int waves, int of);

private:
    void ShowLineUp(const std::vector<Ref<GameObject>>& wave, bool elite);
    void SetLeaderboardShown(bool shown);
};
