/*
 * Builds the object trees of scenes and lets their components check themselves without waking an
 * object. ValidateContent first loads the templates and runs the content checks, then sends each
 * scene through ValidateScene, which lists its trees as roots, checks them and unlists them again.
 */
#include "engine/scene/validation.h"

#include "engine/resources/content_check.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"

namespace {

struct EagerScope {
    // Scopes must not be nested, as the end of an inner one would switch eager loading off for the
    // outer.
    EagerScope() { EagerLoading::Set(true); }
    ~EagerScope() { EagerLoading::Set(false); }
};

void ValidateTree(const GameObject& object) {
    for (const Component* component : object.Components()) {
        Guarded(component->Type().name, "Validate", [component] { component->Validate(); });
    }
    for (const GameObject* child : object.ChildView()) ValidateTree(*child);
}

}  // namespace

void ValidateScene(const std::string& name) {
    const EagerScope eager;
    try {
        const ObjectBuilder::Trees trees = ObjectBuilder::BuildScene(name, SceneKind::Main);
        // They are listed as roots, though never woken, so that a component can search the scene.
        for (const auto& tree : trees) Lifecycle::Roots().push_back(tree.get());
        // Starts only when all trees are listed, as a check in the first may search for an object
        // in the last.
        for (const auto& tree : trees) ValidateTree(*tree);
        for (const auto& tree : trees) Lifecycle::Unlink(*tree);
    } catch (const std::exception& error) {
        Log::ErrorOnce("{}", error.what());
    }
}

void ValidateContent() {
    {
        const EagerScope eager;
        for (const std::string& path : Content::List("templates")) Template(path).Get();
        ContentCheck::RunAll();
    }
    for (const std::string& name : Content::List("scenes")) ValidateScene(name);
}
