/*
 * Collects quads as triangles in one vertex array and divides that array into runs of equal
 * texture, material and clip. AddRect and the flat AddQuad only prepare corners; the quads all
 * enter through the Vertex version. A quad can join the last run but no earlier one, as that would
 * change the drawing order.
 */
#include "engine/render/draw_list.h"

#include "engine/render/material.h"

namespace {

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

}  // namespace

void DrawList::AddQuad(const std::array<Vertex, 4>& corners, const Texture* texture,
                       const Material* material) {
    // Treated as no material, so that such quads share a run with those that pass null.
    if (material && !*material && material->Shader().Empty()) material = nullptr;
    if (runEnded || runs.empty() || runs.back().texture != texture || runs.back().material != material ||
        !SameClip(runs.back().clip, clip))
        runs.push_back({texture, material, clip, static_cast<int>(vertices.size()), 0});
    runEnded = false;
    // Two triangles along the diagonal from corner 0 to corner 2. Two quads alike make one run of
    // 12 vertices, and the next run starts at vertex 12.
    for (int corner : {0, 1, 2, 0, 2, 3}) {
        vertices.push_back(corners[corner]);
        ++runs.back().vertexCount;
    }
}

void DrawList::AddQuad(const std::array<Vec2, 4>& corners, const Rect& uv, const Color& color,
                       const Texture* texture, const Material* material) {
    const Pixel tint = Pixel::From(color);
    AddQuad(
        {Vertex{Vec3(corners[0], 0), tint, uv.min}, Vertex{Vec3(corners[1], 0), tint, {uv.min.x, uv.max.y}},
         Vertex{Vec3(corners[2], 0), tint, uv.max}, Vertex{Vec3(corners[3], 0), tint, {uv.max.x, uv.min.y}}},
        texture, material);
}

void DrawList::AddRect(const Rect& rect, const Rect& uv, const Color& color, const Texture* texture,
                       const Material* material) {
    AddQuad({rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)}, uv, color,
            texture, material);
}

// runEnded can stay as it is: with no runs left, the next quad opens one anyway.
void DrawList::Clear() {
    vertices.clear();
    runs.clear();
    clip.reset();
}
