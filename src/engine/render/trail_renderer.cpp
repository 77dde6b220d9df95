/*
 * Keeps a line's points and their times of birth in step, newest first, and updates both late in
 * the frame.
 */
#include "engine/render/trail_renderer.h"

void TrailRenderer::Describe(TypeInfo<TrailRenderer>& type) {
    type.Inherits<LineRenderer>();
    type.Fields(MEMBER(Time), MEMBER(Emitting));
}
REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Clear() {
    Points.clear();
    births.clear();
}

void TrailRenderer::OnEnable() {
    LineRenderer::OnEnable();
    WorldSpace = true;
    Clear();
}

void TrailRenderer::OnLateFrame() {
    while (!births.empty() && Clock::Now() - births.back() > Time) births.pop_back();
    Points.resize(births.size());
    // An object at rest adds no points, so its trail shortens as the old ones expire.
    if (!Emitting || (!Points.empty() && Points.front() == Object().Position())) return;
    Points.insert(Points.begin(), Object().Position());
    births.insert(births.begin(), Clock::Now());
}
