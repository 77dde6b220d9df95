/*
 * Keeps the list of enabled cameras and does the geometry of an orthographic view. OnEnable and
 * OnDisable maintain the list that All and Main read. The point conversions, Sees and Draws work
 * from the object's present state and cache nothing.
 */
#include "engine/render/camera.h"

#include "engine/scene/layers.h"

namespace {
auto& cameras = *new std::vector<Camera*>();
}

void Camera::Describe(TypeInfo<Camera>& type) {
    type.Fields(MEMBER(Size), MEMBER(Near), MEMBER(Far), MEMBER(Order), MEMBER(HiddenLayers), MEMBER(Clears),
                MEMBER(Background), MEMBER(ShowsBackdrop), MEMBER(Effect), MEMBER(ScreenMaterial),
                MEMBER(Replacement), MEMBER(ReplacementTag));
}
REGISTER_COMPONENT(Camera);

// The span looks into the live list, so no camera may be enabled or disabled while someone walks
// it.
std::span<Camera* const> Camera::All() {
    return cameras;
}

Ref<Camera> Camera::Main() {
    // Order plays no part here: the camera enabled first wins.
    for (Camera* camera : cameras)
        if (camera->Object().Scene() != SceneKind::Background) return camera;
    return {};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 seen = Object().InverseTransformDirection(world - Object().Position());
    // A point straight ahead lands in the middle. With Size 5 and a picture 100 pixels high, a
    // pixel is 0.1 units, so a point 2 units to the right lands 20 pixels right of it.
    return {Vec2(seen) / PixelSize() + Picture::SIZE / 2.f, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return Object().Position() +
           Object().TransformDirection({(Vec2(screen) - Picture::SIZE / 2.f) * PixelSize(), screen.z});
}

bool Camera::Sees(const Bounds& world) const {
    const Vec3 position = Object().Position();
    // In the camera's own frame the view is an upright box. The conjugate of a unit quaternion is
    // its inverse.
    const Bounds seen = Bounds{world.min - position, world.max - position}.Transformed(
        glm::mat4_cast(glm::conjugate(Object().Rotation())));
    return seen.Intersects({{-Size * Aspect(), -Size, Near}, {Size * Aspect(), Size, Far}});
}

bool Camera::Draws(const GameObject& other) const {
    if ((other.Scene() == SceneKind::Background) != (Object().Scene() == SceneKind::Background)) return false;
    return HiddenLayers.empty() ||
           std::ranges::find(HiddenLayers, Layers::NameOf(other.Layer())) == HiddenLayers.end();
}

void Camera::OnEnable() {
    cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(cameras, this);
}

void Camera::Validate() const {
    if (Size <= 0 || Far <= Near) Complain("needs a positive Size, and Far beyond Near");
    for (const std::string& layer : HiddenLayers) Layers::Index(layer);
}
