#include "levels/later/cart_ride.h"

#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/pixel_snap.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/level_settings.h"
#include "core/misc_utis.h"
#include "core/objects/objects_list.h"
#include "core/objects/waypoint.h"
#include "core/props/special_cart_victim.h"
#include "core/qarn_resources.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "players/player_spawnpoint.h"

namespace {

/// The two near layers hand their trailing strip on once the leading one is this far right of the camera,
/// the far layer once it is this far.
constexpr float NEAR_RECYCLE_AHEAD = 16;
constexpr float FAR_RECYCLE_AHEAD = -1;
/// What the ground carries is gone once it is this far behind the camera.
constexpr float CARRIED_OUT_OF_SIGHT = 15;
/// A player this close to the camera in x is inside its frame.
constexpr float FRAME_HALF_WIDTH = 10;
constexpr float FIRST_STRAGGLER_WAIT = 3;
constexpr float STRAGGLER_WAIT = 10;
constexpr float BESIDE_THE_OTHER = 0.2f;
constexpr float WHEEL_DEGREES_PER_SECOND = -720;
constexpr float CRASH_SHAKE_SECONDS = 1.5f;
constexpr float CRASH_VOLUME = 0.5f;
constexpr float LYING_CAPSULE = -1.2f;

float RigX() {
    return CameraParentBehavior::Instance->Object().Position().x;
}

}  // namespace

void CartRide::Describe(TypeInfo<CartRide>& type) {
    type.Fields(MEMBER(frontBlock), MEMBER(backBlock), MEMBER(bgBlock), MEMBER(movingSpeed),
                MEMBER(backMovingSpeed), MEMBER(bgMovingSpeed), MEMBER(wheels), MEMBER(myCart),
                MEMBER(cartCollisionDest), MEMBER(cartWP), MEMBER(sunSprite), MEMBER(killingFloor),
                MEMBER(introSoliderOne), MEMBER(introSoliderTwo), MEMBER(introSoliderThree), MEMBER(akdar),
                MEMBER(fleshHardHit), MEMBER(spawnVictims), MEMBER(victimSpawnPos),
                MEMBER(bloodSpillPositions), MEMBER(decalTemplate), MEMBER(enemyList), MEMBER(spawnPoints),
                MEMBER(MaxEnemiesWaves), MEMBER(spawnPlatform), MEMBER(fortress), MEMBER(sideColliders),
                MEMBER(AINavs));
    type.Handlers(MEMBER(OnVictimFell), MEMBER(EndCartBattle), MEMBER(OnTriggerEnterKillingFloor));
}
REGISTER_COMPONENT(CartRide);

float CartRide::X(Ref<GameObject> object) {
    return object->Position().x;
}

void CartRide::SetX(Ref<GameObject> object, float x) {
    const Vec3 at = object->Position();
    object->SetPosition({x, at.y, at.z});
}

void CartRide::SetUp() {
    SetUpLayer(Front, frontBlock);
    SetUpLayer(Middle, backBlock);
    SetUpLayer(Far, bgBlock);
}

// The copy goes right after the strip, so the two make one long stretch of road.
void CartRide::SetUpLayer(Layer layer, Ref<GameObject> strip) {
    const Bounds bounds = MiscUtis::GetBounds(strip);
    const Ref<GameObject> copy = World::Instantiate(strip, strip->Parent());
    copy->SetLocalPosition(strip->LocalPosition());
    copy->SetLocalRotation(strip->LocalRotation());
    // A width of whole pixels: otherwise two strips on the pixel grid would now touch and now stand a pixel
    // apart, and the seam would flicker.
    widths[layer] = PixelSnap::Nearest(bounds.max.x - bounds.min.x);
    SetX(copy, X(strip) + widths[layer]);
    strips[layer] = {strip, copy};
    if (layer == Front) RemoveOneOffProps(copy);
    if (layer == Far) accumPos = {X(strip), X(copy)};
}

void CartRide::RemoveOneOffProps(Ref<GameObject> strip) {
    const Ref<ObjectsList> oneOff = strip->GetComponent<ObjectsList>();
    if (!oneOff) return;
    for (const Ref<GameObject>& prop : oneOff->objectsList) {
        if (prop) World::Destroy(prop);
    }
}

void CartRide::Step() {
    if (wavesActive) StepWaves();
    if (cartEnterSeq) StepRollIn();
    if (cartCollisionSeq) StepCrashRoll();
    if (trackCharactersWithinCameraFrame) StepGathering();
    if (glueCharacters) StepCarrying();
    if (bWheelsMoving) StepWheels();
    if (bMoving) StepScrolling();
}

void CartRide::StepRollIn() {
    float x = X(myCart) + Clock::STEP * movingSpeed;
    if (origCartPosition < x) {
        x = origCartPosition;
        glueCharacters = cartEnterSeq = false;
        CameraParentBehavior::DisablePlaneCollider(CameraParentBehavior::BOTH_PLANES, false);
        bMoving = true;
    }
    SetX(myCart, MiscUtis::RoundStep(x));
}

