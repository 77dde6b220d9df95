/*
 * Shows a model's mesh in the colours of its palette, its parts carried by other objects. The
 * mesh, the bones and the skeleton are caches that const methods refresh on demand. GetMesh comes
 * first in each chain: Bones sizes its list by the mesh, and WorldBounds joins the boxes of the
 * parts where Bones finds them.
 */
#include "engine/render/model_renderer.h"

#include "engine/base/guard.h"
#include "engine/render/passes/scenery.h"
#include "engine/render/passes/scenery_batch.h"

void ModelRenderer::Describe(TypeInfo<ModelRenderer>& type) {
    type.Inherits<Renderer>();
    type.Fields(MEMBER(Model), MEMBER(Static), MEMBER(Palette));
}
REGISTER_COMPONENT(ModelRenderer);

void ModelRenderer::SetPalette(const ::Palette& palette) {
    Palette = palette;
    // Forgetting the source makes the next GetMesh build the mesh again and drop the bones found
    // so far.
    meshSource = nullptr;
}

const Mesh* ModelRenderer::GetMesh() const {
    const ::Model* model = Model.Get();
    if (model && model != meshSource) {
        meshSource = model;
        mesh = nullptr;
        bones.clear();
        // If recolouring yields no mesh, the model is shown in its own colours.
        Guarded("ModelRenderer", "recolouring", [&] { mesh = model->MeshWith(Palette); });
        if (!mesh) mesh = model->MeshWith();
    }
    return model ? mesh.get() : nullptr;
}

const std::vector<Ref<GameObject>>& ModelRenderer::Bones() const {
    const Mesh* shown = GetMesh();
    const Ref<GameObject> root = Object().Parent() ? Object().Parent() : &Object();
    // Under a new parent the bones found below the old one no longer count.
    if (root != std::exchange(skeleton, root)) bones.clear();
    bones.resize(shown ? shown->bones.size() : 1);
    bones[0] = &Object();
    // Found bones are kept; absent ones are looked up again on each call, so one that is added
    // later is still picked up.
    for (size_t i = 1; i < bones.size(); ++i)
        if (!bones[i]) bones[i] = root->FindDescendant(shown->bones[i].name);
    return bones;
}

Bounds ModelRenderer::WorldBounds() const {
    const Bounds empty{Object().Position(), Object().Position()};
    const Mesh* shown = GetMesh();
    if (!shown) return empty;
    if (!shown->IsSkinned()) return shown->bounds.Transformed(Object().WorldMatrix());

    std::optional<Bounds> whole;
    const std::vector<Ref<GameObject>>& followed = Bones();
    for (size_t i = 0; i < followed.size(); ++i) {
        if (!shown->bones[i].bounds) continue;
        // A part whose bone is absent is measured at this object, entry 0.
        const Bounds part = shown->bones[i].bounds->Transformed(followed[followed[i] ? i : 0]->WorldMatrix());
        if (whole)
            whole->Encapsulate(part);
        else
            whole = part;
    }
    return whole.value_or(empty);
}

void ModelRenderer::Submit(RenderQueue& queue) const {
    const Mesh* shown = GetMesh();
    if (!shown) return;
    // For a skinned mesh this also refreshes `bones`, so it must come before they are passed on.
    const Bounds bounds = WorldBounds();
    queue.AddMesh(*shown, GetMaterial(), Object().WorldMatrix(), bones, bounds, CastShadows, SortingOrder);
}

const Material* ModelRenderer::UsualMaterial() const {
    return Model.Get() ? &Model->material : nullptr;
}

void ModelRenderer::OnDisable() {
    if (batch) Scenery::Remove(*this);
    Renderer::OnDisable();
}

void ModelRenderer::OnMoved() {
    if (batch) batch->disturbed = true;
}

void ModelRenderer::Validate() const {
    // Without a model there is just the first entry, so the check below returns before `mesh` is
    // used.
    const std::vector<Ref<GameObject>>& followed = Bones();
    // With none of its bones it is not being worn, but lies about.
    if (std::all_of(followed.begin() + 1, followed.end(), std::logical_not())) return;
    for (size_t i = 1; i < followed.size(); ++i)
        if (!followed[i])
            Complain(fmt::format("'{}' needs a bone named '{}'", Model.Path(), mesh->bones[i].name));
}
