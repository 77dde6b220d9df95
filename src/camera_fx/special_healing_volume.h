/*
 * Declares a component whose trigger handlers keep a list of occupants, which its step then heals.
 */
#pragma once

#include "engine/scene/component.h"

class CharController;

/// Heals the players in its trigger every `timeStep` seconds.
class Special_HealingVolume : public Component {
public:
    float timeStep = 2;
    float healingAmount = 20;

    static void Describe(TypeInfo<Special_HealingVolume>& type);

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnDisable() override;
    void OnStep() override;

private:
    std::vector<Ref<CharController>> controllers;
    // Seconds since the last round of healing, shared by everyone inside.
    float timer = 0;
};