void CartRide::StepCrashRoll() {
    float x = X(myCart) + Clock::STEP * movingSpeed;
    if (x > X(cartCollisionDest)) {
        x = X(cartCollisionDest);
        Crash();
    }
    SetX(myCart, MiscUtis::RoundStep(x));
}

// The cart rams the camp's wall: the camera may go on, and the layers follow it from now on.
void CartRide::Crash() {
    glueCharacters = cartCollisionSeq = bWheelsMoving = false;
    cartWP->ScriptBlocked = false;
    doBGMovement = true;
    CameraParentBehavior::Instance->OnCamSnapped.Add(this, &CartRide::OnCamSnapped);
    trackCharactersWithinCameraFrame = true;
    CameraParentBehavior::Instance->shakingScale = 1;
    CameraParentBehavior::ShakeCamera(CRASH_SHAKE_SECONDS);
    LevelSettings::GetSfxAudioSource()->PlayOneShot(QarnResources::GetSoundEffect(LibSoundEffect::Explosion),
                                                    CRASH_VOLUME);
}

// Script mode holds until every hero stands within the camera's frame; one left behind by the crash is
// brought over to the other now and then.
void CartRide::StepGathering() {
    const float r = RigX();
    Ref<CharController> outside, inside;
    for (const Ref<CharController>& player : PlayerSpawnpoint::GetExistingCharControllers()) {
        const float x = X(&player->Object());
        (r - FRAME_HALF_WIDTH < x && x < r + FRAME_HALF_WIDTH ? inside : outside) = player;
    }
    if (!outside) {
        LevelSettings::EndScript();
        LevelSettings::Instance->AllowCrystalDrop = true;
        CameraParentBehavior::DisablePlaneCollider(1, false);
        trackCharactersWithinCameraFrame = false;
        return;
    }
    trackingTimer -= Clock::STEP;
    if (trackingTimer > 0 || !inside) return;
    outside->Object().SetLocalPosition(inside->Object().LocalPosition() + Vec3(BESIDE_THE_OTHER, 0, 0));
    trackingTimer = STRAGGLER_WAIT;
}

void CartRide::StepCarrying() {
    const float moved = X(myCart) - gluePrevPosition;
    for (const Ref<CharController>& player : PlayerSpawnpoint::GetExistingCharControllers())
        SetX(&player->Object(), X(&player->Object()) + moved);
    gluePrevPosition = X(myCart);
}

void CartRide::StepWheels() {
    for (const Ref<GameObject>& wheel : wheels) {
        const Vec3 angles = wheel->LocalEulerAngles();
        wheel->SetLocalEulerAngles({angles.x, angles.y, angles.z + WHEEL_DEGREES_PER_SECOND * Clock::STEP});
    }
}

void CartRide::Recycle(Layer layer) {
    std::vector<Ref<GameObject>>& pair = strips[layer];
    SetX(pair[0], X(pair[1]) + widths[layer]);
    std::swap(pair[0], pair[1]);
}

void CartRide::StepScrolling() {
    if (doSpawnVictims) StepVictims();
    const float r = RigX();

    const float m = MiscUtis::RoundStep(movingSpeed * Clock::STEP);
    for (const Ref<GameObject>& strip : strips[Front]) SetX(strip, X(strip) - m);
    if (X(strips[Front][1]) <= r + NEAR_RECYCLE_AHEAD) {
        if (std::exchange(firstRotation, false)) RemoveOneOffProps(strips[Front][0]);
        Recycle(Front);
    }

    const float b = MiscUtis::RoundStep(backMovingSpeed * Clock::STEP);
    for (const Ref<GameObject>& strip : strips[Middle]) SetX(strip, X(strip) - b);
    if (X(strips[Middle][1]) <= r + NEAR_RECYCLE_AHEAD) Recycle(Middle);

    // The far layer creeps by less than a pixel a step, so it keeps its exact place and shows the pixel
    // below it. The strip that goes ahead takes the exact place of the other plus a width, not its shown
    // one: otherwise the two could show a pixel apart, and the seam would be seen.
    for (size_t i = 0; i < 2; ++i) {
        accumPos[i] -= bgMovingSpeed * Clock::STEP;
        SetX(strips[Far][i], MiscUtis::RoundStep(accumPos[i]));
    }
    if (X(strips[Far][1]) <= r + FAR_RECYCLE_AHEAD) {
        accumPos[0] = accumPos[1] + widths[Far];
        SetX(strips[Far][0], MiscUtis::RoundStep(accumPos[0]));
        std::swap(strips[Far][0], strips[Far][1]);
        std::swap(accumPos[0], accumPos[1]);
    }

    StepCarried(m);
}

