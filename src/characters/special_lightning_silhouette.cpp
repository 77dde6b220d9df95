/*
 * Counts a lifetime down and, while it lasts, passes a valid victim in its trigger to the owner's
 * mage component as a spell hit; a negative lifetime marks it as spent.
 */
#include "characters/special_lightning_silhouette.h"

#include "characters/char_controller.h"
#include "characters/special_character_mage.h"
#include "engine/physics/collider.h"

namespace {

constexpr int DAMAGE_FACTOR = 3;
constexpr float SHOCK_SECONDS = 10;

}  // namespace

void SpecialLightningSilhouette::Describe(TypeInfo<SpecialLightningSilhouette>& type) {
    type.Fields(MEMBER(lifetime));
}
REGISTER_COMPONENT(SpecialLightningSilhouette);

void SpecialLightningSilhouette::OnStep() {
    lifetime -= Clock::STEP;
    if (lifetime < 0) World::Destroy(&Object());
}

void SpecialLightningSilhouette::OnTriggerEnter(Ref<Collider> other) {
    const auto victim = other->GetComponent<CharController>();
    if (lifetime < 0 || !owner || !victim || victim->IsPlayer || !victim->IsAttackable() || victim->IsDead())
        return;

    const int damage = DAMAGE_FACTOR * owner->WeaponValue(WeaponAttribute::BaseDmg);
    const auto mage = owner->GetComponent<SpecialCharacterMage>();
    // When HitWithSpell returns false, the lifetime is left alone, so a later touch can still set
    // it off.
    if (!mage ||
        !mage->HitWithSpell(victim, AttackId::DodgeStrike, -1, HitFlags::Magic, {.BaseDmgOverride = damage}))
        return;
    if (!victim->IsDead()) victim->AddEffect(CharacterEffect::Electrocuted, false, SHOCK_SECONDS, owner);
    // Shuts out further victims at once through the first test above; the next OnStep destroys the
    // object.
    lifetime = -1;
}
