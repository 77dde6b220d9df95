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
    /// The load has arrived: it lies where it falls and is never offered to be picked up again.
    void PutDownForGood();

    void OnStart() override;
    void OnStep() override;
    void Validate() const override;

private:
    void SetSolid(bool solid);
    void SetWaiting(bool waiting);

    bool falling = true;
    bool delivered = false;
    /// The local height at the last check.
    float oposy = 0;
    float checkTimer = 0;
};
