/*
 * Takes the local position and rotation once at creation and writes both back in the late-frame
 * callback.
 */
#include "camera_fx/special_persistent_rigidbody.h"

REGISTER_COMPONENT(Special_PersistentRigidbody);

void Special_PersistentRigidbody::OnCreate() {
    ltrans = Object().LocalPosition();
    lrot = Object().LocalRotation();
}

void Special_PersistentRigidbody::OnLateFrame() {
    Object().SetLocalPosition(ltrans);
    Object().SetLocalRotation(lrot);
}
