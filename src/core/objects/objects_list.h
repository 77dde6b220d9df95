#pragma once

#include "engine/scene/component.h"

/// On a template: spawning it makes one of the listed templates instead.
class ObjectsList : public Component {
public:
    std::vector<Template> objectsList;

    static void Describe(TypeInfo<ObjectsList>& type);

    Ref<GameObject> PickRandom() const;
};
