/*
 * Moves the platform in a straight line from where Start found it, with clock as both the elapsed
 * time and the running flag.
 */
#include "levels/later/lift_ride.h"

#include "camera_fx/pixel_snap.h"

void LiftRide::Start(Ref<GameObject> platform, const Vec3& offset, float seconds) {
    this->platform = platform;
    this->offset = offset;
    initialPos = platform->LocalPosition();
    totalTime = seconds;
    clock = 0;
}

void LiftRide::Step(float dt) {
    if (!IsRunning() || !platform) return;
    const Vec3 before = platform->LocalPosition();
    clock += dt;
    const float done = totalTime > 0 ? Clamp01(clock / totalTime) : 1.f;
    platform->SetLocalPosition(initialPos + done * offset);
    platform->SetPosition(PixelSnap::Nearest(platform->Position()));

    // Measured after the snap, so riders get the platform's real move, not the raw share of the
    // offset.
    const Vec3 moved = platform->LocalPosition() - before;
    for (const Ref<GameObject>& rider : riders) {
        if (rider) rider->SetLocalPosition(rider->LocalPosition() + moved);
    }
}
