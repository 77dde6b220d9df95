#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// The fading line behind a swung or flying weapon. Its owner adds the points and ages them.
class WeaponTrailRendererController : public Component {
public:
    int maxPointsCount = 25;
    float pointLifetime = 10;

    static void Describe(TypeInfo<WeaponTrailRendererController>& type);

    /// A point in the world, with a starting age. It shows from the next AltUpdate.
    void AddPoint(float timeAdded, const Vec3& position);
    /// Ages the points, drops the old ones and redraws.
    void AltUpdate(float updTime);
    void SetColors(const Color& a, const Color& b);

    void OnCreate() override;

private:
    std::vector<Vec3> points;
    std::vector<float> pointsTimes;
    Ref<LineRenderer> myLineRenderer;
};
