/*
 * Holds at most one projectile, from its instantiation to its release or destruction.
 * CreateProjectile fills the slot, OnLateFrame keeps the held object turned the way OrientRight
 * says, and DetachProjectile or DestroyProjectile empties it. A release hands control to the
 * ProjectileScript, whose OnDetach comes last, once parent, rotation, speed sign and depth are
 * settled.
 */
#include "combat_data/projectile_emitter.h"

#include "combat_data/projectile_script.h"
#include "core/level_settings.h"

void ProjectileEmitter::Describe(TypeInfo<ProjectileEmitter>& type) {
    type.Fields(MEMBER(projectilesToSpawn));
    // An interrupted shot never leaves.
    type.Handler("ParentCharacterIsHurt", &ProjectileEmitter::DestroyProjectile);
    type.Handler("OnForceBlock", &ProjectileEmitter::DestroyProjectile);
}
REGISTER_COMPONENT(ProjectileEmitter);

void ProjectileEmitter::CreateProjectile(int projID, bool orientRight, Ref<GameObject> owner,
                                         std::string_view SocketToAttach) {
    // Comes before the range check, so a bad id still removes the projectile held until now and
    // leaves the slot empty.
    DestroyProjectile();
    if (projID < 0 || projID >= static_cast<int>(projectilesToSpawn.size())) {
        Log::ErrorOnce("{} has no projectile {} to create", Object().name, projID);
        return;
    }
    OrientRight = orientRight;
    const auto socket = owner && !SocketToAttach.empty() ? owner->FindDescendant(SocketToAttach) : nullptr;
    spawnedProjectile = World::Instantiate(projectilesToSpawn[projID], socket ? socket : &Object());
    spawnedProjectile->SetLocalPosition({});

    AimHeldProjectile();
    if (const auto projectile = spawnedProjectile->GetComponent<ProjectileScript>()) {
        projectile->SetOwner(owner);
    } else {
        spawnedProjectile->Send("SetOwner", owner, Delivery::Optional);
    }
}

void ProjectileEmitter::DetachProjectile() {
    // Emptying the slot first means that a later hurt or block event can't destroy a projectile
    // already in flight.
    const Ref<GameObject> released = std::exchange(spawnedProjectile, nullptr);
    if (!released || released->IsDoomed()) return;
    released->SetParent(LevelSettings::SPT());
    released->SetRotation(Aim());

    const auto projectile = released->GetComponent<ProjectileScript>();
    if (!projectile) {
        released->Send("OnDetach", {}, Delivery::Optional);
        return;
    }
    projectile->attached = false;
    // The template's own sign is dropped: a speedX of -6 leaves as 6 with OrientRight, and as -6
    // without it.
    projectile->speedX = std::abs(projectile->speedX) * (OrientRight ? 1 : -1);
    if (projectile->AlignToCharacter && projectile->owner) {
        const Vec3 position = released->LocalPosition();
        released->SetLocalPosition({position.x, position.y, projectile->owner->LocalPosition().z});
    }
    projectile->OnDetach();
}

void ProjectileEmitter::DestroyProjectile() {
    World::Destroy(std::exchange(spawnedProjectile, nullptr));
}

void ProjectileEmitter::OnLateFrame() {
    if (spawnedProjectile) AimHeldProjectile();
}

void ProjectileEmitter::AimHeldProjectile() {
    const auto projectile = spawnedProjectile->GetComponent<ProjectileScript>();
    if (projectile && !projectile->dontRotateBeforeDetached) spawnedProjectile->SetRotation(Aim());
}

Quat ProjectileEmitter::Aim() const {
    // A projectile points along its own -x, so flying right takes the half turn and flying left
    // takes none.
    return Euler(0, OrientRight ? 180 : 0, 0);
}
