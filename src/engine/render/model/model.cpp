/*
 * Turns a model's definition into a material and a mesh, and shares the meshes between their
 * users. Load builds the mesh without palette overrides before it picks a material, because the
 * default material depends on whether the mesh is skinned. MeshWith looks meshes up by the
 * definition's address and the palette's signature, so a definition has to stay in place for as
 * long as a model or a cached mesh refers to it.
 */
#include "engine/render/model/model.h"

#include <map>

#include "engine/base/phase.h"
#include "engine/render/model/mesh_builder.h"
#include "engine/resources/content_check.h"

namespace {

const ContentCheck modelCheck("models", [] { LoadEvery<Model>("models"); });

/// By definition and palette.
auto& meshes = *new std::map<std::pair<const ContentNode*, std::string>, std::shared_ptr<Mesh>>();

const PhaseHook forgetUnused(Phase::SceneLoaded, [] {
    // A count of 1 means that only this map still holds the mesh.
    std::erase_if(meshes, [](const auto& entry) { return entry.second.use_count() == 1; });
});

}  // namespace

std::shared_ptr<const Model> Model::Load(const std::string& path) {
    auto model = std::make_shared<Model>();
    const ContentNode& definition = Content::Load("models", path);
    model->definition = &definition;
    const bool skinned = model->MeshWith()->IsSkinned();
    const bool hasMaterial = definition.IsMap() && definition["material"];
    model->material = Material(skinned ? "figure" : "scenery");
    if (hasMaterial) Read(definition["material"], model->material);
    model->plainScenery = !skinned && !hasMaterial;
    return model;
}

bool Model::Exists(const std::string& path) {
    return Content::Exists("models", path);
}

Material Model::NamedMaterial(const std::string& path) {
    Material material;
    if (!Exists(path)) return material;
    const ContentNode& definition = Content::Load("models", path);
    if (definition.IsMap() && definition["material"]) Read(definition["material"], material);
    return material;
}

std::shared_ptr<const Mesh> Model::MeshWith(const Palette& overrides) const {
    std::shared_ptr<Mesh>& mesh = meshes[{definition, overrides.Signature()}];
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        BuildMesh(*definition, overrides, *mesh);
    }
    return mesh;
}
