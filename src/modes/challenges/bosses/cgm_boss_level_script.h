#pragma once

#include "core/save/achievements.h"
#include "modes/scalable/scalable_level_script.h"

/// The base of the stage bosses' levels. A boss level has no rewards screen: once its boss is beaten it calls
/// BeginStageEnd, and the heroes are lifted, struck by the green lightning of Dov'Ireziz while it counts
/// down, and set down one stage further, their skills traded for points of Dov'Ireziz. Then the level leaves
/// for `NextLevelPath`, the camp, whose arrival save keeps the new stage.
class CGMBossLevelScript : public ScalableLevelScript {
public:
    /// Seconds from the boss's defeat to the lift, and of the rise, at one unit a second.
    static constexpr float LIFT_DELAY = 2;
    static constexpr float RISE_SECONDS = 2;
    /// Strikes fall on each whole second of the countdown but the last.
    static constexpr float COUNTDOWN_SECONDS = 5;
    static constexpr float FINAL_DELAY = 2;
    static constexpr float POPUP_DELAY = 2.5f;
    static constexpr float LEAVE_DELAY = 3;
    static constexpr int STAGE_COINS = 50;
    static constexpr int POWER_GAINED = 4;

    bool endSequence = false;
    float endTimerA = RISE_SECONDS;
    float endTimerB = -1;

    static void Describe(TypeInfo<CGMBossLevelScript>& type);

    void OnStep() override;

    /// Marks a defeat here as one by a boss, which the camp remembers.
    void Event000();
    /// May be called more than once: the stage is granted once all the same.
    void BeginStageEnd();
    void FinalEnd();

    /// The boss's own achievement and the one for beating him on hard.
    virtual SteamAchievments BossAchievement() const = 0;
    virtual SteamAchievments HardAchievement() const = 0;

    /// Whether the stage has been granted.
    bool StageGranted() const { return granted; }

private:
    void StepStageEnd();
    void StrikeHeroes();

    bool granted = false;
};
