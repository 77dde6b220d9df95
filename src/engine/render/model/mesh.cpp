#include "engine/render/model/mesh.h"

#include "engine/render/gl/gl_objects.h"

void MeshVertex::SetNormal(const Vec3& unit) {
    for (int axis = 0; axis < 3; ++axis) normal[axis] = static_cast<int8_t>(unit[axis] * 127);
}

Mesh::Mesh() : bones(1) {}

Mesh::~Mesh() = default;

const GlMesh& Mesh::Uploaded() const {
    if (!uploaded) uploaded = std::make_unique<GlMesh>(vertices, indices);
    return *uploaded;
}
