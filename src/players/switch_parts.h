#pragma once

#include <vector>

#include "engine/scene/component.h"

inline void SwitchParts(const std::vector<Ref<Component>>& components,
                        const std::vector<Ref<GameObject>>& objects, bool on) {
    // A listed part may have been destroyed before the scene started.
    for (const Ref<Component>& component : components) {
        if (component) component->SetEnabled(on);
    }
    for (const Ref<GameObject>& object : objects) {
        if (object) object->SetActive(on);
    }
}
