/*
 * Collects what one view draws and sorts it for the passes. Begin resets the lists, the Add
 * methods fill them after testing against the view, and Finish uploads the posed figures and
 * sorts. Meshes with bones are posed into shared buffers, so their draws refer to triangles that
 * reach the GPU only in Finish. Quads are kept apart in runs, and an entry among the blended draws
 * gives each group its place in the order.
 */
#include "engine/render/passes/render_queue.h"

void RenderQueue::Begin(const View& newView, const Lighting& newLighting, const Mat4& newLightFrame) {
    view = newView;
    lighting = newLighting;
    lightFrame = newLightFrame;
    toSun = Normalized(glm::mat3(lightFrame) * lighting.ToSun);
    opaque.clear();
    movingCasters.clear();
    movingCasterBounds.reset();
    blended.clear();
    decals.clear();
    lights.clear();
    figures.Clear();
    figureCasters.Clear();
    quads.Clear();
}

// Stretches the box 10 units away from the sun and tests the box around both ends. That is larger
// than the true shadow, so it may accept too much.
bool RenderQueue::MayShadeView(const Bounds& world) const {
    constexpr float LONGEST_SHADOW = 10;
    Bounds swept = world;
    swept.Encapsulate(Bounds{world.min - toSun * LONGEST_SHADOW, world.max - toSun * LONGEST_SHADOW});
    return lighting.Shadows && view.Sees(swept);
}

void RenderQueue::AddMovingCaster(const MeshDraw& draw, const Bounds& world) {
    movingCasters.push_back(draw);
    IncludeMovingCaster(world, draw.transform);
}

void RenderQueue::IncludeMovingCaster(const Bounds& world, const Mat4& transform) {
    // The vertex shader sways a vertex by up to a unit along each axis of its model.
    const glm::mat3 axes(transform);
    // Bounds the length of the three axes added together, whatever their directions. An unscaled
    // model has three axes of length 1, so its box grows by sqrt(3 * 3) = 3 on every side.
    const float sway =
        std::sqrt(3 * (glm::dot(axes[0], axes[0]) + glm::dot(axes[1], axes[1]) + glm::dot(axes[2], axes[2])));
    const Bounds swept{world.min - sway, world.max + sway};
    if (movingCasterBounds)
        movingCasterBounds->Encapsulate(swept);
    else
        movingCasterBounds = swept;
}

Color RenderQueue::FlatLight() const {
    constexpr float HALF_SUN = 0.62f;
    return (lighting.Ambient + lighting.Sun * HALF_SUN).WithAlpha(1);
}

void RenderQueue::AddMesh(const Mesh& mesh, const Material& material, const Mat4& transform,
                          std::span<const Ref<GameObject>> bones, const Bounds& world, bool castsShadows,
                          int order) {
    const bool seen = view.Sees(world);
    const bool casts = castsShadows && mesh.casterIndexCount > 0 && material.Blending() == Blend::Opaque &&
                       MayShadeView(world);
    if (mesh.indices.empty() || (!seen && !casts)) return;

    MeshDraw draw{
        nullptr,   &material,   {0, static_cast<int>(mesh.indices.size())}, {0, mesh.casterIndexCount},
        transform, mesh.bounds, world.Transformed(view.worldToView).min.z};
    // Posed meshes share one GPU mesh that is still to be filled. Only its address is taken here,
    // and the range from Add picks out the part.
    draw.mesh = mesh.IsSkinned() ? &figures.Uploaded() : &mesh.Uploaded();
    if (mesh.IsSkinned()) {
        boneMatrices.clear();
        for (const Ref<GameObject>& bone : bones) {
            const bool hidden = bone && !bone->ActiveInHierarchy() && !bone->IsTemplate();
            // A zero matrix has no volume, so PosedMeshes drops the faces of a hidden bone.
            boneMatrices.push_back(hidden ? Mat4(0) : bone ? bone->WorldMatrix() : transform);
        }
        const Vec3 gaze = material.TwoSided() ? Vec3(0) : view.rotation * Axis::Forward;
        if (seen) draw.shown = figures.Add(mesh, draw.shown.count, boneMatrices, gaze);
        // Looking along the light keeps the faces turned to the sun. Finish adds one draw for all
        // figure casters, so only the bounds are extended here.
        if (casts && figureCasters.Add(mesh, draw.casters.count, boneMatrices, -toSun).count > 0)
            IncludeMovingCaster(world, Mat4());
        // The posed vertices are already in the world, so the model's transform must not be
        // applied again.
        draw.transform = Mat4();
        draw.modelBounds = world;
    } else if (casts) {
        AddMovingCaster(draw, world);
    }
    if (seen) AddShown(draw, order, view.ToView(world.Center()).z);
}

void RenderQueue::AddShown(const MeshDraw& draw, int order, float centreDepth) {
    if (draw.material->Blending() == Blend::Opaque)
        opaque.push_back(draw);
    else
        blended.push_back({order, centreDepth, static_cast<int>(blended.size()), draw});
}

void RenderQueue::BeginQuads(const Vec3& place, int order) {
    // Closes the current run, so that no run holds quads of two groups that may be sorted apart.
    quads.EndRun();
    blended.push_back({order,
                       view.ToView(place).z,
                       static_cast<int>(blended.size()),
                       {},
                       {static_cast<int>(quads.Runs().size()), 0}});
}

void RenderQueue::AddQuad(const std::array<DrawList::Vertex, 4>& corners, const Texture* texture,
                          const Material& material) {
    quads.AddQuad(corners, texture, &material);
    // The last blended entry must be the one from BeginQuads; a see-through mesh added in between
    // would receive the count instead. If the group began at run 4 and there are now 6, it has 2.
    IndexRange& runs = blended.back().runs;
    runs.count = static_cast<int>(quads.Runs().size()) - runs.first;
}

void RenderQueue::AddQuad(const std::array<Vec3, 4>& corners, const Color& color, const Texture* texture,
                          const Material& material) {
    using Vertex = DrawList::Vertex;
    const Pixel tint = Pixel::From(color);
    AddQuad({Vertex{corners[0], tint, {0, 0}}, Vertex{corners[1], tint, {0, 1}},
             Vertex{corners[2], tint, {1, 1}}, Vertex{corners[3], tint, {1, 0}}},
            texture, material);
}

void RenderQueue::Replace(Name tag, const Material& replacement) {
    std::vector<MeshDraw> meshes = std::move(opaque);
    // Groups of quads have no mesh and are dropped here.
    for (const BlendedDraw& draw : blended)
        if (draw.mesh) meshes.push_back(*draw.mesh);
    opaque.clear();
    blended.clear();
    decals.clear();
    for (MeshDraw& draw : meshes) {
        if (!draw.material->HasTag(tag)) continue;
        draw.material = &replacement;
        AddShown(draw, 0, draw.depth);
    }
}

void RenderQueue::Finish() {
    figures.Upload();
    // Added even when no figure casts, with an empty range.
    movingCasters.push_back({.mesh = &figureCasters.Uploaded(), .casters = figureCasters.Upload()});
    std::ranges::sort(opaque, {}, &MeshDraw::depth);
    // Lower orders come first, then the farther of two, then the one added earlier. Depths 9 and 4
    // at order 0 are drawn in that sequence, and both precede depth 20 at order 1.
    std::ranges::sort(blended, {}, [](const BlendedDraw& draw) {
        return std::tuple(draw.order, -draw.depth, draw.sequence);
    });
}
