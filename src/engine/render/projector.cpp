/*
 * Queues a decal for a box or a pyramid that extends along the object's forward axis. Size chooses
 * the shape: above 0 it is half the height of a box, otherwise FieldOfView opens a pyramid.
 */
#include "engine/render/projector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/noise.h"
#include "engine/render/passes/render_queue.h"

void Projector::Describe(TypeInfo<Projector>& type) {
    type.Inherits<Renderer>();
    type.Fields(MEMBER(Size), MEMBER(FieldOfView), MEMBER(AspectRatio), MEMBER(Near), MEMBER(Far));
}
REGISTER_COMPONENT(Projector);

Mat4 Projector::WorldToVolume() const {
    const Mat4 projection =
        Size > 0 ? glm::orthoLH_NO(-Size * AspectRatio, Size * AspectRatio, -Size, Size, Near, Far)
                 : glm::perspectiveLH_NO(FieldOfView * DEG_TO_RAD, AspectRatio, Near, Far);
    // The rightmost step applies first: a world point is moved, then turned, then projected. The
    // object's scale plays no part.
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(Object().Rotation())),
                          -Object().Position());
}

Bounds Projector::WorldBounds() const {
    // A pyramid is widest at Far, so that end sets the box: 90 degrees and a Far of 10 give a half
    // height of 10.
    const Vec2 half = Vec2(AspectRatio, 1) * (Size > 0 ? Size : Far * std::tan(FieldOfView * DEG_TO_RAD / 2));
    return Bounds{Vec3(-half, Near), Vec3(half, Far)}.Transformed(
        glm::translate(Mat4(), Object().Position()) * glm::mat4_cast(Object().Rotation()));
}

void Projector::Submit(RenderQueue& queue) const {
    constexpr float SEED_RANGE = 32;
    const Bounds bounds = WorldBounds();
    if (!GetMaterial() || !queue.view.Sees(bounds)) return;
    // Drawn from the Id alone, the seed does not change from frame to frame.
    const float seed = LatticeNoise(static_cast<int>(Id().slot), 0, Id().generation) * SEED_RANGE;
    queue.decals.push_back({&GetMaterial(), WorldToVolume(), bounds, seed});
}

void Projector::Validate() const {
    if (Far <= Near || (Size <= 0 && Near <= 0))
        Complain("needs Far beyond Near, and a pyramid needs Near above 0");
}
