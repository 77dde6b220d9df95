#include "levels/later/ls_mines01.h"

#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/enemies_to_spawn_data.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "players/player_controller.h"

namespace {

constexpr Vec3 INTRO_GHOULS_RUN{10, 0, 0};
constexpr Vec3 WEAPON_ANGLES_AT_HIP{57.661f, 175.134f, 35.716f};
/// The torch's shaft runs along its own z, so it stands upright on the ground and points ahead in the hand.
constexpr Vec3 TORCH_IN_HAND{0, 0, -0.35f};
constexpr Vec3 TORCH_ANGLES_IN_HAND{0, 0, 0};
constexpr float TORCH_SET_DOWN_AHEAD = 0.5f;
constexpr float HIDE_BEFORE_FIGHTING = 1;
constexpr float BRIDGE_WAVES_DELAY = 1;
constexpr Vec3 WAY_OUT{10, 0, 0};

constexpr std::array<std::string_view, 4> PUT_DOWN_MESSAGES{"Event001", "Event002", "Event003", "EventLast"};
/// Nothing comes out where these set the torch down: the bridge sends its own packs, and the last ends it.
constexpr std::array<std::string_view, 2> WITHOUT_ENEMIES{"Event002", "EventLast"};

void Mount(GameObject& object, Ref<GameObject> socket, const Vec3& position, const Quat& rotation) {
    object.SetParent(socket);
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
}

}  // namespace

void LS_Mines01::Describe(TypeInfo<LS_Mines01>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(torch01), MEMBER(introGhoulSC), MEMBER(bridgeSpawnPoints), MEMBER(ghoulTemplate),
                MEMBER(exitCollision));
    type.Handlers(MEMBER(Event000), MEMBER(Event1), MEMBER(TorchPicked01), MEMBER(Event001), MEMBER(Event002),
                  MEMBER(Event003), MEMBER(EventLast), MEMBER(Event290), MEMBER(Event600), MEMBER(Event610),
                  MEMBER(Event300), MEMBER(EventAttachWpn), MEMBER(EventDetachWpn),
                  MEMBER(EventPickCarrierUp), MEMBER(EventPickCarrierDown));
}
REGISTER_COMPONENT(LS_Mines01);

// A put-down place that is not held, has no spot or sends nobody would leave the torch out of reach for good.
void LS_Mines01::Validate() const {
    if (std::ssize(bridgeSpawnPoints) < 2) Complain("the bridge needs two bridgeSpawnPoints");
    if (!torch01 || !torch01->GetComponent<ActiveObject>()) Complain("torch01 needs an ActiveObject");
    for (const Ref<Waypoint>& waypoint :
         Object().GetComponentsInChildren<Waypoint>(Search::IncludeInactive)) {
        if (!Contains(PUT_DOWN_MESSAGES, std::string_view(waypoint->EventOnReach))) continue;
        const GameObject& place = waypoint->Object();
        if (!waypoint->ScriptBlocked) Complain(fmt::format("{} must be ScriptBlocked", place.name));
        if (place.ChildCount() == 0)
            Complain(fmt::format("{} needs a child where the torch is set down", place.name));
        if (!Contains(WITHOUT_ENEMIES, std::string_view(waypoint->EventOnReach)) &&
            !place.GetComponent<EnemiesToSpawnData>())
            Complain(
                fmt::format("{} needs EnemiesToSpawnData, or the torch is never given back", place.name));
    }
}

void LS_Mines01::OnStep() {
    StoryScript::OnStep();
    if (enemiesSet && !LevelSettings::AnyAlive()) {
        enemiesSet = false;
        MakeTorchTakeable();
    }
    if (wave < 0 || LevelSettings::AnyAlive()) return;
    if (++wave > BRIDGE_WAVES) {
        wave = -1;
        MakeTorchTakeable();
        return;
    }
    Waypoint::SpawnEnemies({ghoulTemplate, ghoulTemplate}, bridgeSpawnPoints);
    Log::Info("Wave {}", wave);
}

// Into the dark; something runs past.
void LS_Mines01::Event000() {
    STANDARD_DIE_HANDLING();
    pCC = Player(0);
    pSC = Puppet(pCC);
    nodes.emplace(*pCC);
    nodes->torch01 = torch01;
    myCamera = CameraParentBehavior::Instance;
    RunTo(introGhoulSC, introGhoulSC->Object().LocalPosition() + INTRO_GHOULS_RUN, 1);
}

void LS_Mines01::Event1() {
    introGhoulSC->Object().SetActive(false);
}

void LS_Mines01::TorchPicked01() {
    torch01->GetComponent<ActiveObject>()->Deactivate();
    pCC->SetCarrying(true);
    pCC->ForcePlayAnimation("Special_Draw");
    myCamera->GetNextWaypoint()->ScriptBlocked = false;
    pCC->InvulnerableEvent(1);
}

