#pragma once

#include <vector>

#include "engine/render/passes/render_queue.h"

class Camera;
class ModelRenderer;
struct SceneryBatch;

/// Merges static models into one mesh for each patch of the world. A mesh is built when its patch comes near
/// the view and dropped when it has long been out of it.
///
/// A model that moves is merged again in its parent's space, which suits parallax layers and ships; if it
/// moves there too it is drawn on its own from then on.
class Scenery {
public:
    /// Once before each frame: takes in new models and lets go of those that have changed.
    static void Update();
    static void Remove(ModelRenderer& renderer);

    static void Submit(RenderQueue& queue, const Camera& camera);
    /// The batches that stand still in the world and may shade the view, even once it has moved by `slack`.
    /// They come in `shares`, which stay the same while the Version does.
    static std::vector<MeshDraw> StillCasters(const RenderQueue& queue, const Camera& camera, float slack,
                                              int share, int shares);
    /// Changes whenever they do.
    static int Version();

private:
    static bool CanMerge(const ModelRenderer& renderer);
    static void Add(ModelRenderer& renderer);
    static void ReleaseChanged(SceneryBatch& batch);
};
