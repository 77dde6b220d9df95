#pragma once

#include "engine/scene/component.h"

/// Kills the first character who is knocked into its trigger.
class SpikeboardScript : public Component {
public:
    static void Describe(TypeInfo<SpikeboardScript>&) {}

    void OnTriggerEnter(Ref<Collider> other) override;
};
