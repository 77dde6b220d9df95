#pragma once

#include "engine/scene/component.h"

/// A plain list of objects. On an enemy's template, spawning it makes one of the listed templates instead;
/// on a scene object it may name some of its own parts, which a copy of the object then finds as its own.
class ObjectsList : public Component {
public:
    std::vector<Ref<GameObject>> objectsList;

    static void Describe(TypeInfo<ObjectsList>& type);

    Ref<GameObject> PickRandom() const;
};
