/*
 * Reshapes a released projectile's flight after each of its steps, slowing and scaling it until it
 * falls behind its caster, and before the release only holds it at its small size.
 */
#include "combat_data/special_spell_guided_orb.h"

#include "combat_data/projectile_script.h"

namespace {

constexpr float FULL_SIZE_DISTANCE = 2.5f;

}  // namespace

void Special_SpellGuidedOrb::Describe(TypeInfo<Special_SpellGuidedOrb>& type) {
    type.Fields(MEMBER(speedSpeed), MEMBER(fullsize), MEMBER(smallsize));
}
REGISTER_COMPONENT(Special_SpellGuidedOrb);

void Special_SpellGuidedOrb::OnAfterDetachEvent() {
    myProj = GetComponent<ProjectileScript>();
    // Its sign keeps marking the outward direction after speedX itself has changed sign for the
    // return.
    initialSpeed = myProj->speedX;
}

void Special_SpellGuidedOrb::OnAfterUpdateEvent() {
    if (!myProj) return Object().SetLocalScale(Vec3(smallsize));
    if (!myProj->owner) return World::Destroy(&Object());

    const Vec3 caster = myProj->owner->LocalPosition();
    const Vec3 orb = Object().LocalPosition();
    const float ahead = (orb.x - caster.x) * Sign(initialSpeed);
    if (ahead < 0) return World::Destroy(&Object());

    myProj->speedX -= Sign(initialSpeed) * speedSpeed * Clock::STEP;
    // With the default sizes, 1.25 ahead gives 0.5 and a scale of 0.6.
    Object().SetLocalScale(Vec3(Lerp(smallsize, fullsize, ahead / FULL_SIZE_DISTANCE)));
    Object().SetLocalPosition({orb.x, orb.y, caster.z});
}
