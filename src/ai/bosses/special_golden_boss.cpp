/*
 * Turns the boss's superstrike into a special cast and starts his rage once a blow leaves him at
 * or below a life limit set by difficulty. Once he is enraged or dead, strikes go through as
 * chosen and blows schedule no further rage.
 */
#include "ai/bosses/special_golden_boss.h"

#include "core/save/persistence.h"

namespace {

constexpr float RAGE_SECONDS = 15;
/// By difficulty.
constexpr std::array RAGE_AT_LIFE{50, 100, 200};

}  // namespace

REGISTER_COMPONENT(Special_GoldenBoss);

void Special_GoldenBoss::OnCreate() {
    EnragingBoss::OnCreate();
    myAI->OnOrdinaryStrike.Add(this, &Special_GoldenBoss::OrdinaryStrike);
    myCC->OnReceiveDmg.Add(this, &Special_GoldenBoss::OnReceiveDmg);
}

int Special_GoldenBoss::OrdinaryStrike(int attackID, float, float) {
    if (attackID != AttackId::Superstrike || myCC->IsEnraged() || myCC->IsDead() ||
        !myCC->CanPerformAction()) {
        return attackID;
    }
    PlaySpecial("GoldenBossLongcast");
    return StrikeAnswer::Cancel;
}

void Special_GoldenBoss::OnReceiveDmg() {
    if (myCC->IsDead() || myCC->IsEnraged()) return;
    // At difficulty index 0 the limit is 50, so a blow from 60 to 45 starts the rage.
    if (myCC->CurrentLife <= RAGE_AT_LIFE.at(ToInt(Persistence::GetDifficulty()))) ScheduleRage(RAGE_SECONDS);
}
