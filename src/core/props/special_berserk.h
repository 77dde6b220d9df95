#pragma once

#include "engine/scene/component.h"

/// Sends "BerserkHitEvent" to the level whenever its character is hurt, once it has had enough.
class Special_Berserk : public Component {
public:
    static void Describe(TypeInfo<Special_Berserk>&) {}

    void OnCreate() override;

private:
    void ReceiveHit();

    int strikes = 0;
};
