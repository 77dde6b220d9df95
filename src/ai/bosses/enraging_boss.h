#pragma once

#include "ai/bosses/enemy_behaviour.h"

/// A boss that flies into a rage for a while.
class EnragingBoss : public EnemyBehaviour {
public:
    void OnStep() override;

protected:
    /// The rage begins as soon as the boss can act.
    void ScheduleRage(float seconds);

private:
    float rageTimer = 0;
};
