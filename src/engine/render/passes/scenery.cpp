/*
 * Merges the meshes of plain, static renderers into batches, so that a patch of scenery takes one
 * draw. Update first releases members that changed and then merges whatever renderers qualify,
 * while Submit and StillCasters hand the batches to a view. A batch's mesh is built when first
 * drawn and thrown away when its members change. Renderers that have moved once are batched
 * relative to their parent, so that the whole batch can follow it.
 */
#include "engine/render/passes/scenery.h"

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/passes/scenery_batch.h"

namespace {

constexpr float PATCH_WIDTH = 5;
constexpr float PATCH_DEPTH = 8;
/// Room for swaying.
constexpr float MARGIN = 0.3f;
/// A batch that has not been drawn for this many of the world's frames gives its mesh back. They are counted
/// whether or not a picture was drawn in them, so a batch goes after as much play however seldom it is seen.
constexpr int FRAMES_KEPT = 600;
// After a second move a renderer is no longer merged, which saves rebuilding a batch for something
// that keeps moving.
constexpr int MOST_MOVES = 1;

/// Anchor, scene, layer, whether its members are wider than a patch, patch.
using BatchKey = std::tuple<uint32_t, SceneKind, int, bool, int, int>;

// Renderers point at their batch, which a map allows because its entries stay in place while
// others come and go.
std::map<BatchKey, SceneryBatch> batches;
int version = 0;
int frame = 0;

/// Compared exactly, so it must not be worked out from the world's matrices.
Mat4 LocalMatrix(const GameObject& object) {
    Mat4 matrix = glm::mat4_cast(object.LocalRotation());
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= object.LocalScale()[axis];
    matrix[3] = Vec4(object.LocalPosition(), 1);
    return matrix;
}

void MarkChanged(SceneryBatch& batch) {
    batch.mesh.reset();
    // Counts only batches without an anchor, the ones that StillCasters returns, so its callers
    // can tell when an earlier result is out of date.
    if (!batch.anchor) ++version;
}

// The first member can answer for all, since a batch holds one scene and one layer.
bool IsDrawnBy(const SceneryBatch& batch, const Camera& camera) {
    return !batch.members.empty() && camera.Draws(batch.members.front().renderer->Object());
}

// Builds the mesh if needed and notes the use, which puts off its release. The draw points into
// the batch and is valid only until its mesh is reset.
MeshDraw DrawOf(SceneryBatch& batch) {
    static const Material material("scenery");
    if (!batch.mesh) batch.Build();
    batch.lastUsed = frame;
    batch.lastUsedFrame = Clock::FrameCount();
    MeshDraw draw{batch.mesh.get(), &material, batch.all, batch.casters,
                  batch.anchor ? batch.anchor->WorldMatrix() : Mat4()};
    draw.modelBounds = batch.bounds;
    return draw;
}

}  // namespace

bool Scenery::CanMerge(const ModelRenderer& renderer) {
    return renderer.Static && renderer.GetMesh() && renderer.Model->IsPlainScenery() &&
           renderer.GetMaterial().IsBlank();
}

void Scenery::Add(ModelRenderer& renderer) {
    const GameObject& object = renderer.Object();
    const Ref<GameObject> anchor = renderer.moves > 0 ? object.Parent() : nullptr;
    const Mat4 transform = anchor ? LocalMatrix(object) : object.WorldMatrix();
    Bounds bounds = renderer.mesh->bounds.Transformed(transform);
    bounds = {bounds.min - MARGIN, bounds.max + MARGIN};

    // A box 3 wide centred at x 12 and z -3 falls in patch 2, -1. Things wider than 10 get batches
    // of their own, so they don't swell the bounds of small ones. The slot is raised by one
    // because 0 means no anchor.
    const BatchKey key{anchor ? anchor.Id().slot + 1 : 0,
                       object.Scene(),
                       object.Layer(),
                       bounds.Size().x > 2 * PATCH_WIDTH,
                       FloorToInt(bounds.Center().x / PATCH_WIDTH),
                       FloorToInt(bounds.Center().z / PATCH_DEPTH)};
    SceneryBatch& batch = batches[key];
    // An emptied batch stays in the map until the end of Update, so one that is used again must
    // first lose its old bounds and state.
    if (batch.members.empty())
        batch = {.anchor = anchor, .scene = object.Scene(), .layer = object.Layer(), .bounds = bounds};
    batch.bounds.Encapsulate(bounds);
    batch.members.push_back({&renderer, renderer.mesh, transform, renderer.CastShadows, bounds});
    MarkChanged(batch);
    renderer.batch = &batch;
    renderer.SetListed(false);
}

