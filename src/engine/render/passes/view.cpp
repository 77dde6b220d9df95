/*
 * Sets up an orthographic view whose place is rounded to its own pixel grid, and the matrices that
 * lead from the world to clip space and back from pixels to the view.
 */
#include "engine/render/passes/view.h"

#include <glm/gtc/matrix_transform.hpp>

View::View(const Vec3& wanted, const Quat& rotation, float halfHeight, Vec2 depthRange, Vec2 pixels)
    : rotation(rotation), pixels(pixels), pixelSize(2 * halfHeight / pixels.y) {
    Vec3 place = glm::conjugate(rotation) * wanted;
    // Rounding happens along the view's axes, and depth is left as it is.
    place = Vec3(glm::round(Vec2(place) / pixelSize) * pixelSize, place.z);
    position = rotation * place;
    worldToView = glm::translate(Mat4(), -place) * glm::mat4_cast(glm::conjugate(rotation));
    const Vec2 half = pixels * (pixelSize / 2);
    volume = {Vec3(-half, depthRange.x), Vec3(half, depthRange.y)};
}

View View::Flat(Vec2 pixels) {
    // Half the pixel height makes pixelSize 1; the centred volume is then replaced by one from the
    // corner.
    View view(Vec3(0), Quat(), pixels.y / 2, {-1, 1}, pixels);
    view.volume = {Vec3(0, 0, -1), Vec3(pixels, 1)};
    return view;
}

Vec3 View::SnapOffset(const Vec3& world) const {
    // Halves are common, and must not go one way or the other by the rounding errors of a moving camera.
    constexpr float BIAS = 0.49f;
    const Vec2 pixel = Vec2(ToView(world)) / pixelSize;
    // A point at pixel 2.5 moves to 2, one at 2.52 to 3.
    return rotation * Vec3((glm::floor(pixel + BIAS) - pixel) * pixelSize, 0);
}

Mat4 View::Projection() const {
    return glm::translate(glm::scale(Mat4(), 2.f / volume.Size()), -volume.Center());
}

Mat4 View::PixelToView() const {
    return glm::scale(glm::translate(Mat4(), volume.min), Vec3(pixelSize, pixelSize, volume.Size().z));
}
