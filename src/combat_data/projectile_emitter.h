#pragma once

#include "engine/scene/component.h"

/// On a fighter's model: makes a projectile, holds it through the wind-up and lets it fly.
class ProjectileEmitter : public Component {
public:
    /// By projectile id.
    std::vector<Template> projectilesToSpawn;
    /// Made and not yet released.
    Ref<GameObject> spawnedProjectile;
    bool OrientRight = false;

    static void Describe(TypeInfo<ProjectileEmitter>& type);

    /// `SocketToAttach` names a descendant of `owner` to hold it; without one the emitter does.
    void CreateProjectile(int projID, bool orientRight, Ref<GameObject> owner,
                          std::string_view SocketToAttach = {});
    void DetachProjectile();
    void DestroyProjectile();

    void OnLateFrame() override;

private:
    void AimHeldProjectile();
    Quat Aim() const;
};
