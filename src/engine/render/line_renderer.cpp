#include "engine/render/line_renderer.h"

#include "engine/render/passes/render_queue.h"

void LineRenderer::Describe(TypeInfo<LineRenderer>& type) {
    type.Inherits<Renderer>();
    type.Fields(MEMBER(Points), MEMBER(WorldSpace), MEMBER(StartWidth), MEMBER(EndWidth), MEMBER(StartColor),
                MEMBER(EndColor));
}
REGISTER_COMPONENT(LineRenderer);

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return WorldSpace ? Points[index] : Object().TransformPoint(Points[index]);
}

Bounds LineRenderer::WorldBounds() const {
    const Vec3 first = Points.empty() ? Object().Position() : WorldPoint(0);
    Bounds bounds{first, first};
    for (size_t i = 1; i < Points.size(); ++i) bounds.Encapsulate(WorldPoint(i));
    return Bounds::Around(bounds.Center(), bounds.Size() + std::max(StartWidth, EndWidth));
}

void LineRenderer::Submit(RenderQueue& queue) const {
    const Bounds bounds = WorldBounds();
    if (Points.size() < 2 || !queue.view.Sees(bounds)) return;
    queue.BeginQuads(bounds.Center(), SortingOrder);
    const Vec3 forward = queue.view.rotation * Axis::Forward;
    const size_t last = Points.size() - 1;
    Vec3 side = queue.view.rotation * Axis::Up;
    DrawList::Vertex lower, upper;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 point = WorldPoint(i);
        const Vec3 along = Normalized(point - WorldPoint(i > 0 ? i - 1 : 0)) +
                           Normalized(WorldPoint(std::min(i + 1, last)) - point);
        // Where points coincide the ribbon keeps the way it was lying.
        if (const Vec3 across = Normalized(glm::cross(forward, along)); across != Vec3(0)) side = across;

        const float t = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 half = side * (std::max(Lerp(StartWidth, EndWidth, t), queue.view.pixelSize) / 2);
        const Pixel color = Pixel::From(Lerp(StartColor, EndColor, t));
        const DrawList::Vertex nextLower{point - half, color, {t, 0}}, nextUpper{point + half, color, {t, 1}};
        if (i > 0) queue.AddQuad({lower, upper, nextUpper, nextLower}, nullptr, GetMaterial());
        lower = nextLower;
        upper = nextUpper;
    }
}
