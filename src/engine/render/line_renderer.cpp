/*
 * Turns a row of points into a strip of quads that faces the view. Submit drops what the view does
 * not see, has Trace put the points into the world and, for a crescent, bend them into a curve,
 * then lays one quad between each two neighbours on that path. Width and colour run from start to
 * end by index along the path, not by distance.
 */
#include "engine/render/line_renderer.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/render/passes/render_queue.h"

namespace {

constexpr int CURVE_STEPS = 5;
/// Points closer than this are a blade at rest.
constexpr float LEAST_STEP = 0.08f;
/// The length from which a crescent has its full width, and the share of it over which the tip widens.
constexpr float FULL_CRESCENT = 2.5f;
constexpr float CRESCENT_TIP = 0.2f;

float LengthOf(const std::vector<Vec3>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return length;
}

}  // namespace

void LineRenderer::Describe(TypeInfo<LineRenderer>& type) {
    type.Inherits<Renderer>();
    type.Fields(MEMBER(Points), MEMBER(WorldSpace), MEMBER(StartWidth), MEMBER(EndWidth), MEMBER(StartColor),
                MEMBER(EndColor), MEMBER(Crescent));
}
REGISTER_COMPONENT(LineRenderer);

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return WorldSpace ? Points[index] : Object().TransformPoint(Points[index]);
}

Bounds LineRenderer::WorldBounds() const {
    const Vec3 first = Points.empty() ? Object().Position() : WorldPoint(0);
    Bounds bounds{first, first};
    for (size_t i = 1; i < Points.size(); ++i) bounds.Encapsulate(WorldPoint(i));
    // The size grows by the larger width, half of it on either side, since the edges lie half a
    // width from the points.
    return Bounds::Around(bounds.Center(), bounds.Size() + std::max(StartWidth, EndWidth));
}

void LineRenderer::Trace(std::vector<Vec3>& path) const {
    path.clear();
    for (size_t i = 0; i < Points.size(); ++i) {
        const Vec3 point = WorldPoint(i);
        if (!Crescent || path.empty() || Distance(point, path.back()) > LEAST_STEP) path.push_back(point);
    }
    if (!Crescent) return;
    const int corners = static_cast<int>(path.size());
    // Repeats the end points, so the curve has neighbours to lean on at both ends. It returns a
    // copy, which stays good while `path` grows below.
    const auto corner = [&](int index) { return path[Clamp(index, 0, corners - 1)]; };
    // Three corners give steps 0 to 10, so 11 points; step 10 has i = 2 and t = 0 and lands on the
    // last corner.
    for (int step = 0; step <= (corners - 1) * CURVE_STEPS; ++step) {
        const int i = step / CURVE_STEPS;
        const float t = static_cast<float>(step % CURVE_STEPS) / CURVE_STEPS;
        path.push_back(glm::catmullRom(corner(i - 1), corner(i), corner(i + 1), corner(i + 2), t));
    }
    // The curve was added behind the corners it is made from; now they go.
    path.erase(path.begin(), path.begin() + corners);
}

void LineRenderer::Submit(RenderQueue& queue) const {
    const Bounds bounds = WorldBounds();
    if (Points.size() < 2 || !queue.view.Sees(bounds)) return;
    // Shared by all ribbons to keep its capacity, so Submit must not run on two threads at once.
    static std::vector<Vec3> path;
    Trace(path);
    // A blade at rest can leave a single point, and `last` below must be at least 1 to divide by.
    if (path.size() < 2) return;
    // A crescent 1.25 long gets half its width.
    const float fullness = Crescent ? Clamp01(LengthOf(path) / FULL_CRESCENT) : 1;
    queue.BeginQuads(bounds.Center(), SortingOrder);
    const Vec3 forward = queue.view.rotation * Axis::Forward;
    const size_t last = path.size() - 1;
    Vec3 side = queue.view.rotation * Axis::Up;
    DrawList::Vertex lower, upper;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 point = path[i];
        // At either end one of the two steps has no length, and the other alone gives the
        // direction.
        const Vec3 along =
            Normalized(point - path[i > 0 ? i - 1 : 0]) + Normalized(path[std::min(i + 1, last)] - point);
        // Where points coincide the ribbon keeps the way it was lying.
        if (const Vec3 across = Normalized(glm::cross(forward, along)); across != Vec3(0)) side = across;

        const float t = static_cast<float>(i) / static_cast<float>(last);
        const float width =
            Lerp(StartWidth, EndWidth, t) * fullness * (Crescent ? Clamp01(t / CRESCENT_TIP) : 1);
        const Vec3 half = side * (std::max(width, queue.view.pixelSize) / 2);
        const Pixel color = Pixel::From(Lerp(StartColor, EndColor, t));
        const DrawList::Vertex nextLower{point - half, color, {t, 0}}, nextUpper{point + half, color, {t, 1}};
        if (i > 0) queue.AddQuad({lower, upper, nextUpper, nextLower}, nullptr, GetMaterial());
        lower = nextLower;
        upper = nextUpper;
    }
}
