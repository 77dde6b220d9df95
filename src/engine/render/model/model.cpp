#include "engine/render/model/model.h"

#include "engine/render/model/mesh_builder.h"
#include "engine/resources/content_check.h"

namespace {
const ContentCheck modelCheck("models", [] { LoadEvery<Model>("models"); });
}

std::shared_ptr<const Model> Model::Load(const std::string& path) {
    auto model = std::make_shared<Model>();
    const ContentNode& definition = Content::Load("models", path);
    model->definition = &definition;
    const bool skinned = model->MeshWith().IsSkinned();
    const bool hasMaterial = definition.IsMap() && definition["material"];
    model->material = Material(skinned ? "figure" : "scenery");
    if (hasMaterial) Read(definition["material"], model->material);
    model->plainScenery = !skinned && !hasMaterial;
    return model;
}

bool Model::Exists(const std::string& path) {
    return Content::Exists("models", path);
}

const Mesh& Model::MeshWith(const Palette& overrides) const {
    const auto [entry, isNew] = meshes.try_emplace(overrides.Signature());
    if (isNew) BuildMesh(*definition, overrides, entry->second);
    return entry->second;
}
