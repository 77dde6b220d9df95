#pragma once

#include <vector>

#include "engine/render/model/model.h"
#include "engine/render/renderer.h"

/// Draws a model. Parts that name a bone follow the object of that name below this object's parent.
class ModelRenderer : public Renderer {
public:
    Asset<::Model> Model;
    /// Merged with the scenery round it for speed. It may still be hidden, moved, recoloured or destroyed.
    bool Static = false;

    static void Describe(TypeInfo<ModelRenderer>& type);

    const ::Palette& GetPalette() const { return Palette; }
    void SetPalette(const ::Palette& palette);
    /// Null without a model.
    const Mesh* GetMesh() const;
    /// The objects that its parts follow; the first is its own. One that was not found is absent.
    const std::vector<Ref<GameObject>>& Bones() const;

    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) const override;
    void OnDisable() override;
    void OnMoved() override;
    void Validate() const override;

private:
    friend class Scenery;

    const ::Material* UsualMaterial() const override;

    /// Replaces the model's colours of the same names.
    ::Palette Palette;
    mutable const ::Model* meshSource = nullptr;
    mutable std::shared_ptr<const Mesh> mesh;
    mutable std::vector<Ref<GameObject>> bones;
    mutable Ref<GameObject> skeleton;
    struct SceneryBatch* batch = nullptr;
    /// How often it has moved while merged.
    int moves = 0;
};
