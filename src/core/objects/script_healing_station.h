#pragma once

#include "engine/scene/component.h"

/// Roots grow out of the ground and lift healing pickups, which can be taken once they have risen.
class Script_HealingStation : public Component {
public:
    std::vector<Ref<GameObject>> roots;
    /// The local pose that each root grows to.
    std::vector<Ref<GameObject>> rootsTargetTransforms;
    /// Each has an ActiveObject, a sphere collider and particles, on it or below it.
    std::vector<Ref<GameObject>> healingRootsPrefabs;
    float totalTime = 3;

    static void Describe(TypeInfo<Script_HealingStation>& type);

    void PlayCinematic() { timer = 0; }

    void OnStart() override;
    void OnStep() override;
    void Validate() const override;

private:
    void Grow(float share);
    void SetPickupsReady(bool ready);

    std::vector<std::pair<Vec3, Quat>> rootsInitialPose;
    std::vector<float> healingRootsInitialHeight;
    /// Negative while idle.
    float timer = -1;
};
