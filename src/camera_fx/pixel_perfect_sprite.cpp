/*
 * Works in two stages: OnStart scales the sprite from the camera's pixel size, then the rig's
 * first OnSnapped aligns it. The rig must have found its camera before OnStart runs.
 */
#include "camera_fx/pixel_perfect_sprite.h"

#include "camera_fx/simple_snapcamera.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

void PixelPerfectSprite::Describe(TypeInfo<PixelPerfectSprite>& type) {
    type.Fields(MEMBER(scale), MEMBER(mult), MEMBER(explicitWidth), MEMBER(explicitHeight));
}
REGISTER_COMPONENT(PixelPerfectSprite);

void PixelPerfectSprite::OnStart() {
    const Ref<SimpleSnapcamera> rig = SimpleSnapcamera::Instance;
    // Without a rig or camera the sprite keeps its authored scale and is never aligned.
    if (!rig || !rig->GetCam()) return;
    const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>();
    Vec2 texels = renderer->Sprite->Size();
    if (explicitWidth > 0) texels.x = static_cast<float>(explicitWidth);
    if (explicitHeight > 0) texels.y = static_cast<float>(explicitHeight);

    pixSize = rig->GetCam()->PixelSize();
    // The bounds must be measured at scale 1, or the authored scale would be counted twice.
    Object().SetLocalScale(Vec3(1));
    const Vec2 naturalSize(renderer->WorldBounds().Size());
    Object().SetLocalScale(Vec3(mult * scale * texels * pixSize / naturalSize, 1));
    rig->OnSnapped.Add(this, &PixelPerfectSprite::OnSnapped);
}

void PixelPerfectSprite::OnSnapped(Vec2 ipos) {
    Vec3 position = Object().Position();
    // Rounds the distance to the rig, not the position itself: with pixels of 0.5 and the rig at
    // 0.3, 1.0 becomes 0.8. Depth is left alone.
    for (int axis = 0; axis < 2; ++axis)
        position[axis] = ipos[axis] + pixSize * Round((position[axis] - ipos[axis]) / pixSize);
    Object().SetPosition(position);
    SimpleSnapcamera::Instance->OnSnapped.Remove(this, &PixelPerfectSprite::OnSnapped);
}
