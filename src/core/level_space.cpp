/*
 * Converts between world space and the level root's frame; both the camera parent and the level
 * root must exist before any call.
 */
#include "core/level_space.h"

#include "camera_fx/camera_parent_behavior.h"
#include "core/level_settings.h"

float CameraX() {
    return CameraParentBehavior::Instance->Object().Position().x;
}

Vec3 LevelPositionOf(const GameObject& object) {
    return LevelSettings::SPT()->InverseTransformPoint(object.Position());
}

Vec3 LevelToWorld(const Vec3& direction) {
    return LevelSettings::SPT()->TransformDirection(direction);
}
