#pragma once

#include "engine/scene/component.h"

/// An enemy's grab, on the template that its clip passes with AIThrowEvent.
class Params_InputThrow : public Component {
public:
    // The reach along each axis.
    float DistX = 0;
    float DistZ = 0;
    float DistY = 0;
    bool ForceFaceThrower = false;
    Vec3 EndAttachOffset;
    Vec3 StartAttachOffset;
    float TimeOffset = 0;
    float TweenDuration = 0;
    float ThrowForce = 0;

    static void Describe(TypeInfo<Params_InputThrow>& type);
};
