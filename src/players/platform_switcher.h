#pragma once

#include <vector>
#include "engine/scene/component.h"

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
