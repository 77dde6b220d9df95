/*
 * Waits until its lifetime runs out, then shrinks and dims until it destroys itself. While Active,
 * each valid victim that enters the trigger sets off the effects and the sound, and the hit itself
 * goes through the owner's mage component. An explosion doesn't end the trap.
 */
#include "characters/special_magic_trap.h"

#include "characters/char_controller.h"
#include "characters/special_character_mage.h"
#include "core/level_settings.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"

namespace {

constexpr float EXPLOSION_VOLUME = 0.2f;
constexpr float SCORCH_SCALE = 0.5f;

}  // namespace

void SpecialMagicTrap::Describe(TypeInfo<SpecialMagicTrap>& type) {
    type.Fields(MEMBER(explosionFXPrefabs), MEMBER(explosionFX), MEMBER(lifetime), MEMBER(retractSpeed));
}
REGISTER_COMPONENT(SpecialMagicTrap);

void SpecialMagicTrap::OnCreate() {
    myLight = Object().GetComponentInChildren<Light>();
    // The x scale stands for all three axes, as OnStep writes it back uniformly.
    initialScale = Object().LocalScale().x;
    if (myLight) initialRnage = myLight->Range;
}

void SpecialMagicTrap::OnStep() {
    lifetime -= Clock::STEP;
    Active = lifetime >= 0;
    if (Active) return;

    // At a retractSpeed of 1.5 the timer falls from 1 to 0 in about 0.67 seconds.
    retractTimer -= Clock::STEP * retractSpeed;
    if (retractTimer <= 0) return World::Destroy(&Object());
    Object().SetLocalScale(Vec3(initialScale * retractTimer));
    if (!myLight) return;
    myLight->Range = initialRnage * retractTimer;
    myLight->Intensity = retractTimer;
}

void SpecialMagicTrap::OnTriggerEnter(Ref<Collider> other) {
    const auto victim = other->GetComponent<CharController>();
    if (!Active || !victim || victim == owner || !victim->IsAttackable() || victim->IsDead() ||
        victim->IsInvulnerable())
        return;

    ShowExplosion();
    // The explosion shows even when the owner is gone; just the hit needs a mage. The sign is 1
    // when the trap lies to the right of the victim.
    if (const auto mage = owner ? owner->GetComponent<SpecialCharacterMage>() : nullptr) {
        mage->MagicTrapEvent(victim, Sign(Object().Position().x - victim->Object().Position().x));
    }
    LevelSettings::PlaySound(explosionFX, EXPLOSION_VOLUME);
}

void SpecialMagicTrap::ShowExplosion() {
    for (const Template& effect : explosionFXPrefabs) {
        const auto made = World::Instantiate(effect, &Object());
        // The loop variable is a reference, so its address singles out the first entry even if
        // another holds the same effect.
        if (&effect != &explosionFXPrefabs.front()) continue;
        made->SetLocalPosition({});
        made->SetLocalEulerAngles({90, 0, 0});
        made->SetLocalScale(Vec3(SCORCH_SCALE));
        made->SetParent(LevelSettings::SPT());
    }
}
