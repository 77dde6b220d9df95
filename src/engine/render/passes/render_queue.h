#pragma once

#include <span>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/passes/posed_meshes.h"
#include "engine/render/passes/view.h"

struct MeshDraw {
    const GlMesh* mesh = nullptr;
    const Material* material = nullptr;
    IndexRange shown;
    IndexRange casters;
    Mat4 transform;
    Bounds modelBounds;
    /// How far from the camera it begins.
    float depth = 0;
};

/// A see-through mesh, or some runs of RenderQueue::quads.
struct BlendedDraw {
    int order;
    float depth;
    int sequence;
    std::optional<MeshDraw> mesh;
    IndexRange runs;
};

struct DecalDraw {
    const Material* material;
    Mat4 worldToVolume;
    Bounds bounds;
    float seed;
};

struct PointLight {
    Vec3 position;
    float range;
    Color color;
};

/// Everything that one view shows in one frame. It keeps its memory from frame to frame.
class RenderQueue {
public:
    /// `lightFrame` is the frame of the lighting's directions and distances.
    void Begin(const View& newView, const Lighting& newLighting, const Mat4& newLightFrame);

    /// Whether something with these bounds may throw a shadow into the view.
    bool MayShadeView(const Bounds& world) const;
    /// For a moving caster whose triangles lie within `world`, before the vertex shader sways them.
    void AddMovingCaster(const MeshDraw& draw, const Bounds& world);
    /// What a flat thing that is `Lit` is multiplied by.
    Color FlatLight() const;

    /// `bones` are the objects that the mesh's bones follow; an absent one stands for `transform`.
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& transform,
                 std::span<const Ref<GameObject>> bones, const Bounds& world, bool castsShadows, int order);
    /// The quads that are added from now on are sorted as one thing at this place.
    void BeginQuads(const Vec3& place, int order);
    void AddQuad(const std::array<DrawList::Vertex, 4>& corners, const Texture* texture,
                 const Material& material);
    /// Corners run bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<Vec3, 4>& corners, const Color& color, const Texture* texture,
                 const Material& material);
    /// Leaves only the meshes whose material has the tag, and gives them another material.
    void Replace(Name tag, const Material& replacement);
    /// After everything has been added.
    void Finish();

    View view = View::Flat(Vec2(1));
    Lighting lighting;
    Mat4 lightFrame;
    /// In the world.
    Vec3 toSun;

    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> movingCasters;
    /// Holds all of them, swaying included. Absent when there are none.
    std::optional<Bounds> movingCasterBounds;
    std::vector<BlendedDraw> blended;
    std::vector<DecalDraw> decals;
    std::vector<PointLight> lights;
    PosedMeshes figures;
    DrawList quads;

private:
    void AddShown(const MeshDraw& draw, int order, float centreDepth);
    void IncludeMovingCaster(const Bounds& world, const Mat4& transform);

    /// Apart from what is seen of them, so that they are all drawn at once.
    PosedMeshes figureCasters;
    std::vector<Mat4> boneMatrices;
};
