/*
 * Poses meshes with bones on the CPU and gathers their visible faces in one vertex list and one
 * index list. Clear empties the lists, each Add appends a mesh and returns its range of indices,
 * and Upload sends everything at once. Such a range can be drawn only after that Upload.
 */
#include "engine/render/passes/posed_meshes.h"

namespace {

/// Swaying faces may turn a little toward the viewer.
constexpr float MOST_AVERTED = 0.05f;

struct PosedBone {
    glm::mat3 normalMatrix;
    /// In the bone's space.
    Vec3 gaze;
    float volume = 0;
};

}  // namespace

PosedMeshes::PosedMeshes() : uploaded({}, {}) {}

void PosedMeshes::Clear() {
    vertices.clear();
    indices.clear();
}

IndexRange PosedMeshes::Add(const Mesh& mesh, int indexCount, std::span<const Mat4> bones, const Vec3& gaze) {
    static std::vector<PosedBone> posed;
    posed.clear();
    for (const Mat4& bone : bones) {
        const glm::mat3 normalMatrix = NormalMatrix(bone);
        // With the vector on the left this applies the transposed matrix, so faces can be tested
        // by their untransformed normals.
        const Vec3 localGaze = gaze * normalMatrix;
        // The floor keeps a zero gaze at zero, whose dot products of 0 pass the 0.05 limit.
        posed.push_back({normalMatrix, localGaze / std::max(Length(localGaze), 1e-12f),
                         glm::determinant(glm::mat3(bone))});
    }

    const int start = static_cast<int>(indices.size());
    for (int i = 0; i < indexCount;) {
        // A face's vertices follow each other, and a quad's two triangles begin with the same one.
        const uint32_t source = mesh.indices[i];
        // Indices 0 1 2 0 2 3 are a quad, read as four vertices in a row.
        const uint32_t triangles = i + 3 < indexCount && mesh.indices[i + 3] == source ? 2 : 1;
        i += static_cast<int>(triangles) * 3;
        MeshVertex vertex = mesh.vertices[source];
        const PosedBone& bone = posed[vertex.bone];
        if (bone.volume == 0 || glm::dot(vertex.Normal(), bone.gaze) > MOST_AVERTED) continue;

        const auto first = static_cast<uint32_t>(vertices.size());
        vertex.SetNormal(glm::normalize(bone.normalMatrix * vertex.Normal()));
        for (const MeshVertex& corner : std::span(&mesh.vertices[source], triangles + 2)) {
            vertex.position = Vec3(bones[vertex.bone] * Vec4(corner.position, 1));
            vertex.surface = corner.surface;
            vertex.motionReach = corner.motionReach;
            vertices.push_back(vertex);
        }
        // A mirroring bone reverses the winding, and the swap undoes that: from 8, a quad gives 8
        // 9 10, 8 10 11, or flipped 8 10 9, 8 11 10.
        const uint32_t flip = bone.volume < 0;
        for (uint32_t next = first + 1; next <= first + triangles; ++next)
            for (uint32_t index : {first, next + flip, next + 1 - flip}) indices.push_back(index);
    }
    return {start, static_cast<int>(indices.size()) - start};
}

IndexRange PosedMeshes::Upload() {
    if (!indices.empty()) uploaded.Upload(vertices, indices);
    return {0, static_cast<int>(indices.size())};
}
