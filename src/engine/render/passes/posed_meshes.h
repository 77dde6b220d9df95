#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/gl/gl_objects.h"

/// The frame's figures, posed into one mesh.
///
/// A software renderer prepares all triangles on one thread, at several times the cost of doing this here and
/// leaving out the half that faces away.
class PosedMeshes {
public:
    PosedMeshes();

    void Clear();
    /// Adds those of the mesh's first `indexCount` indices whose faces are seen when looking along `gaze`; a
    /// zero `gaze` sees all. A bone without volume hides its parts.
    IndexRange Add(const Mesh& mesh, int indexCount, std::span<const Mat4> bones, const Vec3& gaze);
    /// After the last Add. Returns the whole of it.
    IndexRange Upload();
    const GlMesh& Uploaded() const { return uploaded; }

private:
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    GlMesh uploaded;
};
