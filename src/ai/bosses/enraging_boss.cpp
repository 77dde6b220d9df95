/*
 * Starts a rage through the brain's scheduled actions and ends it by a countdown.
 */
#include "ai/bosses/enraging_boss.h"

void EnragingBoss::ScheduleRage(float seconds) {
    myAI->ScheduleAction([this, seconds] {
        myCC->Enrage();
        rageTimer = seconds;
        PlaySpecial("RandomBoss-Enrage");
    });
}

void EnragingBoss::OnStep() {
    // The timer moves only while positive, so each rage is ended once.
    if (rageTimer > 0 && (rageTimer -= Clock::STEP) <= 0) myCC->DisableRage();
}
