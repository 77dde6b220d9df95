#pragma once

#include "engine/scene/component.h"

/// Holds its model still and then plays one state, so that a shot can be timed.
class Promo_AnimatorPlay : public Component {
public:
    std::string whatToPlay;
    /// Real seconds.
    float delay = 0;

    static void Describe(TypeInfo<Promo_AnimatorPlay>& type);

    void OnStart() override;
    void OnFrame() override;

private:
    float timer = 0;
};
