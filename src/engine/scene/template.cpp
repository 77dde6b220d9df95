/*
 * Loads templates on first use and shares them between all Template values with the same path. Get
 * tries its own cached Ref, then the map, and builds the tree only for a path that is new there. A
 * reset destroys the trees, which makes the cached Refs read as absent, so the next Get loads
 * afresh.
 */
#include "engine/scene/template.h"

#include "engine/base/log.h"
#include "engine/base/phase.h"
#include "engine/resources/content.h"
#include "engine/scene/object_builder.h"

namespace {

struct LoadedTemplate {
    Ref<GameObject> root;
    ObjectBuilder::Trees trees;
    bool inBrokenFile = false;
};

// Never destroyed: at exit the services that components belong to are already gone.
auto& templates = *new StringMap<LoadedTemplate>();

const PhaseHook forgetTemplates(
    Phase::Reset, [] { templates.clear(); }, -1);

}  // namespace

bool Template::Exists(const std::string& path) {
    return Content::Exists("templates", path) || Content::Exists("models", path);
}

Ref<GameObject> Template::Get() const {
    if (loaded || path.empty()) return loaded;
    // The entry exists before the build, so a template that leads back to itself finds it instead
    // of building again. It also stays after a failure, which prevents another attempt until the
    // reset.
    const auto [entry, isNew] = templates.try_emplace(path);
    LoadedTemplate& slot = entry->second;
    if (isNew) {
        try {
            slot.trees = ObjectBuilder::BuildTemplate(path, slot.root);
        } catch (const std::exception& error) {
            Log::ErrorOnce("{}", error.what());
            slot.inBrokenFile = dynamic_cast<const BrokenFileError*>(&error) != nullptr;
        }
    }
    loaded = slot.root;
    return loaded;
}

Ref<GameObject> Template::GetIfLoaded() const {
    if (loaded || path.empty()) return loaded;
    // Must not insert: an empty entry would make Get believe that loading was already tried.
    const auto found = templates.find(path);
    if (found != templates.end()) loaded = found->second.root;
    return loaded;
}

bool Template::InBrokenFile() const {
    const auto found = templates.find(path);
    return found != templates.end() && found->second.inBrokenFile;
}
