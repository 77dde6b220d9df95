/*
 * Checks a level's settings against its scene and reports each contradiction through Complain. The
 * scene is first classed as outside the story, in it, or neither, which decides how
 * DontSaveOnLevelEnter must be set; the remaining checks apply to every level.
 */
#include "core/level_settings.h"
#include "engine/base/lists.h"
#include "modes/scalable/arena_persistence.h"
#include "modes/scalable/scalable_level_script.h"

namespace {

constexpr std::string_view MAIN_MENU = "MainMenuScene";
constexpr std::array<std::string_view, 7> OUTSIDE_THE_STORY{
    "LangSelect", MAIN_MENU, "DeathScreen", "CreditsScene", "ZeruCampLevel", "ArenaWarehouse", "Simulacrum"};

/// A scene under validation has not been entered, but its root bears its name.
const std::string& SceneOf(const LevelSettings& level) {
    return level.Object().name;
}

bool Lists(std::span<const std::string_view> scenes, std::string_view scene) {
    return Contains(scenes, scene);
}

bool IsOutsideTheStory(const LevelSettings& level) {
    // The component counts whatever the scene is called, so a scalable level need not be in either
    // list.
    return Lists(OUTSIDE_THE_STORY, SceneOf(level)) || Lists(ArenaPersistence::arenaLevels, SceneOf(level)) ||
           level.GetComponent<ScalableLevelScript>();
}

/// Developers' scenes are not: they lead nowhere, or back to the menu.
bool IsInTheStory(const LevelSettings& level) {
    // GlobalMap belongs to the story whatever its next path is.
    return SceneOf(level) == "GlobalMap" ||
           (!level.NextLevelPath.empty() && level.NextLevelPath != MAIN_MENU);
}

}  // namespace

void LevelSettings::Validate() const {
    // A scene that is in neither group may set the flag either way.
    if (IsOutsideTheStory(*this)) {
        if (!DontSaveOnLevelEnter)
            Complain("this scene would overwrite the story's save: set DontSaveOnLevelEnter");
    } else if (IsInTheStory(*this) && DontSaveOnLevelEnter) {
        Complain("a story scene is a place to resume from: clear DontSaveOnLevelEnter");
    }
    // Both a missing script and a second one are reported.
    if (Object().GetComponents<LevelScript>().size() != 1) Complain("expected exactly one level script");
    // Equal bounds pass and allow a single rarity.
    if (minRarityDrop > maxRarityDrop) Complain("minRarityDrop is above maxRarityDrop");
    // An empty path means no background and is accepted.
    if (!BackgroundLevelPath.empty() && !World::SceneExists(BackgroundLevelPath)) {
        Complain(fmt::format("there is no background scene '{}'", BackgroundLevelPath));
    }
    if (!NextLevelPath.empty() && !World::SceneExists(NextLevelPath)) {
        Complain(fmt::format("NextLevelPath names '{}', which is no scene", NextLevelPath));
    }
}
