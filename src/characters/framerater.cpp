/*
 * Drives the animator in coarse steps and draws weapon trails in time with them. Frame time
 * gathers in deltaTime until a whole pose is due, or is spent at once after Proc. While a swing is
 * drawn, and for a while after, each step is split so that the trail gets more points. Trails that
 * vanish only set updateNeeded, and the list is rebuilt on a later frame.
 */
#include "characters/framerater.h"

#include "camera_fx/weapon_trail_renderer_controller.h"
#include "characters/char_controller.h"
#include "characters/char_extension.h"
#include "combat_data/projectile_emitter.h"
#include "engine/animation/animator.h"

namespace {

constexpr float POSE_SECONDS = 0.12f;
// Keeps the divisor from falling lower, so a pose lasts at most 0.12 / 0.9, about 0.133 seconds,
// however small the stretching.
constexpr float MIN_STRETCH = 0.9f;
constexpr int DETAILED_SUB_STEPS = 5;
constexpr float DETAILED_RUN_OUT = 1;
constexpr float SECONDS_ANIMATED_AFTER_DEATH = 10;

bool IsRightHanded(const GameObject& object) {
    return object.name.find("Right") != std::string::npos;
}

}  // namespace

void Framerater::Describe(TypeInfo<Framerater>& type) {
    type.Fields(MEMBER(externalTrailControllers), MEMBER(disableAnimatorTimeoutAfterDeath),
                MEMBER(trailColors));
    DescribeCharacterEvents(type);
    DescribeOtherEvents(type);
}
REGISTER_COMPONENT(Framerater);

void Framerater::OnCreate() {
    if (const auto root = Object().Parent()) {
        // The character's components are looked for on the parent, the animator on this object. A
        // model without a parent still animates, but has nobody to relay events to.
        myCharController = root->GetComponent<CharController>();
        myCharExt = root->GetComponent<CharExtension>();
    }
    myAnim = GetComponent<Animator>();
    if (myAnim) {
        // Stops the animator's own playback, so that time reaches it through Advance alone.
        myAnim->Speed = 0;
    } else {
        Log::Error("Missing animator!");
    }
}

void Framerater::OnStart() {
    ForceUpdateTrailControllers();
    TakeEmitters();
}

void Framerater::TakeEmitters() {
    const auto emitters = Object().GetComponentsInChildren<ProjectileEmitter>();
    // One name with "Right" in it is enough to sort by hand: right goes first, the rest second,
    // and the last of each kind wins. Otherwise the order in the hierarchy decides.
    const bool named =
        std::ranges::any_of(emitters, [](const auto& emitter) { return IsRightHanded(emitter->Object()); });
    if (named) {
        for (const auto& emitter : emitters)
            (IsRightHanded(emitter->Object()) ? myProjEmitter : myProjEmitter2) = emitter;
        return;
    }
    if (emitters.size() > 0) myProjEmitter = emitters[0];
    if (emitters.size() > 1) myProjEmitter2 = emitters[1];
}

void Framerater::ForceUpdateTrailControllers() {
    TrailList& trails = myTrailControllers;
    trails = Object().GetComponentsInChildren<WeaponTrailRendererController>();
    // The right hand goes second here, the reverse of the emitters, so slot 1 is the other hand.
    if (trails.size() == 2 && IsRightHanded(*trails[0]->Object().Parent())) std::swap(trails[0], trails[1]);
    if (trails.empty()) trails = externalTrailControllers;
    updateNeeded = false;
}

void Framerater::OnFrame() {
    // The order matters: HoldsLastPose counts the time since death, and is not reached while the
    // clock stands still.
    if (!myAnim || Clock::Delta() == 0 || HoldsLastPose()) return;
    if (updateNeeded) ForceUpdateTrailControllers();
    // The countdown runs only once the trail has stopped, so the end of a swing is still animated
    // finely.
    if (doDetailedUpdates && !emittingTrails) {
        emittingTrailsTimer -= Clock::STEP;
        doDetailedUpdates = emittingTrailsTimer >= 0;
    }

    deltaTime += Clock::Delta();
    if (!std::exchange(proc, false)) return AdvanceWholePoses();
    UpdateTrail(deltaTime);
    // Marks the place the weapon is leaving, before the pose moves on.
    AddTrailPoint();
    myAnim->Advance(std::exchange(deltaTime, 0));
    OnTrailUpdated();
}

bool Framerater::HoldsLastPose() {
    const bool dying = myCharController && myCharController->IsDead() && !disableAnimatorTimeoutAfterDeath;
    // Returns to zero when the fighter is no longer dead, so one who is revived moves again.
    deadTimer = dying ? deadTimer + Clock::Delta() : 0;
    return deadTimer > SECONDS_ANIMATED_AFTER_DEATH;
}

void Framerater::AdvanceWholePoses() {
    const float stretch = myCharController ? myCharController->GetCurrentTimeStretching() : 1;
    const float interval = POSE_SECONDS / std::max(MIN_STRETCH, stretch);
    if (deltaTime <= interval) return;

    const float heldBack = std::fmod(deltaTime, interval);
    // At an interval of 0.12, a deltaTime of 0.25 gives a span of 0.24 and holds back 0.01. In
    // detail that makes five advances of 0.048.
    const float span = std::exchange(deltaTime, heldBack) - heldBack;
    UpdateTrail(span);
    const int subSteps = doDetailedUpdates ? DETAILED_SUB_STEPS : 1;
    for (int i = 0; i < subSteps; ++i) {
        myAnim->Advance(span / subSteps);
        OnTrailUpdated();
        AddTrailPoint();
    }
    UpdateTrail(0);
}

void Framerater::UpdateTrail(float time) {
    // Every trail ages, so that one which has been handed over to the other hand does not hang in the air.
    for (const auto& trail : myTrailControllers) {
        if (trail) {
            trail->AltUpdate(time);
        } else {
            // Rebuilding here would replace the list while it is being walked.
            updateNeeded = true;
        }
    }
}

void Framerater::AddTrailPoint() {
    if (!emittingTrails) return;
    if (emittingSlot > std::ssize(myTrailControllers)) updateNeeded = true;
    // Empty entries are counted too, so a missing trail does not shift the numbers of those after
    // it.
    for (int slot = 1; const auto& trail : myTrailControllers) {
        if (trail && (emittingSlot == 0 || emittingSlot == slot))
            trail->AddPoint(0, trail->Object().Position());
        ++slot;
    }
}

void Framerater::EmitWeaponTrailEvent(int pair) {
    emittingTrails = pair >= 0;
    if (!emittingTrails) return;

    ForceUpdateTrailControllers();
    doDetailedUpdates = true;
    emittingTrailsTimer = DETAILED_RUN_OUT;
    // Six colours allow pairs 0 to 2: pair 2 uses indices 4 and 5, pair 3 would need 7. A pair out
    // of range is still drawn, in the colours the trails already have.
    if (2 * pair + 1 >= static_cast<int>(trailColors.size())) {
        Log::ErrorOnce("{}: there is no trail colour pair {}", Object().name, pair);
        return;
    }
    for (const auto& trail : myTrailControllers) {
        if (trail) trail->SetColors(trailColors[2 * pair], trailColors[2 * pair + 1]);
    }
}

void Framerater::StopEmitWeaponTrailsEvent() {
    // Back to all trails, or the next event that names no slot would draw just the old one.
    emittingSlot = 0;
    emittingTrails = false;
}
