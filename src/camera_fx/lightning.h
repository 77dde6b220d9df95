#pragma once

#include "camera_fx/fx_lightning_effect.h"

/// A lightning between two points of the level root's frame.
struct LightningShape {
    Vec3 start;
    Vec3 target;
    float lifetime = 0;
    float step = 1;
    float variation = 0.5f;
};

Ref<FXLightningEffect> SpawnLightning(const Template& look, const LightningShape& shape);
/// Keeps the look's own step and variation.
void SpawnPlainLightning(Ref<GameObject> look, const Vec3& start, const Vec3& target, float lifetime);
/// These two do nothing once the lightning has gone.
void MoveLightning(Ref<FXLightningEffect> lightning, const Vec3& start, const Vec3& target);
void RemoveLightning(Ref<FXLightningEffect>& lightning);
