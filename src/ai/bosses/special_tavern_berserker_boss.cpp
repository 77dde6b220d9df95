/*
 * Watches his life in whole units and reports to the level when a blow lowers the count or kills
 * him, up to a fixed number of reports.
 */
#include "ai/bosses/special_tavern_berserker_boss.h"

#include "core/g.h"
#include "core/level_events.h"

REGISTER_COMPONENT(Special_TavernBerserkerBoss);

void Special_TavernBerserkerBoss::OnStart() {
    if (!myCC) return;
    myCC->OnReceiveDmg.Add(this, &Special_TavernBerserkerBoss::OnReceiveDmg);
    fullhealth = UnitsShown();
}

int Special_TavernBerserkerBoss::UnitsShown() const {
    // Rounding up keeps a unit until its last point is gone: at 100 points a unit, 201 shows 3 and
    // 200 shows 2.
    return CeilToInt(static_cast<float>(myCC->CurrentLife) / G::LIFE_MULT);
}

void Special_TavernBerserkerBoss::OnReceiveDmg() {
    constexpr int MAX_REPORTS = 2;
    if (times >= MAX_REPORTS) return;
    if (myCC->IsDead()) {
        // Blows and burns go on landing on the body, and each report pays a reward.
        times = MAX_REPORTS;
        SendToLevel("Event1000");
    } else if (UnitsShown() < fullhealth) {
        // A blow that takes two units at once therefore makes one report.
        fullhealth = UnitsShown();
        ++times;
        SendToLevel("BossEvent");
    }
}