void LS_Mines01::EventAttachWpn(Ref<CharController> cc) {
    if (!IsCarrier(cc)) return;
    // Looked up now: the player may have changed weapons since the level began.
    const Ref<GameObject> weapon = pCC->GeneratedWeapon;
    if (!weapon || weapon->Parent() != nodes->rightSocket) return;
    nodes->currentWpn = weapon;
    nodes->wpnLocalPos = weapon->LocalPosition();
    nodes->wpnLocalRot = weapon->LocalRotation();
    Mount(*weapon, nodes->hipsLeftSocket, {}, Euler(WEAPON_ANGLES_AT_HIP));
}

void LS_Mines01::EventPickCarrierUp(Ref<CharController> cc) {
    if (!IsCarrier(cc)) return;
    nodes->torchOrigPos = torch01->LocalPosition();
    nodes->torchOrigRot = torch01->LocalRotation();
    Mount(*torch01, nodes->rightSocket, TORCH_IN_HAND, Euler(TORCH_ANGLES_IN_HAND));
}

void LS_Mines01::Event001() {
    PutDown();
}

void LS_Mines01::Event002() {
    TimeEvent(BRIDGE_WAVES_DELAY, 290);
    PutDown();
}

void LS_Mines01::Event003() {
    PutDown();
}

void LS_Mines01::EventLast() {
    dontTurnOffScriptMode = true;
    PutDown();
}

// Player 1 walks to the waypoint's spot to set the torch down.
void LS_Mines01::PutDown() {
    LocalBeginScript(true);
    const GameObject& place = myCamera->GetNextWaypoint()->Object();
    WalkTo(pCC, place.LocalPosition() + place.Child(0)->LocalPosition(), 600);
}

void LS_Mines01::Event600() {
    pCC->ForcePlayAnimation("Special_Hide");
    TimeEvent(HIDE_BEFORE_FIGHTING, 610);
}

void LS_Mines01::EventPickCarrierDown(Ref<CharController> cc) {
    if (!IsCarrier(cc)) return;
    // Leaving the carrier's status takes the weapon's place in the hand as the one to return to, and the
    // weapon still hangs at the hip; so it is in the hand for that moment.
    const Ref<GameObject> weapon = nodes->currentWpn;
    if (weapon) Mount(*weapon, nodes->rightSocket, nodes->wpnLocalPos, nodes->wpnLocalRot);
    pCC->SetCarrying(false);
    if (weapon) Mount(*weapon, nodes->hipsLeftSocket, {}, Euler(WEAPON_ANGLES_AT_HIP));

    const Ref<GameObject> root = LevelSettings::SPT();
    const Vec3 held = root->InverseTransformPoint(torch01->Position());
    Mount(*torch01, root, {held.x + TORCH_SET_DOWN_AHEAD * pCC->Facing(), nodes->torchOrigPos.y, held.z},
          nodes->torchOrigRot);
}

void LS_Mines01::EventDetachWpn(Ref<CharController> cc) {
    if (IsCarrier(cc) && nodes->currentWpn)
        Mount(*nodes->currentWpn, nodes->rightSocket, nodes->wpnLocalPos, nodes->wpnLocalRot);
}

// The ghouls come out where the torch stands.
void LS_Mines01::Event610() {
    if (dontTurnOffScriptMode) {
        Event300();
    } else {
        LocalBeginScript(false);
    }
    pCC->InvulnerableEvent(0);
    const Ref<Waypoint> place = myCamera->GetNextWaypoint();
    if (const auto data = place->GetComponent<EnemiesToSpawnData>()) {
        Waypoint::SpawnEnemies(data->enemiesToSpawn, data->spawnPoints);
        enemiesSet = true;
    }
}

void LS_Mines01::Event290() {
    wave = 0;
}

// On toward the lift.
void LS_Mines01::Event300() {
    exitCollision->SetEnabled(false);
    WalkTo(pCC, pCC->Object().LocalPosition() + WAY_OUT);
    Persistence::IncGameProgress();
    LevelSettings::FinishLevelG();
}

void LS_Mines01::LocalBeginScript(bool enable) {
    pCC->GetComponent<PlayerController>()->SetEnabled(!enable);
    pSC->SetEnabled(enable);
}

void LS_Mines01::MakeTorchTakeable() {
    const Ref<ActiveObject> takeable = torch01->GetComponent<ActiveObject>();
    takeable->SetEnabled(true);
    takeable->Activate();
}

Ref<GameObject> LS_Mines01::Thing(std::string_view name) const {
    if (name == Fact::Torch) return torch01;
    return SceneFacts::Thing(name);
}
