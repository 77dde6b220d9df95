/*
 * Redraws a curved line on each step from three objects' current positions.
 */
#include "camera_fx/fishing_rod_trail_controller.h"

#include "engine/render/line_renderer.h"

void FishingRodTrailController::Describe(TypeInfo<FishingRodTrailController>& type) {
    type.Fields(MEMBER(setPoint), MEMBER(distPoint), MEMBER(downPoint), MEMBER(count));
}
REGISTER_COMPONENT(FishingRodTrailController);

void FishingRodTrailController::OnStart() {
    Redraw();
}

void FishingRodTrailController::OnStep() {
    Redraw();
}

void FishingRodTrailController::Redraw() {
    std::vector<Vec3>& line = GetComponent<LineRenderer>()->Points;
    const Vec3 tip = setPoint->Position();
    // At least 1, so that the division below holds and both ends are drawn even for a count of 0
    // or 1.
    const int last = std::max(count - 1, 1);
    line.clear();
    for (int i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // Halfway along, the point is half tip, a quarter downPoint and a quarter distPoint; at
        // the end it is distPoint alone.
        line.push_back(
            Lerp(Lerp(tip, downPoint->Position(), along), Lerp(tip, distPoint->Position(), along), along));
    }
}
