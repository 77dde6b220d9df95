#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/picture.h"

class GlMesh;

/// How the vertex shader moves a part. The values are known to engine/mesh.vert.
enum class Motion : uint8_t { None, Sway, Flame, Wave };

struct MeshVertex {
    Vec3 position;
    /// Alpha is the glow.
    Pixel color;
    /// Where the pattern is read, in units along the face.
    Vec2 surface;
    std::array<int8_t, 4> normal{};
    uint8_t bone = 0;
    uint8_t pattern = 0;
    Motion motion = Motion::None;
    /// In 255ths of a unit.
    uint8_t motionReach = 0;

    Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) * (1 / 127.f); }
    void SetNormal(const Vec3& unit) {
        for (int axis = 0; axis < 3; ++axis) normal[axis] = static_cast<int8_t>(unit[axis] * 127);
    }
};

/// Turns normals, but does not keep their length. Unlike an inverse it exists when an axis is scaled to
/// nothing.
glm::mat3 NormalMatrix(const Mat4& transform);

/// Flat-shaded triangles, each part fixed to one bone.
struct Mesh {
    static constexpr int MAX_BONES = 256;

    struct Bone {
        /// Empty for bone 0, the renderer's own object.
        std::string name;
        /// Of the parts on it, in its space.
        std::optional<Bounds> bounds;
    };

    Mesh();
    ~Mesh();

    bool IsSkinned() const { return bones.size() > 1; }
    /// For the render passes.
    const GlMesh& Uploaded() const;

    std::vector<MeshVertex> vertices;
    /// The triangles that cast shadows come first.
    std::vector<uint32_t> indices;
    int casterIndexCount = 0;
    std::vector<Bone> bones;
    /// Of the vertices as they stand, whatever their bones.
    Bounds bounds;

private:
    mutable std::unique_ptr<GlMesh> uploaded;
};
