/*
 * Creates, moves and removes lightning effects under the level root, in whose frame the points are
 * given.
 */
#include "camera_fx/lightning.h"

#include "core/level_settings.h"

namespace {

// The look must carry an FXLightningEffect, as the result is used unchecked.
Ref<FXLightningEffect> Spawn(Ref<GameObject> look, const Vec3& start, const Vec3& target, float lifetime) {
    const auto lightning = World::Instantiate(look, LevelSettings::SPT())->GetComponent<FXLightningEffect>();
    lightning->start = start;
    lightning->target = target;
    lightning->lifetime = lifetime;
    return lightning;
}

}  // namespace

void SpawnPlainLightning(Ref<GameObject> look, const Vec3& start, const Vec3& target, float lifetime) {
    Spawn(look, start, target, lifetime);
}

Ref<FXLightningEffect> SpawnLightning(const Template& look, const LightningShape& shape) {
    const auto lightning = Spawn(look, shape.start, shape.target, shape.lifetime);
    lightning->step = shape.step;
    lightning->variation = shape.variation;
    return lightning;
}

void MoveLightning(Ref<FXLightningEffect> lightning, const Vec3& start, const Vec3& target) {
    if (!lightning) return;
    lightning->start = start;
    lightning->target = target;
    // The effect draws from its own segments, so new fields alone would not move a line that has
    // already started.
    lightning->UpdatePositions();
}

// Takes the handle by reference to clear it, so a repeated call does nothing.
void RemoveLightning(Ref<FXLightningEffect>& lightning) {
    if (lightning) World::Destroy(&lightning->Object());
    lightning = nullptr;
}
