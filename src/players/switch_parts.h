#pragma once

#include <vector>

#include "engine/scene/component.h"

inline void SwitchParts(const std::vector<Ref<Component>>& components,
                        const std::vector<Ref<GameObject>>& objects, bool on) {
    for (const Ref<Component>& component : components) component->SetEnabled(on);
    for (const Ref<GameObject>& object : objects) object->SetActive(on);
}
