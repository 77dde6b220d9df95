#include "engine/render/passes/scenery_batch.h"

#include "engine/render/model/patterns.h"
#include "engine/render/model_renderer.h"

namespace {

/// Swaying faces may turn a little toward the camera. In 127ths, like a vertex's normal.
constexpr int MOST_AVERTED = 12;

/// Sorted like this, both the casters and the faces toward the camera are unbroken ranges.
enum Group { AvertedCasters, FacingCasters, FacingOthers, AvertedOthers, GROUP_COUNT };

/// From a renderer's model to the level it stands in.
Mat4 ModelToLevel(const GameObject& object) {
    const GameObject* root = &object;
    while (root->Parent()) root = root->Parent().Get();
    return glm::mat4_cast(glm::conjugate(root->Rotation())) * object.WorldMatrix();
}

void AppendVertices(const SceneryBatch::Member& member, std::vector<MeshVertex>& vertices) {
    const glm::mat3 normalMatrix = NormalMatrix(member.transform);
    const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(member.transform))));
    const Mat4 toLevel = ModelToLevel(member.renderer->Object());
    const std::span<const Pattern> patterns = Patterns::All();

    for (MeshVertex vertex : member.mesh->vertices) {
        const Vec4 position(vertex.position, 1);
        if (patterns[vertex.pattern].ground > 0 && vertex.Normal().y > 0.7f) {
            const Vec4 inLevel = toLevel * position;
            vertex.surface = {inLevel.x, inLevel.z};
        } else {
            vertex.surface *= scale;
        }
        vertex.position = Vec3(member.transform * position);
        vertex.SetNormal(Normalized(normalMatrix * vertex.Normal()));
        vertices.push_back(vertex);
    }
}

}  // namespace

void SceneryBatch::Build() {
    std::vector<MeshVertex> vertices;
    std::array<std::vector<uint32_t>, GROUP_COUNT> groups;
    for (const Member& member : members) {
        const auto offset = static_cast<uint32_t>(vertices.size());
        AppendVertices(member, vertices);
        const bool mirrored = glm::determinant(glm::mat3(member.transform)) < 0;
        const std::vector<uint32_t>& source = member.mesh->indices;
        for (int i = 0; i < std::ssize(source); i += 3) {
            const bool casts = member.castsShadows && i < member.mesh->casterIndexCount;
            const bool facing = vertices[offset + source[i]].normal[2] <= MOST_AVERTED;
            auto& group = groups[casts ? (facing ? FacingCasters : AvertedCasters)
                                       : (facing ? FacingOthers : AvertedOthers)];
            for (int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2})
                group.push_back(offset + source[i + corner]);
        }
    }

    std::vector<uint32_t> indices;
    for (const std::vector<uint32_t>& group : groups)
        indices.insert(indices.end(), group.begin(), group.end());
    const auto count = [&](Group group) { return static_cast<int>(groups[group].size()); };
    all = {0, static_cast<int>(indices.size())};
    casters = {0, count(AvertedCasters) + count(FacingCasters)};
    facingCamera = {count(AvertedCasters), count(FacingCasters) + count(FacingOthers)};
    mesh = std::make_unique<GlMesh>(vertices, indices);
}
