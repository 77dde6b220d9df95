/*
 * Small helpers for searching objects, measuring them and snapping values to the pixel grid.
 */
#include "core/misc_utis.h"

#include "camera_fx/pixel_snap.h"
#include "engine/render/renderer.h"

Ref<GameObject> MiscUtis::FindInChildren(std::string_view name, Ref<GameObject> object) {
    return object->FindDescendant(name);
}

Bounds MiscUtis::GetBounds(Ref<GameObject> object) {
    // Starts as a point, so an object without renderers yields an empty box at its own position.
    Bounds bounds{object->Position(), object->Position()};
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
    return bounds;
}

float MiscUtis::RoundStep(float value) {
    return PixelSnap::Floor(value);
}

float MiscUtis::RoundStep2(float value) {
    // Negating twice turns rounding down into rounding up: on a grid of 1, 2.3 becomes -2.3, then
    // -3, then 3.
    return -PixelSnap::Floor(-value);
}
