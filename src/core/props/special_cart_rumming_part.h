#pragma once

#include "engine/scene/component.h"

/// A cart's trigger, which knocks down the figures in its way and sends "OnVictimFell" for each.
class Special_CartRummingPart : public Component {
public:
    static void Describe(TypeInfo<Special_CartRummingPart>&) {}

    void OnTriggerEnter(Ref<Collider> other) override;
    void Validate() const override;
};
