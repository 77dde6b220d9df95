#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl/gl_objects.h"
#include "engine/scene/game_object.h"

class ModelRenderer;

/// Static models that are drawn as one.
struct SceneryBatch {
    /// A renderer as it was when it joined.
    struct Member {
        ModelRenderer* renderer;
        std::shared_ptr<const Mesh> mesh;
        /// In the anchor's space.
        Mat4 transform;
        bool castsShadows;
        /// In the anchor's space, with room for swaying.
        Bounds bounds;
        /// Its triangles that are seen when looking along the batch's +z.
        IndexRange facingCamera;
    };

    /// Builds `mesh` and its ranges from the members.
    void Build();
    /// Enough of `mesh` for a view of this box along the batch's +z.
    IndexRange SeenIn(const Bounds& box) const;

    /// Absent for a batch in world space.
    Ref<GameObject> anchor;
    SceneKind scene{};
    int layer = 0;
    std::vector<Member> members;
    Bounds bounds;

    std::unique_ptr<GlMesh> mesh;
    IndexRange all;
    IndexRange casters;
    /// The picture in which it was last drawn, and the world's frame of that picture.
    int lastUsed = 0;
    int lastUsedFrame = 0;
    /// A member has reported a move since the last Scenery::Update.
    bool disturbed = false;
};
