/*
 * Drops the heroes through a tavern roof onto an enemy commander, then has them carry his body
 * past a mark to win. OnPlayersSpawned lifts the heroes and sets timers for the crash and the
 * landing; the commander's death swaps him for a body that can be carried. Pickup, weapon and drop
 * handlers then pass that body between the ground and a hero's hand, sharing the Attached flag.
 * OnStep reads the flag to hold the body in place and to let the camera scroll.
 */
#include "modes/scalable/ls_tavern_scalable.h"

#include "ai/ai_controller.h"
#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/special_carry_object.h"
#include "core/objects/waypoint.h"
#include "core/props/special_cart_victim.h"
#include "core/scene_fact_names.h"
#include "modes/challenges/scalable_enemy.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"

namespace {

constexpr Vec3 WEAPON_ANGLES_AT_HIP{57.661f, 175.134f, 35.716f};

std::vector<Ref<InclinedPhysics>> HeroBodies() {
    std::vector<Ref<InclinedPhysics>> bodies;
    // A hero without this component is left out, so a place in this list is not a player id.
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers())
        if (const auto body = hero->GetComponent<InclinedPhysics>()) bodies.push_back(body);
    return bodies;
}

}  // namespace

void LS_TavernScalable::Describe(TypeInfo<LS_TavernScalable>& type) {
    type.Inherits<ScalableLevelScript>();
    type.Fields(MEMBER(bossController), MEMBER(planksToSpawn), MEMBER(crashSound), MEMBER(firstWP),
                MEMBER(CarryableBody), MEMBER(CarryableAnim), MEMBER(attachOffset), MEMBER(attachRotOffset),
                MEMBER(endMark));
    type.Handlers(MEMBER(OnPlayersSpawned), MEMBER(OnBossDied), MEMBER(OnSackPickup), MEMBER(EventAttachWpn),
                  MEMBER(EventDetachWpn), MEMBER(EventPickCarrierUp), MEMBER(EventPickCarrierDown),
                  MEMBER(CarrierDropEvent), MEMBER(CarrierCutShortEvent), MEMBER(EndLevel));
}
REGISTER_COMPONENT(LS_TavernScalable);

void LS_TavernScalable::Validate() const {
    ScalableLevelScript::Validate();
    if (!bossController || !bossController->GetComponent<ScalableEnemy>())
        Complain("needs the commander, a scalable enemy, as bossController");
    if (!CarryableBody || !CarryableAnim) Complain("needs the commander's body and its animation");
    // OnSackPickup opens this waypoint at the first pickup. If the scene left it open, the heroes
    // could go on without the body.
    if (!firstWP || !firstWP->ScriptBlocked) Complain("firstWP must be held until the body is picked up");
    if (!endMark) Complain("needs endMark, past which the body is delivered");
}

float LS_TavernScalable::BodyX(float x, float cameraX) {
    // A body within the margin stays where it is, and one beyond it moves to the nearer edge. Were
    // the margin 8 and the camera at 100, a body at 112 would go to 108.
    return std::clamp(x, cameraX - BODY_ON_SCREEN, cameraX + BODY_ON_SCREEN);
}

CharNodesSystem* LS_TavernScalable::NodesOf(const Ref<CharController>& cc) {
    // The player id is the index into CharNodes, so OnPlayersSpawned must add the heroes in id
    // order. A null character or an id outside the list gives null, which every caller tests.
    const int id = cc ? cc->GetPlayerID() : -1;
    return id >= 0 && id < std::ssize(CharNodes) ? &CharNodes[id] : nullptr;
}

// The heroes wait on the roof, unseen, until the planks give way under them.
void LS_TavernScalable::OnPlayersSpawned() {
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers())
        CharNodes.emplace_back(*hero);
    // Read now because OnStep sets the camera's speed to 0 while nobody carries the body; read
    // later, it could save that 0 as the speed to restore.
    if (const auto rig = CameraParentBehavior::Instance) camInitSpeed = rig->CamSpeedX;
    if (bossController) {
        bossCC = bossController->cc();
        bossCC->OnDie.Add(this, &LS_TavernScalable::OnBossDied);
    }
    NextFrameEvent([this] {
        if (!CarryableAnim) return;
        // Posed before it is hidden, so the body is already lying down when LayOutBody shows it.
        CarryableAnim->ManualPlay(LYING_POSE);
        CarryableAnim->Object().SetActive(false);
    });
    STANDARD_DIE_HANDLING();
    LevelSettings::BeginScript();
    for (const Ref<InclinedPhysics>& body : HeroBodies()) {
        // Gravity goes off before the lift, or the heroes would begin to fall during the wait.
        // Crash turns it on again, and control returns only at LANDED_SECONDS.
        body->ForceDisableGravity();
        body->Object().SetLocalPosition(body->Object().LocalPosition() + Vec3(0, ROOF_HEIGHT, 0));
    }
    TimeEvent(CRASH_SECONDS, [this] { Crash(); });
    TimeEvent(LANDED_SECONDS, [] { LevelSettings::EndScript(); });
}

