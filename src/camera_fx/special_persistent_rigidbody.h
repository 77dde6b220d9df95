#pragma once

#include "engine/scene/component.h"

/// Pins its object to its first local pose, whatever physics or animation did to it during the frame.
class Special_PersistentRigidbody : public Component {
public:
    static void Describe(TypeInfo<Special_PersistentRigidbody>&) {}

    void OnCreate() override;
    void OnLateFrame() override;

private:
    Vec3 ltrans;
    Quat lrot;
};
