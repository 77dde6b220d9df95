#pragma once

#include "engine/scene/component.h"

class ActiveObject;
class InclinedPhysics;

/// A load that falls freely, waits as a trigger once it lies still, and can then be carried.
class SpecialCarryObject : public Component {
public:
    Ref<Collider> myCollider;
    Ref<InclinedPhysics> myPhysics;
    Ref<ActiveObject> myAO;

    static void Describe(TypeInfo<SpecialCarryObject>& type);

    void SetFree();
    void InHands();
    void SetTrigger();

    void OnStart() override;
    void OnStep() override;
    void Validate() const override;

private:
    void SetSolid(bool solid);
    void SetWaiting(bool waiting);

    bool falling = true;
    /// The local height at the last check.
    float oposy = 0;
    float checkTimer = 0;
};