void LS_TavernScalable::Crash() {
    LevelSettings::PlaySound(crashSound, CRASH_VOLUME);
    for (const Ref<GameObject>& plank : planksToSpawn)
        if (plank) plank->SetActive(true);
    if (bossController) {
        // He counts among the enemies from now on, as one brought in by a waypoint would.
        LevelSettings::AddSpawnedCharController(bossCC);
        bossController->ParentCharacterIsHurt();
        if (const auto scaled = bossController->GetComponent<ScalableEnemy>()) scaled->Recalc();
    }
    for (const Ref<InclinedPhysics>& body : HeroBodies()) body->EnableGravity();
}

void LS_TavernScalable::OnStep() {
    ScalableLevelScript::OnStep();
    // The camera scrolls only while the body is in a hero's hands, so dropping it stops the way
    // forward until someone picks it up.
    if (const auto rig = CameraParentBehavior::Instance) rig->CamSpeedX = Attached ? camInitSpeed : 0;
    if (Attached) HoldBody();
}

void LS_TavernScalable::HoldBody() {
    if (!attachPoint || !CarryableBody) return;
    GameObject& body = CarryableBody->Object();
    const Quat hand = attachPoint->Rotation();
    // The offset is measured in the hand's own frame and turned with it. With the hand turned half
    // round about the vertical, an offset of {1, 0, 0} puts the body at -1 along x.
    body.SetPosition(attachPoint->Position() + hand * attachOffset);
    body.SetRotation(hand * Euler(attachRotOffset));
}

void LS_TavernScalable::OnBossDied() {
    // Unhooked at the first call, so the body is laid out only once.
    if (bossCC) bossCC->OnDie.Remove(this, &LS_TavernScalable::OnBossDied);
    TimeEvent(BODY_SECONDS, [this] { LayOutBody(); });
}

// He is left where he fell, turned as he was, within sight.
void LS_TavernScalable::LayOutBody() {
    if (!bossCC || !CarryableBody) return;
    GameObject& body = CarryableBody->Object();
    const Vec3 fell = bossCC->Object().LocalPosition();
    // Only x and depth come from the commander; the body keeps its own height, since the two
    // objects may have their origins at different levels.
    body.SetLocalPosition({fell.x, body.LocalPosition().y, fell.z});
    if (!bossCC->IsTurnedRight()) body.SetLocalRotation(body.LocalRotation() * Euler(0, 180, 0));
    if (const auto rig = CameraParentBehavior::Instance) {
        const Vec3 world = body.Position();
        // The clamp works in world space because the camera's position is a world one. It keeps
        // the body within reach even if he fell beyond the screen's edge.
        body.SetPosition(Vec3(BodyX(world.x, rig->Object().Position().x), world.y, world.z));
    }
    bossCC->Object().SetActive(false);
    body.SetActive(true);
}

void LS_TavernScalable::OnSackPickup(const CharAndObjectPair& pair) {
    // The exchange gives true only the first time, so later pickups leave the waypoint alone.
    if (std::exchange(firstPickup, false) && firstWP) firstWP->ScriptBlocked = false;
    CharNodesSystem* nodes = NodesOf(pair.cc);
    if (!nodes || !CarryableBody || pair.cc->GetStatus() == CharStatus::Carrier) return;
    GameObject& body = CarryableBody->Object();
    // The hero is turned towards the body before the animation starts; at equal x he faces right.
    // The body is not in his hand yet: EventPickCarrierUp attaches it.
    pair.cc->TurnedRight = pair.cc->Object().Position().x <= body.Position().x;
    CarryableBody->InHands();
    nodes->torch01 = &body;
    if (pair.ao) pair.ao->SetEnabled(false);
    pair.cc->SetCarrying(true);
    pair.cc->CarrierAllowDrop = true;
    pair.cc->ForcePlayAnimation("Special_Draw");
}

