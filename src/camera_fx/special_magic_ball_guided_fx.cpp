/*
 * Flies at a steady speed along x while its z closes in on a player picked at random. The
 * direction along x is fixed at the pick, so a ball that has passed its target flies on until the
 * distance destroys it. Hits come from the trigger and can strike characters other than the
 * target.
 */
#include "camera_fx/special_magic_ball_guided_fx.h"

#include "camera_fx/magic_hit.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "engine/physics/collider.h"

namespace {

constexpr float LOST_DISTANCE = 23;

}  // namespace

void Special_MagicBallGuidedFX::Describe(TypeInfo<Special_MagicBallGuidedFX>& type) {
    type.Fields(MEMBER(speedX), MEMBER(speedY), MEMBER(pickDirFromParentOrientation), MEMBER(Destroyable),
                MEMBER(burst), MEMBER(Active), MEMBER(AIFriendlyFire));
}
REGISTER_COMPONENT(Special_MagicBallGuidedFX);

void Special_MagicBallGuidedFX::OnStep() {
    if (!Active) return;
    // Tried again each step until a player is found, and the ball hangs still meanwhile. Setting
    // targCC from outside skips the pick, so dir then keeps the value it has.
    if (!targCC) PickTarget();
    if (!targCC) return;

    const Vec3 aim = targCC->Object().LocalPosition();
    Vec3 place = Object().LocalPosition();
    place.x += speedX * static_cast<float>(dir) * Clock::STEP;
    // The rate does not depend on the gap: at the default speedY of 1, a target 2 units away in
    // depth takes about 2 seconds to reach.
    place.z += speedY * Sign(aim.z - place.z) * Clock::STEP;
    Object().SetLocalPosition(place);
    if (std::abs(place.x - aim.x) > LOST_DISTANCE) World::Destroy(&Object());
}

void Special_MagicBallGuidedFX::PickTarget() {
    targCC = MagicHit::RandomPlayer();
    if (!targCC) return;
    const bool toRight = pickDirFromParentOrientation && owner
                             ? owner->IsTurnedRight()
                             : Object().LocalPosition().x < targCC->Object().LocalPosition().x;
    dir = toRight ? 1 : -1;
}

void Special_MagicBallGuidedFX::OnTriggerEnter(Ref<Collider> other) {
    const auto victim = other->GetComponent<CharController>();
    if (!Active || !victim || !victim->IsAttackable() || !(victim->IsCharPlayer() || AIFriendlyFire)) return;
    MagicHit::Deal(*victim, 1);
    if (!Destroyable) return;
    if (burst) World::Instantiate(burst, LevelSettings::SPT())->SetLocalPosition(Object().LocalPosition());
    World::Destroy(&Object());
    // Keeps a further trigger event from dealing a second hit, should one arrive before the ball
    // is gone.
    Active = false;
}
