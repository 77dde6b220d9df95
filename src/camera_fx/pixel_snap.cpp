/*
 * Holds one grid step for all snapping: the last camera given sets it, and the reset phase
 * restores the default.
 */
#include "camera_fx/pixel_snap.h"

#include "engine/base/phase.h"
#include "engine/render/camera.h"

namespace {

const PhaseHook resetHook(Phase::Reset, [] { GlobalVars::RoundingStep = GlobalVars::DEFAULT_ROUNDING_STEP; });

}  // namespace

void PixelSnap::UseGridOf(const Camera& camera) {
    GlobalVars::RoundingStep = camera.PixelSize();
}
