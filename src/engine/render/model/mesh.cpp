/*
 * Works out normal matrices and uploads a mesh on first use; the upload is kept, so vertices must
 * be complete by then.
 */
#include "engine/render/model/mesh.h"

#include "engine/render/gl/gl_objects.h"

glm::mat3 NormalMatrix(const Mat4& transform) {
    const glm::mat3 axes(transform);
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                              glm::cross(axes[0], axes[1]));
    // Mirroring turns the cofactors inward; the determinant's sign turns them back.
    return cofactors * Sign(glm::determinant(axes));
}

Mesh::Mesh() : bones(1) {}

Mesh::~Mesh() = default;

const GlMesh& Mesh::Uploaded() const {
    if (!uploaded) uploaded = std::make_unique<GlMesh>(vertices, indices);
    return *uploaded;
}
