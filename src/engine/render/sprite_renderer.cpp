/*
 * Draws a sprite as one quad placed by its object. Shown picks the picture for the current time,
 * and Size and Corners derive the shape from it, so bounds and drawing agree on the frame of an
 * animation.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/passes/render_queue.h"

void SpriteRenderer::Describe(TypeInfo<SpriteRenderer>& type) {
    type.Inherits<Renderer>();
    type.Fields(MEMBER(Sprite), MEMBER(Tint), MEMBER(FlipX), MEMBER(Billboard), MEMBER(Lit), MEMBER(Frames),
                MEMBER(FramesPerSecond));
}
REGISTER_COMPONENT(SpriteRenderer);

const Sprite* SpriteRenderer::Shown() const {
    if (Frames.empty()) return Sprite.Get();
    // At 1.3 seconds and 8 frames per second this is 10, which among 4 frames shows index 2. The
    // absolute value keeps a negative speed from giving a negative index.
    return Frames[static_cast<size_t>(std::abs(Clock::Now() * FramesPerSecond)) % Frames.size()].Get();
}

Vec2 SpriteRenderer::Size() const {
    const ::Sprite* sprite = Shown();
    return sprite ? sprite->Size() / sprite->pixelsPerUnit : Vec2(0);
}

std::array<Vec3, 4> SpriteRenderer::Corners() const {
    const GameObject& object = Object();
    // A negative width mirrors about the pivot: 2 units wide with a pivot of 0.25, the quad runs
    // from 0.5 to -1.5 instead of from -0.5 to 1.5.
    const Vec2 size = Size() * Vec2(FlipX ? -1 : 1, 1);
    const Vec2 pivot = Shown() ? Shown()->pivot : Vec2(0);
    Vec3 right(object.WorldMatrix()[0]), up(object.WorldMatrix()[1]);
    if (Billboard) {
        const Quat roll = Euler(0, 0, object.LocalEulerAngles().z);
        right = roll * Axis::Right * object.WorldScale().x;
        up = roll * Axis::Up * object.WorldScale().y;
    }
    right *= size.x;
    up *= size.y;
    const Vec3 corner = object.Position() - right * pivot.x - up * pivot.y;
    return {corner, corner + up, corner + up + right, corner + right};
}

Bounds SpriteRenderer::WorldBounds() const {
    const std::array<Vec3, 4> corners = Corners();
    Bounds bounds{corners[0], corners[0]};
    for (const Vec3& corner : corners) bounds.Encapsulate(corner);
    return bounds;
}

void SpriteRenderer::Submit(RenderQueue& queue) const {
    const ::Sprite* sprite = Shown();
    if (!sprite || !queue.view.Sees(WorldBounds())) return;
    std::array<Vec3, 4> corners = Corners();
    // One offset serves all four corners, so snapping moves the quad without changing its shape.
    const Vec3 snap = queue.view.SnapOffset(corners[0]);
    for (Vec3& corner : corners) corner += snap;
    queue.BeginQuads(Object().Position(), SortingOrder);
    queue.AddQuad(corners, Lit ? Tint * queue.FlatLight() : Tint, sprite->texture.get(), GetMaterial());
}
