/*
 * Gathers the tagged children once, on creation, and floors their world positions to the grid in
 * every late frame. Children added or tagged later are not picked up.
 */
#include "camera_fx/snap_children.h"

#include "camera_fx/pixel_snap.h"

void SnapChildren::Describe(TypeInfo<SnapChildren>& type) {
    type.Fields(MEMBER(keepRelative));
}
REGISTER_COMPONENT(SnapChildren);

void SnapChildren::OnCreate() {
    for (GameObject* child : Object().ChildView()) {
        if (child->tag == Name("Snappable")) snappable.push_back({child, child->LocalPosition()});
    }
}

void SnapChildren::OnLateFrame() {
    for (const auto& [child, initialPos] : snappable) {
        if (!child) continue;
        // On a grid of 0.1, a parent that moves 0.04 a frame would otherwise leave the child
        // behind, as each floor takes the 0.04 back.
        if (keepRelative) child->SetLocalPosition(initialPos);
        child->SetPosition(PixelSnap::Floor(child->Position()));
    }
}
