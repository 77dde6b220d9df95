#pragma once

#include "combat_data/projectile_extender.h"

class ProjectileScript;

/// Makes an unguided spell grow as it leaves its caster, slow down, return, and vanish in the caster's hand.
class Special_SpellGuidedOrb : public ProjectileExtender {
public:
    /// The deceleration.
    float speedSpeed = 1;
    float fullsize = 1;
    float smallsize = 0.2f;

    static void Describe(TypeInfo<Special_SpellGuidedOrb>& type);

    void OnAfterDetachEvent() override;
    void OnAfterUpdateEvent() override;

private:
    /// Absent until the release.
    Ref<ProjectileScript> myProj;
    float initialSpeed = 0;
};
