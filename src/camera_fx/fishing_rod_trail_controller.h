#pragma once

#include "engine/scene/component.h"

/// A line from a rod's tip to its float that sags toward a third point.
class FishingRodTrailController : public Component {
public:
    Ref<GameObject> setPoint;
    Ref<GameObject> distPoint;
    Ref<GameObject> downPoint;
    int count = 10;

    static void Describe(TypeInfo<FishingRodTrailController>& type);

    void OnStart() override;
    void OnStep() override;

private:
    void Redraw();
};
