#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/model/mesh.h"
#include "engine/render/model/palette.h"

/// A file of content/models: a list of parametric parts.
class Model {
public:
    static std::shared_ptr<const Model> Load(const std::string& path);
    static bool Exists(const std::string& path);
    /// The material that the file names, read without building the model; blank when it names none.
    static Material NamedMaterial(const std::string& path);

    /// Built once for each palette, and kept until a scene is loaded while nobody holds it.
    std::shared_ptr<const Mesh> MeshWith(const Palette& overrides = {}) const;
    /// Whether its material is the one that merged scenery is drawn with.
    bool IsPlainScenery() const { return plainScenery; }

    /// The file's own; else "figure" for a model with bones and "scenery" for one without.
    Material material;

private:
    const ContentNode* definition = nullptr;
    bool plainScenery = false;
};
