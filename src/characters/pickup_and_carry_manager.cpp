/*
 * Moves a carrier's weapon and load between the hand, the hip and the level as messages arrive.
 * OnSackPickup comes first: it records the load and sets the carrying status, without which
 * EventAttachWpn and EventPickCarrierUp do nothing. Those two save where the weapon and the load
 * were before moving them, and the put-down and drop events use what was saved. All of them reach
 * this shared state through NodesOf.
 */
#include "characters/pickup_and_carry_manager.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/special_carry_object.h"

namespace {

constexpr Vec3 WEAPON_ANGLES_AT_HIP{57.661f, 175.134f, 35.716f};
constexpr Vec3 LOAD_POSITION_IN_HAND{-0.056f, -0.431f, -0.824f};
constexpr Vec3 LOAD_ANGLES_IN_HAND{63.88f, 4.807f, 5.35f};
constexpr float PUT_DOWN_AHEAD = 0.5f;

// The parent is set first, because the position and rotation that follow are local to the new
// socket.
void Mount(GameObject& object, Ref<GameObject> socket, const Vec3& position, const Quat& rotation) {
    object.SetParent(socket);
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
}

}  // namespace

CharNodesSystem::CharNodesSystem(CharController& cc)
    : rightSocket(cc.Object().FindDescendant("RightHandSocket")),
      hipsLeftSocket(cc.Object().FindDescendant("HipsLeftSocket")) {}

// NodesOf uses the player id as an index, so the character with id 1 must be the second one added.
void PickupAndCarryManager::Add(Ref<CharController> cc) {
    CharNodes.emplace_back(*cc);
}

// The pointer leads into the vector, and a later Add may move its elements, so it must not be kept
// between calls.
CharNodesSystem* PickupAndCarryManager::NodesOf(Ref<CharController> cc) {
    const int id = cc ? cc->GetPlayerID() : -1;
    if (id >= 0 && id < static_cast<int>(CharNodes.size())) return &CharNodes[id];
    Log::ErrorOnce("carrying: {} was never added to the carriers", cc ? cc->Object().name : "nobody");
    return nullptr;
}

bool PickupAndCarryManager::OnSackPickup(const CharAndObjectPair& pair) {
    CharNodesSystem* nodes = NodesOf(pair.cc);
    // A null character already yields null nodes, so the status test can use pair.cc.
    if (!nodes || !pair.ao || pair.cc->GetStatus() == CharStatus::Carrier) return false;

    GameObject& load = pair.ao->Object();
    nodes->torch01 = &load;
    load.GetComponent<SpecialCarryObject>()->InHands();
    pair.ao->SetEnabled(false);
    pair.cc->TurnedRight = pair.cc->Object().Position().x <= load.Position().x;
    pair.cc->SetCarrying(true);
    pair.cc->CarrierAllowDrop = true;
    pair.cc->ForcePlayAnimation("Special_Draw");
    return true;
}

void PickupAndCarryManager::EventAttachWpn(Ref<CharController> cc) {
    CharNodesSystem* nodes = NodesOf(cc);
    if (!nodes) return;
    // The weapon is looked up now, because the player may have changed it since the level began.
    const Ref<GameObject> weapon = cc->GeneratedWeapon;
    // A weapon already at the hip fails the parent test, so a repeated message cannot overwrite
    // the saved hand position with the hip's.
    if (cc->GetStatus() != CharStatus::Carrier || !weapon || weapon->Parent() != nodes->rightSocket) return;
    nodes->currentWpn = weapon;
    nodes->wpnLocalPos = weapon->LocalPosition();
    nodes->wpnLocalRot = weapon->LocalRotation();
    Mount(*weapon, nodes->hipsLeftSocket, {}, Euler(WEAPON_ANGLES_AT_HIP));
}

void PickupAndCarryManager::EventDetachWpn(Ref<CharController> cc) {
    const CharNodesSystem* nodes = NodesOf(cc);
    if (nodes && nodes->currentWpn)
        Mount(*nodes->currentWpn, nodes->rightSocket, nodes->wpnLocalPos, nodes->wpnLocalRot);
}

void PickupAndCarryManager::EventPickCarrierUp(Ref<CharController> cc) {
    CharNodesSystem* nodes = NodesOf(cc);
    if (!nodes || !nodes->torch01 || cc->GetStatus() != CharStatus::Carrier) return;
    // Saved before Mount overwrites them; EventPickCarrierDown needs the height and the rotation.
    nodes->torchOrigPos = nodes->torch01->LocalPosition();
    nodes->torchOrigRot = nodes->torch01->LocalRotation();
    Mount(*nodes->torch01, nodes->rightSocket, LOAD_POSITION_IN_HAND, Euler(LOAD_ANGLES_IN_HAND));
}

void PickupAndCarryManager::EventPickCarrierDown(Ref<CharController> cc) {
    const CharNodesSystem* nodes = NodesOf(cc);
    if (!nodes) return;
    // The status ends even when there is no load to put down.
    cc->SetCarrying(false);
    if (!nodes->torch01) return;
    const Ref<GameObject> root = LevelSettings::SPT();
    // The hand's position is converted to the level root's space. With Facing() at -1, a load
    // hanging at x 3 lands at x 2.5, at the height saved when it was picked up.
    const Vec3 hanging = root->InverseTransformPoint(nodes->torch01->Position());
    Mount(*nodes->torch01, root,
          {hanging.x + PUT_DOWN_AHEAD * cc->Facing(), nodes->torchOrigPos.y, hanging.z}, nodes->torchOrigRot);
}

void PickupAndCarryManager::CarrierDropEvent(Ref<CharController> cc) {
    const CharNodesSystem* nodes = NodesOf(cc);
    if (!nodes) return;
    // The weapon comes back first: leaving the status takes its place in the hand as the one to return to.
    EventDetachWpn(cc);
    cc->SetCarrying(false);
    cc->CarrierAllowDrop = false;
    Free(*nodes);
}

void PickupAndCarryManager::LetGo(Ref<CharController> cc) {
    const CharNodesSystem* nodes = NodesOf(cc);
    if (!nodes) return;
    EventDetachWpn(cc);
    cc->ForgetCarrying();
    Free(*nodes);
}

void PickupAndCarryManager::Free(const CharNodesSystem& nodes) {
    const Ref<GameObject> load = nodes.torch01;
    if (!load) return;
    // A load without this component still goes back to the level root.
    if (const auto carried = load->GetComponent<SpecialCarryObject>()) carried->SetFree();
    load->SetParent(LevelSettings::SPT());
    load->SetLocalRotation({});
}
