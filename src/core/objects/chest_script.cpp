/*
 * Opens a chest in two parts. The ChestOpened handler starts the lid, plays its sound and drops
 * the reward straight away, and OnStep then turns the lid a little further each step until its
 * time is up. The `opening` flag links the two, and OnStep does nothing without it.
 */
#include "core/objects/chest_script.h"

#include "core/level_settings.h"
#include "core/objects/drop.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

namespace {

/// Wide enough for whoever has opened the chest to be within it.
constexpr float REWARD_REACH = 3;
constexpr float LID_VOLUME = 0.2f;

}  // namespace

void ChestScript::Describe(TypeInfo<ChestScript>& type) {
    type.Fields(MEMBER(cap), MEMBER(FinalAngle), MEMBER(OpenTime), MEMBER(sound), MEMBER(prefabsToSpawn),
                MEMBER(prefabSpawnPoint));
    type.Handlers(MEMBER(ChestOpened));
    // A second event name for the same handler, so either message opens the chest.
    type.Handler("ScalableRewardChestEvent", &ChestScript::ChestOpened);
}
REGISTER_COMPONENT(ChestScript);

void ChestScript::OnCreate() {
    // The lid swings from whatever angle the scene gave it.
    initAngle = cap->LocalEulerAngles().x;
}

void ChestScript::ChestOpened() {
    opening = true;
    LevelSettings::PlaySound(sound, LID_VOLUME);
    if (prefabsToSpawn.empty()) return;
    const Ref<GameObject> reward = DropAt(Random::Pick(prefabsToSpawn), prefabSpawnPoint);
    reward->GetComponentInChildren<SphereCollider>()->SetRadius(REWARD_REACH);
}

void ChestScript::OnStep() {
    if (!opening) return;
    openTimer += Clock::STEP;
    // From 0 to 132 degrees with an OpenTime of 1, half a second gives 66.
    cap->SetLocalEulerAngles({Lerp(initAngle, FinalAngle, openTimer / OpenTime), 0, 0});
    opening = openTimer <= OpenTime;
}

void ChestScript::Validate() const {
    if (!cap || !prefabSpawnPoint) Complain("needs cap and prefabSpawnPoint");
    for (const Template& reward : prefabsToSpawn) {
        if (!reward.Get() || !reward->GetComponentInChildren<SphereCollider>()) {
            Complain(fmt::format("the reward '{}' needs a sphere collider", reward.Path()));
        }
    }
}
