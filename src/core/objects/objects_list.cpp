/*
 * Exposes a list of objects and picks one at random on request.
 */
#include "core/objects/objects_list.h"

#include "engine/base/random.h"

void ObjectsList::Describe(TypeInfo<ObjectsList>& type) {
    type.Fields(MEMBER(objectsList));
}
REGISTER_COMPONENT(ObjectsList);

Ref<GameObject> ObjectsList::PickRandom() const {
    return Random::Pick(objectsList);
}
