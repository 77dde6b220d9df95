/*
 * Raises roots and pickups together over a set time. OnStart switches the pickups off and records
 * the starting poses; setting the timer to 0 then lets OnStep run the growth, and the pickups are
 * switched on at its end. The recorded poses sit in lists parallel to the scene's, so an index
 * must mean the same object in both.
 */
#include "core/objects/script_healing_station.h"

#include "core/objects/active_object.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"

namespace {

constexpr float PICKUP_RISE = 0.43f;

}  // namespace

void Script_HealingStation::Describe(TypeInfo<Script_HealingStation>& type) {
    type.Fields(MEMBER(roots), MEMBER(rootsTargetTransforms), MEMBER(healingRootsPrefabs), MEMBER(totalTime));
}
REGISTER_COMPONENT(Script_HealingStation);

void Script_HealingStation::OnStart() {
    SetPickupsReady(false);
    for (const Ref<GameObject>& root : roots)
        rootsInitialPose.emplace_back(root->LocalPosition(), root->LocalRotation());
    for (const Ref<GameObject>& pickup : healingRootsPrefabs)
        healingRootsInitialHeight.push_back(pickup->LocalPosition().y);
}

void Script_HealingStation::OnStep() {
    if (timer < 0) return;
    timer += Clock::STEP;
    // The clamp makes the last call, just past `totalTime`, land exactly on the target. With a
    // `totalTime` of 3, 1.5 seconds gives a share of 0.5.
    Grow(Clamp01(timer / totalTime));
    if (timer <= totalTime) return;
    timer = -1;
    SetPickupsReady(true);
}

void Script_HealingStation::Grow(float share) {
    for (size_t i = 0; i < roots.size(); ++i) {
        const GameObject& target = *rootsTargetTransforms.at(i);
        const auto& [position, rotation] = rootsInitialPose.at(i);
        // Measured from the recorded pose, not the present one, so the share alone decides the
        // result and a replay starts from the ground again.
        roots[i]->SetLocalPosition(Lerp(position, target.LocalPosition(), share));
        roots[i]->SetLocalRotation(Slerp(rotation, target.LocalRotation(), share));
    }
    for (size_t i = 0; i < healingRootsPrefabs.size(); ++i) {
        const Ref<GameObject> pickup = healingRootsPrefabs[i];
        // An empty entry keeps its slot, so the heights still match their pickups.
        if (!pickup) continue;
        Vec3 position = pickup->LocalPosition();
        position.y = healingRootsInitialHeight.at(i) + PICKUP_RISE * share;
        pickup->SetLocalPosition(position);
    }
}

void Script_HealingStation::SetPickupsReady(bool ready) {
    for (const Ref<GameObject>& pickup : healingRootsPrefabs) {
        if (!pickup) continue;
        const Ref<ParticleSystem> sparkle = pickup->GetComponentInChildren<ParticleSystem>();
        ready ? sparkle->Play() : sparkle->Stop();
        pickup->GetComponentInChildren<ActiveObject>()->SetEnabled(ready);
        pickup->GetComponentInChildren<SphereCollider>()->SetEnabled(ready);
    }
}

void Script_HealingStation::Validate() const {
    // Grow looks up a target by each root's index, and `at` throws if there are too few.
    if (roots.size() != rootsTargetTransforms.size())
        Complain("expected one of rootsTargetTransforms for each root");
}
