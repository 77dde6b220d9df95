#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Swaps parts of a scene, once at its start, when the player uses the touch controls.
class TouchSwitcher : public Component {
public:
    std::vector<Ref<Component>> ordComponents;
    std::vector<Ref<GameObject>> gameObjects;
    std::vector<Ref<Component>> touchComponents;
    std::vector<Ref<GameObject>> touchObjects;
    int PlayerID = 0;

    static void Describe(TypeInfo<TouchSwitcher>& type);
    void OnStart() override;
};
