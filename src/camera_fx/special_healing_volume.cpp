/*
 * Keeps a list of the player characters inside the trigger and heals all of them together whenever
 * one shared timer runs out.
 */
#include "camera_fx/special_healing_volume.h"

#include "characters/char_controller.h"
#include "engine/physics/collider.h"

void Special_HealingVolume::Describe(TypeInfo<Special_HealingVolume>& type) {
    type.Fields(MEMBER(timeStep), MEMBER(healingAmount));
}
REGISTER_COMPONENT(Special_HealingVolume);

void Special_HealingVolume::OnTriggerEnter(Ref<Collider> other) {
    const auto character = other->GetComponent<CharController>();
    if (character && character->IsCharPlayer()) controllers.push_back(character);
}

void Special_HealingVolume::OnTriggerExit(Ref<Collider> other) {
    const auto entry = std::ranges::find(controllers, other->GetComponent<CharController>());
    if (entry != controllers.end()) controllers.erase(entry);
}

void Special_HealingVolume::OnDisable() {
    // Whoever is still inside enters again when it comes back.
    if (!Object().ActiveInHierarchy()) controllers.clear();
}

void Special_HealingVolume::OnStep() {
    timer += Clock::STEP;
    // The timer also runs while nobody is inside, so a newcomer may be healed almost at once or
    // wait a full timeStep.
    if (timer <= timeStep) return;
    timer = 0;
    for (const auto& player : controllers) {
        // Entries were not null when added, so the test skips those that have become null since.
        // The amount loses its fraction: 20.9 heals 20.
        if (player) player->Heal(TruncateToInt(healingAmount), false);
    }
}
