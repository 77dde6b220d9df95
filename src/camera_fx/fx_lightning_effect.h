#pragma once

#include "engine/base/random.h"
#include "engine/scene/component.h"

class Light;
class LineRenderer;

/// One straight piece of a lightning line, in the level root's frame.
struct FXLightningSegmentDesc {
    Vec3 start;
    Vec3 target;
    int numSteps = 0;
};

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
    /// Kept at the middle of the line, so that a bolt lights what it passes.
    Ref<Light> glow;

    static void Describe(TypeInfo<FXLightningEffect>& type);

    /// After `start` or `target` has moved.
    void UpdatePositions();
    void Stop() { lifetime = -100; }

    void OnStart() override;
    void OnStep() override;

private:
    FXLightningSegmentDesc Segment(const Vec3& from, const Vec3& to) const;
    FXLightningSegmentDesc TwoPointSegment() const;
    void Redraw();

    Ref<LineRenderer> myLineRenderer;
    std::vector<FXLightningSegmentDesc> segments;
    Ref<GameObject> hips;
    Ref<GameObject> head;
    RandomGenerator flicker;
};
