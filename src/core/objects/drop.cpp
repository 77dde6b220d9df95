/*
 * Copies a template to a point, applying the template's own rotation within the point's.
 */
#include "core/objects/drop.h"

#include "core/level_settings.h"

Ref<GameObject> DropAt(Ref<GameObject> original, Ref<GameObject> point) {
    return World::Instantiate(original, point->Position(), point->Rotation() * original->LocalRotation(),
                              LevelSettings::SPT());
}
