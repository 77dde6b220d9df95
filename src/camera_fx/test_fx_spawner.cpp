/*
 * Fires its object's effect, its projectile or both whenever `timer` passes `interval`, and sends
 * the level extra messages timed against that moment.
 */
#include "camera_fx/test_fx_spawner.h"

#include "camera_fx/fx_params.h"
#include "combat_data/projectile_emitter.h"
#include "core/level_settings.h"

void TestFXSpawner::Describe(TypeInfo<TestFXSpawner>& type) {
    type.Fields(MEMBER(interval), MEMBER(FXEvent), MEMBER(Projectile), MEMBER(additionalEvents),
                MEMBER(additionalEventsOffsets));
}
REGISTER_COMPONENT(TestFXSpawner);

void TestFXSpawner::OnStep() {
    timer += Clock::STEP;
    additionalEventsTicked.resize(additionalEvents.size());
    // Runs before Fire resets the timer, so a message with an offset of 0 still goes out in the
    // step of the firing. With an interval of 3, an offset of -1 sends it just after 2 seconds.
    for (size_t i = 0; i < additionalEvents.size(); ++i) {
        if (additionalEventsTicked[i] || timer <= interval + additionalEventsOffsets.at(i)) continue;
        additionalEventsTicked[i] = true;
        LevelSettings::SPT()->Broadcast(additionalEvents[i], {}, Delivery::Optional);
    }
    if (timer > interval) Fire();
}

void TestFXSpawner::Fire() {
    timer = 0;
    additionalEventsTicked.clear();
    if (FXEvent) Object().Broadcast("SpawnFXEvent", FXParams{0, 1, {}});
    if (Projectile) {
        const auto emitter = Object().GetComponentInChildren<ProjectileEmitter>();
        emitter->CreateProjectile(0, true, nullptr);
        emitter->DetachProjectile();
    }
}
