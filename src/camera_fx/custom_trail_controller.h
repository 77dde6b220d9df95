#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// A line through a list of objects.
class CustomTrailController : public Component {
public:
    std::vector<Ref<GameObject>> points;
    /// Takes their positions only once.
    bool IsStatic = true;

    static void Describe(TypeInfo<CustomTrailController>& type);

    void OnStart() override;
    void OnStep() override;

private:
    void Redraw();

    Ref<LineRenderer> myLineRenderer;
};
