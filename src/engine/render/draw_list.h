#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/picture.h"

class Material;
class Texture;

/// Tinted, textured quads, drawn in the order in which they are added. Textures and materials must outlive
/// the frame.
class DrawList {
public:
    struct Vertex {
        Vec3 position;
        Pixel color;
        Vec2 uv;
    };
    /// Neighbouring quads that are drawn alike.
    struct Run {
        const Texture* texture;
        const Material* material;
        std::optional<Rect> clip;
        int firstVertex;
        int vertexCount;
    };

    /// Texture positions start at the bottom left.
    static constexpr Rect WHOLE{{0, 0}, {1, 1}};

    // Corners run bottom left, top left, top right, bottom right. No texture is white; no material, or one
    // that names nothing, is plain alpha blending.
    void AddQuad(const std::array<Vertex, 4>& corners, const Texture* texture, const Material* material);
    void AddQuad(const std::array<Vec2, 4>& corners, const Rect& uv, const Color& color,
                 const Texture* texture = nullptr, const Material* material = nullptr);
    void AddRect(const Rect& rect, const Rect& uv, const Color& color, const Texture* texture = nullptr,
                 const Material* material = nullptr);
    /// Cuts what is added from now on to a rectangle of the target's pixels.
    void SetClip(const std::optional<Rect>& pixels) { clip = pixels; }
    const std::optional<Rect>& Clip() const { return clip; }
    /// Keeps the next quad out of the last run.
    void EndRun() { runEnded = true; }
    void Clear();

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Run>& Runs() const { return runs; }

private:
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    std::optional<Rect> clip;
    bool runEnded = false;
};
