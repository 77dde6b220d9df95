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

/// Swaps the desktop parts of a scene for the phone's at its start. Every build takes the phone's side.
class PlatformSwitcher : public Component {
public:
    std::vector<Ref<Component>> pcComponents;
    std::vector<Ref<GameObject>> pcObjects;
    std::vector<Ref<Component>> androidComponents;
    std::vector<Ref<GameObject>> androidObjects;

    static void Describe(TypeInfo<PlatformSwitcher>& type);
    void OnStart() override;
};
