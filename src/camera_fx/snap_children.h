#pragma once

#include "engine/scene/component.h"

/// Keeps the direct children tagged "Snappable" on the pixel grid.
class SnapChildren : public Component {
public:
    /// Snaps from each child's first local position, so that rounding never adds up.
    bool keepRelative = false;

    static void Describe(TypeInfo<SnapChildren>& type);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    struct Snappable {
        Ref<GameObject> child;
        Vec3 initialPos;
    };

    std::vector<Snappable> snappable;
};