// What lies on the road goes by with it and is gone once well behind. A body that something else removed
// is simply forgotten; a hero's stays where it is left.
void CartRide::StepCarried(float moved) {
    const float r = RigX();
    for (size_t i = attachedToFloor.size(); i-- > 0;) {
        const Ref<GameObject> carried = attachedToFloor[i];
        if (!carried || carried->IsDoomed()) {
            attachedToFloor.erase(attachedToFloor.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        LetThrough(carried);
        SetX(carried, X(carried) - moved);
        if (X(carried) >= r - CARRIED_OUT_OF_SIGHT) continue;
        attachedToFloor.erase(attachedToFloor.begin() + static_cast<std::ptrdiff_t>(i));
        if (carried->GetComponent<Special_CartVictim>()) {
            World::Destroy(carried);
        } else if (const Ref<CharController> character = carried->GetComponent<CharController>();
                   character && !character->IsCharPlayer()) {
            // Gone from the level, so gone from the registry too: nothing may wait for it any longer.
            LevelSettings::UnregisterSpawnedCharacter(character);
            World::Destroy(carried);
        }
    }
}

// What lies on the road must pass under the cart, not pile up against its wheels: once it rests on the
// ground it moves only as the road does.
void CartRide::LetThrough(Ref<GameObject> carried) {
    const Ref<InclinedPhysics> body = carried->GetComponent<InclinedPhysics>();
    if (!body || body->Disable) return;
    const Ref<CharController> character = carried->GetComponent<CharController>();
    if (!character || character->IsGrounded()) body->ForceDisableGravity();
}

// The player's fall, or an enemy's: the ground takes them, and whoever lands on it dies lying.
void CartRide::OnTriggerEnterKillingFloor(Ref<Collider> other) {
    const Ref<CharController> character = other->GetComponent<CharController>();
    if (!character) return;
    const Ref<GameObject> body = &character->Object();
    const bool carried = std::ranges::find(attachedToFloor, body) != attachedToFloor.end();
    // One who died on the cart and then slid off is taken along too, or he would lie still on a road that
    // runs.
    if (!carried) attachedToFloor.push_back(body);
    if (character->IsDead()) return;
    if (character->CurrentLife > 0) character->ForceKnockdown(-1, 0);
    character->CurrentMagicLife = character->CurrentLife = character->TempShields = 0;
    character->CapsuleHeightOverride = LYING_CAPSULE;
    // The left wall would hold the body in view.
    if (character->IsCharPlayer()) CameraParentBehavior::DisablePlaneCollider(0, true);
}

// After the crash: the front layer stands, the others drift by their share of the camera's travel.
void CartRide::OnCamSnapped() {
    if (!doBGMovement) return;
    const float c = CameraParentBehavior::Instance->GetSnappedPosition().x;
    const float r = RigX();
    SetX(sunSprite, c - sunSpriteOffsetX);

    if (X(strips[Front][1]) <= c + NEAR_RECYCLE_AHEAD) {
        if (std::exchange(firstRotation, false)) RemoveOneOffProps(strips[Front][0]);
        Recycle(Front);
    }

    const auto drift = [&](Layer layer, std::vector<float>& offsets, float stop, float speed, float ahead) {
        const float d = MiscUtis::RoundStep((c - stop) * speed / movingSpeed);
        std::vector<Ref<GameObject>>& pair = strips[layer];
        for (size_t i = 0; i < 2; ++i) SetX(pair[i], c - d - offsets[i]);
        if (X(pair[1]) > r + ahead) return;
        SetX(pair[0], X(pair[1]) + widths[layer]);
        offsets[0] = offsets[1] - widths[layer];
        std::swap(pair[0], pair[1]);
        std::swap(offsets[0], offsets[1]);
    };
    drift(Middle, accumPosBack, memorizedStopPosition, backMovingSpeed, NEAR_RECYCLE_AHEAD);
    drift(Far, accumPos, bgMemorizedStopPosition, bgMovingSpeed, FAR_RECYCLE_AHEAD);
}

// The offsets make the formulas of OnCamSnapped give every strip the place it has now. They are taken
// from the camera as the picture has it, the same x that OnCamSnapped reads: from the rig itself, a part of
// a pixel away, every layer would jump at the first frame after the crash.
void CartRide::StopTheWorld() {
    bMoving = false;
    const float r = CameraParentBehavior::Instance->GetSnappedPosition().x;
    memorizedStopPosition = bgMemorizedStopPosition = r;
    accumPosBack = {r - X(strips[Middle][0]), r - X(strips[Middle][1])};
    accumPos = {r - X(strips[Far][0]), r - X(strips[Far][1])};
    sunSpriteOffsetX = r - X(sunSprite);
}

void CartRide::Validate() const {
    for (const auto& [speed, layer] :
         {std::pair(movingSpeed, "movingSpeed"), {backMovingSpeed, "backMovingSpeed"}}) {
        if (MiscUtis::RoundStep(speed * Clock::STEP) <= 0)
            Complain(fmt::format("{} moves less than a pixel a step, so it never moves", layer));
    }
    if (spawnPoints.size() < 3) Complain("the battle needs three spawn points, for a group of three");
}
