/*
 * Spawns a lightning effect under the level's root, moves its ends and removes it again, with the
 * caller holding the reference in between.
 */
#include "ai/lightning.h"

#include "core/level_settings.h"

Ref<FXLightningEffect> SpawnLightning(const Template& look, const LightningShape& shape) {
    const Ref<FXLightningEffect> lightning =
        World::Instantiate(look, LevelSettings::SPT())->GetComponent<FXLightningEffect>();
    lightning->start = shape.start;
    lightning->target = shape.target;
    lightning->lifetime = shape.lifetime;
    lightning->step = shape.step;
    lightning->variation = shape.variation;
    return lightning;
}

void MoveLightning(Ref<FXLightningEffect> lightning, const Vec3& start, const Vec3& target) {
    if (!lightning) return;
    lightning->start = start;
    lightning->target = target;
    // The new ends are set first, since the update is to work from them.
    lightning->UpdatePositions();
}

void RemoveLightning(Ref<FXLightningEffect>& lightning) {
    if (lightning) World::Destroy(&lightning->Object());
    // Empties the caller's own reference, so a second removal does nothing.
    lightning = nullptr;
}
