/*
 * Merges the members' meshes into one vertex list and one index list, ordered for a view that
 * looks along the batch's +z. Build fixes the order from left to right and notes each member's run
 * of camera-facing triangles; SeenIn then spans the runs that a box needs. SeenIn reads what Build
 * left behind, so Build must run again whenever the members change.
 */
#include "engine/render/passes/scenery_batch.h"

#include "engine/render/model/patterns.h"
#include "engine/render/model_renderer.h"

namespace {

/// Swaying faces may turn a little toward the camera. In 127ths, like a vertex's normal.
constexpr int MOST_AVERTED = 12;

/// From a renderer's model to the level it stands in.
Mat4 ModelToLevel(const GameObject& object) {
    const GameObject* root = &object;
    while (root->Parent()) root = root->Parent().Get();
    // Only the root's rotation is undone, so positions keep the root's offset and scale.
    return glm::mat4_cast(glm::conjugate(root->Rotation())) * object.WorldMatrix();
}

void AppendVertices(const SceneryBatch::Member& member, std::vector<MeshVertex>& vertices) {
    const glm::mat3 normalMatrix = NormalMatrix(member.transform);
    // The cube root of the volume factor is the mean scale: stretching by 2, 4 and 1 gives 8,
    // hence 2.
    const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(member.transform))));
    const Mat4 toLevel = ModelToLevel(member.renderer->Object());
    const std::span<const Pattern> patterns = Patterns::All();

    for (MeshVertex vertex : member.mesh->vertices) {
        const Vec4 position(vertex.position, 1);
        if (patterns[vertex.pattern].ground > 0 && vertex.Normal().y > 0.7f) {
            // Level coordinates let a ground pattern run on from one model to the next. The normal
            // tested here is still the model's own.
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

// The indices list the faces toward the camera from left to right, then the other faces, then all that cast
// shadows once more.
void SceneryBatch::Build() {
    // SeenIn needs neighbours in x to lie next to each other in the indices.
    std::ranges::stable_sort(members, {}, [](const Member& member) { return member.bounds.Center().x; });
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices, averted, casting;
    for (Member& member : members) {
        const auto offset = static_cast<uint32_t>(vertices.size());
        AppendVertices(member, vertices);
        const bool mirrored = glm::determinant(glm::mat3(member.transform)) < 0;
        const std::vector<uint32_t>& source = member.mesh->indices;
        const int first = static_cast<int>(indices.size());
        for (int i = 0; i < std::ssize(source); i += 3) {
            const bool casts = member.castsShadows && i < member.mesh->casterIndexCount;
            // The normal is already in the batch's space, and a face toward the camera has a
            // negative z. The triangle's first corner decides for all three.
            const bool facing = vertices[offset + source[i]].normal[2] <= MOST_AVERTED;
            // Mirroring reverses the winding, so two corners swap to turn it back.
            for (int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
                (facing ? indices : averted).push_back(offset + source[i + corner]);
                if (casts) casting.push_back(offset + source[i + corner]);
            }
        }
        member.facingCamera = {first, static_cast<int>(indices.size()) - first};
    }

    indices.insert(indices.end(), averted.begin(), averted.end());
    all = {0, static_cast<int>(indices.size())};
    casters = {all.count, static_cast<int>(casting.size())};
    indices.insert(indices.end(), casting.begin(), casting.end());
    mesh = std::make_unique<GlMesh>(vertices, indices);
}

// Returns one unbroken run, including members between the first and last hit. With runs of 30, 60
// and 12 indices and a box that meets the first and third, it covers all 102.
IndexRange SceneryBatch::SeenIn(const Bounds& box) const {
    IndexRange seen;
    for (const Member& member : members) {
        if (!member.bounds.Intersects(box)) continue;
        if (seen.count == 0) seen.first = member.facingCamera.first;
        seen.count = member.facingCamera.first + member.facingCamera.count - seen.first;
    }
    return seen;
}
