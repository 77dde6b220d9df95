#pragma once

#include "engine/scene/component.h"

/// A flickering jagged line: between two points, through a chain of objects, or along a character's body.
/// Its creator sets the fields before it starts.
class FXLightningEffect : public Component {
public:
    // In the level root's frame.
    Vec3 start;
    Vec3 target;
    float lifetime = 0;
    /// The largest sideways offset of a point.
    float variation = 5;
    /// The distance between points.
    float step = 1;
    /// Runs from the hips to the head of `avatarTransform`.
    bool useAvatar = false;
    Ref<GameObject> avatarTransform;
    bool usePoints = false;
    std::vector<Ref<GameObject>> points;

    static void Describe(TypeInfo<FXLightningEffect>& type);

    /// After `start` or `target` has moved.
    void UpdatePositions();
    void Stop() { lifetime = -100; }
};
