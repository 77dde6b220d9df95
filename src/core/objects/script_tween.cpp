/*
 * Slides a local position over time; the timer alone drives it, so resetting that replays the
 * slide.
 */
#include "core/objects/script_tween.h"

#include "camera_fx/pixel_snap.h"

void Script_Tween::Describe(TypeInfo<Script_Tween>& type) {
    type.Fields(MEMBER(offset), MEMBER(time), MEMBER(snapping));
}
REGISTER_COMPONENT(Script_Tween);

void Script_Tween::OnStart() {
    init = Object().LocalPosition();
}

void Script_Tween::OnStep() {
    timer += Clock::STEP;
    // Without a positive `time` there is no division, and the full offset applies.
    const Vec3 position = Lerp(init, init + offset, time > 0 ? timer / time : 1);
    Object().SetLocalPosition(snapping ? PixelSnap::Nearest(position) : position);
}
