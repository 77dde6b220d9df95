#pragma once

#include "engine/scene/component.h"

/// Lets a breakable prop break at any blow that its hittable face takes: a spell's or an arrow's as well as
/// a swing, which alone breaks a barrel. For props that the way depends on, which every hero must be able
/// to open. It breaks away from the nearest hero.
class BreakWhenStruck : public Component {
public:
    static void Describe(TypeInfo<BreakWhenStruck>& type);

    void OnParentHit();
    void Validate() const override;
};
