/*
 * Answers an effect request by making the numbered template, passing it the request and its owner,
 * and attaching it to a socket or leaving it in the level.
 */
#include "camera_fx/fx_spawner.h"

#include "camera_fx/base_fx_script.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"

void FXSpawner::Describe(TypeInfo<FXSpawner>& type) {
    type.Fields(MEMBER(fxToSpawn));
    type.Handlers(MEMBER(SpawnFXEvent));
}
REGISTER_COMPONENT(FXSpawner);

void FXSpawner::OnCreate() {
    owner = Object().GetComponentInParent<CharController>();
}

void FXSpawner::SpawnFXEvent(const FXParams& param) {
    // Looked up once, so a replacement is not itself replaced. The effect's script still receives
    // the number that was requested.
    const auto replacement = overrides.find(param.intParam);
    const int number = replacement != overrides.end() ? replacement->second : param.intParam;
    if (number < 0 || number >= std::ssize(fxToSpawn) || !fxToSpawn[number]) return;

    // Without an owner, a socket name or a matching descendant this is null, and the effect is
    // made under the spawner before it moves to the level root.
    const auto socket =
        owner && !param.stringParam.empty() ? owner->Object().FindDescendant(param.stringParam) : nullptr;
    const auto effect = World::Instantiate(fxToSpawn[number], socket ? socket : &Object());
    const auto script = effect->GetComponent<BaseFXScript>();
    if (script) {
        script->fxParams = param;
        script->SetOwner(owner);
    }
    if (!socket) {
        effect->SetParent(LevelSettings::SPT());
        if (script && script->ShouldResetRotation()) effect->SetLocalRotation({});
    }
    lastSpawned = effect;
}
