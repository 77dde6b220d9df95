/*
 * Keeps a trail as two parallel vectors, positions and ages, and copies the positions to a line
 * renderer. AddPoint appends to both, and AltUpdate ages, trims and redraws, so the two must stay
 * equal in length and order.
 */
#include "camera_fx/weapon_trail_renderer_controller.h"

#include "engine/render/line_renderer.h"

void WeaponTrailRendererController::Describe(TypeInfo<WeaponTrailRendererController>& type) {
    type.Fields(MEMBER(maxPointsCount), MEMBER(pointLifetime));
}
REGISTER_COMPONENT(WeaponTrailRendererController);

void WeaponTrailRendererController::OnCreate() {
    myLineRenderer = GetComponent<LineRenderer>();
}

void WeaponTrailRendererController::AddPoint(float timeAdded, const Vec3& position) {
    points.push_back(position);
    pointsTimes.push_back(timeAdded);
}

void WeaponTrailRendererController::AltUpdate(float updTime) {
    for (float& age : pointsTimes) age += updTime;
    const auto expired = std::ranges::count_if(pointsTimes, [&](float age) { return age >= pointLifetime; });
    // Trims from the front, where the earliest added points are. With 30 points, 3 expired and a
    // limit of 25, max(3, 5) drops 5; a negative limit counts as 0.
    const auto dropped = std::max(expired, std::ssize(points) - std::max(0, maxPointsCount));
    points.erase(points.begin(), points.begin() + dropped);
    pointsTimes.erase(pointsTimes.begin(), pointsTimes.begin() + dropped);
    // The line starts, in its start colour, at the weapon.
    if (myLineRenderer) myLineRenderer->Points.assign(points.rbegin(), points.rend());
}

void WeaponTrailRendererController::SetColors(const Color& a, const Color& b) {
    if (!myLineRenderer) return;
    myLineRenderer->StartColor = a;
    myLineRenderer->EndColor = b;
}
