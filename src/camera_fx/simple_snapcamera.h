#pragma once

#include "engine/scene/component.h"

class Camera;

/// The world map's camera rig, which follows the pawn's model.
class SimpleSnapcamera : public Component {
public:
    static inline Ref<SimpleSnapcamera> Instance;

    float zrange = 10;
    /// A whole number of pixels, or the rig leaves the grid.
    float xoffset = 0;
    /// Raised after each move with the rig's new x and y.
    Delegate<void(Vec2)> OnSnapped;

    static void Describe(TypeInfo<SimpleSnapcamera>& type);

    /// The pawn calls it once it has snapped its model, its first child.
    void OnControllerUpdated();
    Ref<Camera> GetCam() const { return childCamera; }

    void OnCreate() override;

private:
    Ref<Camera> childCamera;
    Ref<GameObject> target;
};
