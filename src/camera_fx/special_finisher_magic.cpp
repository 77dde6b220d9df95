/*
 * Grows a lit ball from a small size while it rises, then lets it sink, drawing a trail if it has
 * a trail controller. One timer, lifetimer, drives the growth, the ignition sound and the turn
 * from rising to falling. Its trigger hands a downed character to the owner for the finisher, so a
 * touch counts only once SetOwner has supplied an owner.
 */
#include "camera_fx/special_finisher_magic.h"

#include "camera_fx/weapon_trail_renderer_controller.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"

namespace {

constexpr float FIRST_SCALE = 0.05f;
constexpr float FIRST_LIGHT_RANGE = 0.1f;
/// The share of the rise after which it is heard.
constexpr float IGNITION = 0.7f;
constexpr float IGNITION_VOLUME = 0.15f;

}  // namespace

void Special_FinisherMagic::Describe(TypeInfo<Special_FinisherMagic>& type) {
    type.Fields(MEMBER(sizeTime), MEMBER(adjTime), MEMBER(adjSpeed), MEMBER(fallSpeed), MEMBER(trailStep),
                MEMBER(igniteSnd));
}
REGISTER_COMPONENT(Special_FinisherMagic);

void Special_FinisherMagic::OnCreate() {
    myLight = Object().GetComponentInChildren<Light>();
    myTrailController = Object().GetComponentInChildren<WeaponTrailRendererController>();
    // The light's own range is the goal of the growth, so it must be read before Grow overwrites
    // it with the small first value.
    finalLightRange = myLight->Range;
    Grow();
}

void Special_FinisherMagic::OnStep() {
    lifetimer += Clock::STEP;
    Grow();
    // With adjTime at 0.2, the sound comes once lifetimer passes 0.14. The exchange runs only
    // after the time test succeeds, and sets the flag so that the sound plays once.
    if (lifetimer > IGNITION * adjTime && !std::exchange(ignited, true))
        LevelSettings::PlaySound(igniteSnd, IGNITION_VOLUME);

    const bool rising = lifetimer < adjTime;
    Object().SetLocalPosition(Object().LocalPosition() +
                              (rising ? adjSpeed : -fallSpeed) * Clock::STEP * Axis::Up);
    if (!rising && myTrailController) DrawTrail();
}

void Special_FinisherMagic::Grow() {
    myLight->Range = Lerp(FIRST_LIGHT_RANGE, finalLightRange, lifetimer / sizeTime);
    Object().SetLocalScale(Vec3(Lerp(FIRST_SCALE, 1, lifetimer / sizeTime)));
}

void Special_FinisherMagic::DrawTrail() {
    const Vec3 position = Object().Position();
    // Only height counts here. The high initial lastStepPos makes the first falling step add a
    // point, unless the ball is itself near that height.
    if (std::abs(position.y - lastStepPos) > trailStep) {
        myTrailController->AddPoint(Clock::STEP, position);
        lastStepPos = position.y;
    }
    myTrailController->AltUpdate(Clock::STEP);
}

void Special_FinisherMagic::OnTriggerEnter(Ref<Collider> other) {
    const auto victim = other->GetComponent<CharController>();
    if (owner && victim && victim != owner && victim->GetStatus() == CharStatus::Down &&
        owner->MayAttack(*victim)) {
        owner->FinisherEventExternal(victim);
    }
}
