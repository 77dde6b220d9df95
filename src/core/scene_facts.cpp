/*
 * Finds the loaded level script's facts and supplies the fallback answers. A script that is no
 * SceneFacts makes OfScene return null; a question left to the base class is logged and answered
 * with an empty value, false or 0.
 */
#include "core/scene_facts.h"

#include "core/level_script.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

const SceneFacts* SceneFacts::OfScene() {
    return dynamic_cast<const SceneFacts*>(LevelScript::Instance.Get());
}

Ref<GameObject> SceneFacts::Thing(std::string_view name) const {
    Unknown("thing", name);
    return {};
}

SceneFacts::Objects SceneFacts::Things(std::string_view name) const {
    Unknown("things", name);
    return {};
}

bool SceneFacts::Holds(std::string_view name) const {
    Unknown("state", name);
    return false;
}

int SceneFacts::Count(std::string_view name) const {
    Unknown("count", name);
    return 0;
}

void SceneFacts::Unknown(std::string_view kind, std::string_view name) {
    Log::ErrorOnce("{} tells of no {} called {}", World::SceneName(), kind, name);
}