void LS_TavernScalable::EventAttachWpn(Ref<CharController> cc) {
    CharNodesSystem* nodes = NodesOf(cc);
    if (!nodes || cc->GetStatus() != CharStatus::Carrier) return;
    const Ref<GameObject> weapon = cc->GeneratedWeapon;
    // Only a weapon still in the right hand is moved. A second call finds it at the hip and stops,
    // so the hip pose is never saved as the one to return to.
    if (!weapon || weapon->Parent() != nodes->rightSocket) return;
    nodes->currentWpn = weapon;
    // The pose in the hand is saved before the change of parent, because the lines below overwrite
    // it and EventDetachWpn needs it to put the weapon back.
    nodes->wpnLocalPos = weapon->LocalPosition();
    nodes->wpnLocalRot = weapon->LocalRotation();
    weapon->SetParent(nodes->hipsLeftSocket);
    weapon->SetLocalPosition({});
    weapon->SetLocalRotation(Euler(WEAPON_ANGLES_AT_HIP));
}

void LS_TavernScalable::EventDetachWpn(Ref<CharController> cc) {
    const CharNodesSystem* nodes = NodesOf(cc);
    if (!nodes || !nodes->currentWpn) return;
    nodes->currentWpn->SetParent(nodes->rightSocket);
    nodes->currentWpn->SetLocalPosition(nodes->wpnLocalPos);
    nodes->currentWpn->SetLocalRotation(nodes->wpnLocalRot);
}

void LS_TavernScalable::EventPickCarrierUp(Ref<CharController> cc) {
    const CharNodesSystem* nodes = NodesOf(cc);
    // If the hero lost the carrier status before this event came, the body stays on the ground.
    if (!nodes || cc->GetStatus() != CharStatus::Carrier) return;
    Attached = true;
    attachPoint = nodes->rightSocket;
    // The hand holds him now: his own fall would only fight it.
    if (CarryableBody && CarryableBody->myPhysics) CarryableBody->myPhysics->ForceDisableGravity();
    if (CarryableAnim) CarryableAnim->ManualPlay(CARRIED_POSE);
}

void LS_TavernScalable::EventPickCarrierDown(Ref<CharController> cc) {
    if (cc) cc->SetCarrying(false);
    Attached = false;
}

// Struck, or striking, the carrier lets the body fall; left of the mark, it has been carried out.
void LS_TavernScalable::CarrierDropEvent(Ref<CharController> cc) {
    if (!cc) return;
    // The weapon comes back first: leaving the status takes what is in the hand as the one to return to.
    EventDetachWpn(cc);
    cc->SetCarrying(false);
    cc->CarrierAllowDrop = false;
    DropBody();
}

void LS_TavernScalable::CarrierCutShortEvent(Ref<CharController> cc) {
    if (!cc) return;
    // The weapon goes back to the hand first here too, while the saved pose still applies; the
    // difference from a plain drop is that the carrying is forgotten instead of ended.
    EventDetachWpn(cc);
    cc->ForgetCarrying();
    DropBody();
}

void LS_TavernScalable::DropBody() {
    // Cleared first, so the next step neither pulls the body back to the hand nor scrolls the
    // camera.
    Attached = false;
    if (!CarryableBody) return;
    CarryableBody->SetFree();
    // Clears the tilt taken from the hand, so the body lies level.
    CarryableBody->Object().SetLocalRotation({});
    if (CarryableAnim) CarryableAnim->ManualPlay(LYING_POSE);
    // Delivery is tested only when the body is dropped, not while it is carried past. With the
    // mark at x 5, a body at 4.9 ends the level and one at exactly 5 does not.
    if (endMark && CarryableBody->Object().Position().x < endMark->Position().x) EndLevel();
}

void LS_TavernScalable::EndLevel() {
    // The body is put down for good before the mission ends.
    if (CarryableBody) CarryableBody->PutDownForGood();
    EndMission(
        LocMID::MM_CGM_TavernReward,
        "You've captured an enemy commander! That'll give us additional intel on our enemy, and he also "
        "can be exchanged for captured Ijmers!");
}

Ref<GameObject> LS_TavernScalable::Thing(std::string_view name) const {
    if (name == Fact::Captive) return CarryableBody ? &CarryableBody->Object() : nullptr;
    if (name == Fact::EndMark) return endMark;
    return SceneFacts::Thing(name);
}
