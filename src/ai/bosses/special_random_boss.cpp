/*
 * Sizes a boss by stage through Calculate and schedules a rage whenever a blow takes his life into
 * a lower band.
 */
#include "ai/bosses/special_random_boss.h"

#include "core/g.h"

namespace {

constexpr float RAGE_SECONDS = 8;

/// 0 for 1 to 100 points, 1 for 101 to 200.
int BandOf(int life) {
    // Without the subtraction a full 200 points would count as band 2, and the lightest scratch
    // would start a rage.
    return (life - 1) / G::LIFE_MULT;
}

}  // namespace

void Special_RandomBoss::Describe(TypeInfo<Special_RandomBoss>& type) {
    type.Fields(MEMBER(baseHealth), MEMBER(maxHealth));
}
REGISTER_COMPONENT(Special_RandomBoss);

void Special_RandomBoss::OnCreate() {
    EnragingBoss::OnCreate();
    myCC->OnReceiveDmg.Add(this, [this](int wasHealth, int newHealth, bool, bool dead) {
        // A blow that crosses several bands, as from 350 to 120, still schedules one rage.
        if (!dead && BandOf(newHealth) < BandOf(wasHealth)) ScheduleRage(RAGE_SECONDS);
    });
}

void Special_RandomBoss::Calculate(int stage) {
    // With the default 2 and 8, stages 0 to 3 come to 2, 4, 6 and 8 units.
    const auto unitsAt = [this](float share) {
        return RoundToInt(Lerp<float>(baseHealth, maxHealth, share));
    };
    int units = maxHealth;
    if (stage == 0) {
        units = baseHealth;
    } else if (stage == 1) {
        units = unitsAt(0.3f);
        myCC->ArmorPoints = 1;
    } else if (stage == 2) {
        units = unitsAt(0.6f);
        myCC->ArmorPoints = std::min(units, 3);
        // Shields take at most what armour has left over: 4 units give 3 armour and 1 shield.
        myCC->ShieldPoints = std::min(units - myCC->ArmorPoints, 3);
    } else {
        myCC->ArmorPoints = units / 2;
        // The odd unit goes to the shields, so 7 units split into 3 and 4.
        myCC->ShieldPoints = units - myCC->ArmorPoints;
    }
    myCC->CurrentLife = myCC->MaxLife = units * G::LIFE_MULT;
}
