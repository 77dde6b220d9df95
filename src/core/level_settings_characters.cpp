/*
 * Tracks the fighters spawned into a level and switches the scene between AI control and scripted
 * control. Spawned characters go into one list on the LevelSettings instance, and the counting
 * queries filter that list through IsAlive. Starting a script only raises flags; SwitchToScript
 * later carries out the request, and EndScript undoes it.
 */
#include "ai/ai_controller.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/script_controller.h"
#include "ui/gui_driver.h"

namespace {

constexpr Vec3 SIDE_VIEW_ANGLES{0, 90, 0};

// One that is being destroyed counts as dead already: it leaves the level at the end of the step, alive or
// not, and nothing may wait for it to die.
bool IsAlive(const Ref<CharController>& character) {
    return character && !character->Object().IsDoomed() && !character->IsDead();
}

// AI and puppet always get opposite states, so the two never drive one character together. Objects
// without a ScriptController are not touched, and a puppet without an AIController is simply
// switched.
void HandOverToPuppets(bool puppets) {
    for (const Ref<ScriptController>& puppet : World::FindComponents<ScriptController>()) {
        if (const auto brain = puppet->GetComponent<AIController>()) brain->SetEnabled(!puppets);
        puppet->SetEnabled(puppets);
    }
}

}  // namespace

void LevelSettings::RegisterSpawnedCharacter(Ref<CharController> character) {
    Instance->spawnedCharControllers.push_back(character);
}

void LevelSettings::UnregisterSpawnedCharacter(Ref<CharController> character) {
    std::erase(Instance->spawnedCharControllers, character);
}

Ref<GameObject> LevelSettings::SpawnAICharacter(Ref<GameObject> original, const Vec3& position) {
    const Ref<GameObject> spawned = World::Instantiate(original, position, Quat(), SPT());
    // These angles are local, so they turn the character 90 degrees about y relative to its
    // parent, whatever the parent's tilt.
    spawned->SetLocalEulerAngles(SIDE_VIEW_ANGLES);
    RegisterSpawnedCharacter(spawned->GetComponent<CharController>());
    return spawned;
}

std::vector<Ref<CharController>> LevelSettings::GetActiveEnemies() {
    // The result is a copy, so a caller may spawn or unregister characters while walking it. Only
    // empty references are dropped; unlike NumAlive, this does not test for death.
    std::vector<Ref<CharController>> enemies = Instance->spawnedCharControllers;
    std::erase_if(enemies, [](const Ref<CharController>& enemy) { return !enemy; });
    return enemies;
}

bool LevelSettings::AnyAlive() {
    return Instance && std::ranges::any_of(Instance->spawnedCharControllers, IsAlive);
}

int LevelSettings::NumAlive() {
    return Instance ? static_cast<int>(std::ranges::count_if(Instance->spawnedCharControllers, IsAlive)) : 0;
}

void LevelSettings::BeginScript(bool ishowLines) {
    Instance->scriptActive = true;
    Instance->scheduleScriptSwitch = true;
    Instance->showLines = ishowLines;
}

void LevelSettings::SwitchToScript() {
    scheduleScriptSwitch = false;
    GUIDriver::ShowLines(showLines);
    HandOverToPuppets(true);
}

void LevelSettings::EndScript() {
    Instance->scriptActive = false;
    // A switch still pending would leave the puppets in charge with nobody to dismiss them.
    Instance->scheduleScriptSwitch = false;
    HandOverToPuppets(false);
    // Lines are taken down only if this script asked for them.
    if (Instance->showLines) GUIDriver::ShowLines(false);
}

bool LevelSettings::IsScriptActive() {
    return Instance && Instance->scriptActive;
}