// The renderer must be in a batch. The batch stays in the map even when empty, since callers may
// still be looping over it, and its bounds are not shrunk.
void Scenery::Remove(ModelRenderer& renderer) {
    SceneryBatch& batch = *std::exchange(renderer.batch, nullptr);
    std::erase_if(batch.members,
                  [&](const SceneryBatch::Member& member) { return member.renderer == &renderer; });
    MarkChanged(batch);
}

void Scenery::ReleaseChanged(SceneryBatch& batch) {
    // Backwards, because Remove erases the member at hand and shifts those after it, which have
    // been checked already.
    for (size_t i = batch.members.size(); i-- > 0;) {
        const SceneryBatch::Member& member = batch.members[i];
        ModelRenderer& renderer = *member.renderer;
        const GameObject& object = renderer.Object();
        const bool moved = batch.anchor
                               ? object.Parent() != batch.anchor || LocalMatrix(object) != member.transform
                               : object.WorldMatrix() != member.transform;
        if (!moved && CanMerge(renderer) && renderer.GetMesh() == member.mesh.get() &&
            renderer.CastShadows == member.castsShadows && object.Scene() == batch.scene &&
            object.Layer() == batch.layer)
            continue;
        // Only moves are counted. A renderer released for another change, such as its layer, can
        // be merged again under a new key in the same Update.
        if (moved) ++renderer.moves;
        Remove(renderer);
        renderer.SetListed(true);
    }
}

void Scenery::Update() {
    ++frame;
    for (auto& [key, batch] : batches) {
        // Other changes than moves go unreported, but matter only once they can be seen.
        if (std::exchange(batch.disturbed, false) || batch.anchor || batch.lastUsed >= frame - 1)
            ReleaseChanged(batch);
        if (Clock::FrameCount() - batch.lastUsedFrame > FRAMES_KEPT) batch.mesh.reset();
    }
    // Backwards, because merging a renderer puts the list's last in its place.
    for (size_t i = Renderer::Unmerged().size(); i-- > 0;) {
        auto* renderer = dynamic_cast<ModelRenderer*>(Renderer::Unmerged()[i]);
        if (renderer && renderer->moves <= MOST_MOVES && CanMerge(*renderer)) Add(*renderer);
    }
    std::erase_if(batches, [](const auto& entry) { return entry.second.members.empty(); });
}

void Scenery::Submit(RenderQueue& queue, const Camera& camera) {
    for (auto& [key, batch] : batches) {
        if (!IsDrawnBy(batch, camera)) continue;
        const Bounds world =
            batch.anchor ? batch.bounds.Transformed(batch.anchor->WorldMatrix()) : batch.bounds;
        // Tested apart from visibility, because something outside the view can still throw its
        // shadow into it.
        if (batch.anchor && queue.MayShadeView(world)) queue.AddMovingCaster(DrawOf(batch), world);
        if (!queue.view.Sees(world)) continue;
        MeshDraw draw = DrawOf(batch);
        // Only in an unturned view is the volume an upright box in the world, where members
        // without an anchor have their bounds. Otherwise the whole batch is drawn.
        if (!batch.anchor && queue.view.rotation == Quat())
            draw.shown = batch.SeenIn(
                {queue.view.position + queue.view.volume.min, queue.view.position + queue.view.volume.max});
        // By its far end, so that the ground comes after whatever stands on it.
        draw.depth = world.Transformed(queue.view.worldToView).max.z;
        queue.opaque.push_back(draw);
    }
}

std::vector<MeshDraw> Scenery::StillCasters(const RenderQueue& queue, const Camera& camera, float slack,
                                            int share, int shares) {
    std::vector<MeshDraw> casters;
    int index = 0;
    // Deals the batches out in turn, so that calls with each share cover them all: share 1 of 4
    // takes batches 1, 5 and 9. The index advances before the view is asked, so a batch's share
    // doesn't depend on what is seen. The number of shares must not be zero.
    for (auto& [key, batch] : batches)
        if (!batch.anchor && index++ % shares == share && IsDrawnBy(batch, camera) &&
            queue.MayShadeView({batch.bounds.min - slack, batch.bounds.max + slack}))
            casters.push_back(DrawOf(batch));
    return casters;
}

int Scenery::Version() {
    return version;
}
