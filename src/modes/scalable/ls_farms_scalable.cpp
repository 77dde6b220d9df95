/*
 * Runs a carrying mission in which the first lift of a sack arms five ambushes on the way back,
 * and the mission is won when the sacks lie at the mark. Carry events go through pickupMgr, and
 * both ways of losing a sack end in CheckDelivered. An ambush is a pair of points: the A point
 * blocks and spawns the pack, while the B point is script blocked from TrapEvent until
 * TrapResolved or DiscardAllTraps opens it. Event000 has to come before the first pickup, because
 * it registers the heroes with pickupMgr and takes the ambushes down for the way in.
 */
#include "modes/scalable/ls_farms_scalable.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/special_carry_object.h"
#include "core/objects/waypoint.h"
#include "core/scene_fact_names.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/scalable_enemy_pack_rolls.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"

namespace {

// A template because TrapsA returns an array while other callers pass their own container. An
// unset waypoint becomes a null entry instead of being left out, so entry 2 still belongs to the
// third ambush.
template <class Waypoints>
SceneFacts::Objects ObjectsOf(const Waypoints& waypoints) {
    SceneFacts::Objects objects;
    for (const Ref<Waypoint>& waypoint : waypoints)
        objects.push_back(waypoint ? &waypoint->Object() : nullptr);
    return objects;
}

constexpr float HINT_SECONDS = 15;
/// The heroes put the last sack down and look at the heap before the rewards screen.
constexpr float PAUSE_BEFORE_REWARDS = 1;
constexpr int SACKS = 5;

}  // namespace

void LS_FarmsScalable::Describe(TypeInfo<LS_FarmsScalable>& type) {
    type.Inherits<ScalableLevelScript>();
    type.Fields(MEMBER(allSacks), MEMBER(endMarker), MEMBER(TrapsDiscarder), MEMBER(Trap1A), MEMBER(Trap2A),
                MEMBER(Trap3A), MEMBER(Trap4A), MEMBER(Trap5A), MEMBER(Trap1B), MEMBER(Trap2B),
                MEMBER(Trap3B), MEMBER(Trap4B), MEMBER(Trap5B), MEMBER(secretLevelSpawn),
                MEMBER(secretLevelReturn), MEMBER(deadSoldier));
    type.Handlers(MEMBER(Event000), MEMBER(OnSackPickup), MEMBER(EventAttachWpn), MEMBER(EventDetachWpn),
                  MEMBER(EventPickCarrierUp), MEMBER(EventPickCarrierDown), MEMBER(CarrierDropEvent),
                  MEMBER(CarrierCutShortEvent), MEMBER(DiscardAllTraps), MEMBER(TrapEvent1),
                  MEMBER(TrapEvent2), MEMBER(TrapEvent3), MEMBER(TrapEvent4), MEMBER(TrapEvent5),
                  MEMBER(TrapResolved1), MEMBER(TrapResolved2), MEMBER(TrapResolved3), MEMBER(TrapResolved4),
                  MEMBER(TrapResolved5), MEMBER(OnEnterSecret1), MEMBER(OnEnterSecret2),
                  MEMBER(OnEnterSecret3), MEMBER(OnEnterBack1), MEMBER(OnEnterBack2), MEMBER(OnEnterBack3));
}
REGISTER_COMPONENT(LS_FarmsScalable);

void LS_FarmsScalable::Validate() const {
    ScalableLevelScript::Validate();
    if (allSacks.size() != SACKS || std::ranges::count(allSacks, nullptr) > 0)
        Complain("the farm needs its five sacks");
    if (!endMarker || !TrapsDiscarder)
        Complain("the farm needs its mark and the point that clears the ambushes");
    // The spawn points are looked at only once both waypoints of the pair are known to be set.
    // Messages count from 1, so index 0 is reported as ambush 1.
    const auto traps = TrapsA();
    const auto beyond = TrapsB();
    for (int i = 0; i < TRAPS; ++i) {
        if (!traps[i] || !beyond[i]) {
            Complain(fmt::format("ambush {} needs both of its points", i + 1));
        } else if (traps[i]->SpawnPoints.size() < ScalableEnemyPackRolls::LARGEST_PACK) {
            Complain(fmt::format("ambush {} has fewer spawn points than its largest pack", i + 1));
        }
    }
    if (secretLevelSpawn.size() != SIDE_ROOMS || secretLevelReturn.size() != SIDE_ROOMS)
        Complain("each of the three side rooms needs a way in and a way out");
}

int LS_FarmsScalable::TrapWave(int level) {
    return Wave(level, 0);
}

void LS_FarmsScalable::Event000() {
    STANDARD_DIE_HANDLING();
    // Only heroes that exist at this moment are registered, so the event has to fire after they
    // have spawned.
    for (const Ref<CharController>& cc : PlayerSpawnpoint::GetExistingCharControllers()) pickupMgr.Add(cc);
    // The way to the farm is fought through its gates only.
    DiscardAllTraps();
    ShowHintForSeconds(LocMID::MM_CGM_FarmHint, "Bring 5 sacks with grain to the linen.", HINT_SECONDS, 0);
}

// The order of the checks matters. A pickup that is refused returns before the sack is recorded,
// so a later successful one still arms the ambushes. With five sacks, the ambushes are armed five
// times at most.
void LS_FarmsScalable::OnSackPickup(const CharAndObjectPair& pair) {
    if (delivered || !pair.ao) return;
    const Ref<GameObject> sack = &pair.ao->Object();
    // Two heroes reaching for one sack in the same moment: the first has it.
    if (IsCarried(sack) || !pickupMgr.OnSackPickup(pair)) return;
    // A sack that was dropped on the way and taken up again has had its ambushes.
    if (std::ranges::find(triggeredSacks, sack) != triggeredSacks.end()) return;
    triggeredSacks.push_back(sack);
    ArmTraps();
}

// Undoes on the A points what DiscardAllTraps did: they are armed and block again. The wave is
// worked out once, but the pack is rolled inside the loop, so two ambushes of one trip can differ.
// Packs left from an earlier trip are overwritten.
void LS_FarmsScalable::ArmTraps() {
    if (TrapsDiscarder) TrapsDiscarder->Rearm();
    const int wave = TrapWave(Level);
    for (const Ref<Waypoint>& trap : TrapsA()) {
        if (!trap) continue;
        trap->Rearm();
        trap->Blocker = true;
        trap->EnemiesToSpawn = CGM::GenerateEnemiesArena(wave, false, -1);
    }
}

// Serves both the start of the mission and the handler for the way back. Clearing the blocks along
// with the arming keeps an ambush that was never fought from holding the heroes up, and leaves
// OnStep nothing to resolve.
void LS_FarmsScalable::DiscardAllTraps() {
    const auto traps = TrapsA();
    const auto beyond = TrapsB();
    for (int i = 0; i < TRAPS; ++i) {
        if (traps[i]) {
            traps[i]->Disarm();
            traps[i]->Blocker = false;
        }
        if (beyond[i]) {
            beyond[i]->Disarm();
            beyond[i]->ScriptBlocked = false;
        }
    }
}

// The way on opens when the camera passes the ambush once its pack is beaten. Heroes who turn back over the
// ambush's point before then, going the other way, would never pass it again on that side, and the way on
// would stay shut for good: so it opens too once nobody of it is left.
void LS_FarmsScalable::OnStep() {
    ScalableLevelScript::OnStep();
    if (LevelSettings::AnyAlive()) return;
    const auto traps = TrapsA();
    const auto beyond = TrapsB();
    for (int i = 0; i < TRAPS; ++i) {
        // A set ScriptBlocked tells that TrapEvent has run for this pair. TrapResolved clears it,
        // so the branch is taken once for each time the way was shut. A point that still reports
        // itself active is left alone.
        if (traps[i] && beyond[i] && beyond[i]->ScriptBlocked && !traps[i]->IsWPActive()) TrapResolved(i);
    }
}

// Takes an index from 0 to 4, one less than the number in the handler's name, and does not check
// it.
void LS_FarmsScalable::TrapEvent(int trap) {
    if (const Ref<Waypoint> next = TrapsB()[trap]) next->ScriptBlocked = true;
}

// Both the handlers and OnStep may call this for the same ambush. It only clears flags, so a
// second call changes nothing.
void LS_FarmsScalable::TrapResolved(int trap) {
    if (const Ref<Waypoint> next = TrapsB()[trap]) next->ScriptBlocked = false;
    if (const Ref<Waypoint> ambush = TrapsA()[trap]) ambush->Blocker = false;
}

// The manager deals with the drop before the check, because the check goes by where the sacks lie.
void LS_FarmsScalable::CarrierDropEvent(Ref<CharController> cc) {
    pickupMgr.CarrierDropEvent(cc);
    CheckDelivered();
}

void LS_FarmsScalable::CarrierCutShortEvent(Ref<CharController> cc) {
    pickupMgr.LetGo(cc);
    CheckDelivered();
}

// The delivered flag is raised before the pause begins, so another drop during that second cannot
// schedule a second reward, and OnSackPickup turns down further pickups.
void LS_FarmsScalable::CheckDelivered() {
    if (delivered || !AllDelivered()) return;
    delivered = true;
    // AllDelivered goes by position alone, so a sack may still be in the hands of a hero standing
    // beyond the mark when another hero's drop completes the set. For that reason all of them are
    // told to go down, not just the last.
    for (const Ref<GameObject>& sack : allSacks) {
        if (const auto load = sack ? sack->GetComponent<SpecialCarryObject>() : nullptr)
            load->PutDownForGood();
    }
    LevelSettings::BeginScript(true);
    TimeEvent(PAUSE_BEFORE_REWARDS, [this] {
        EndMission(
            LocMID::MM_CGM_FarmReward,
            "You've delivered 5 sacks of grain from the farm. That'll help to feed warriors and fugitives!");
    });
}

// The manager's record is not enough by itself: its hero must also exist and be in the Carrier
// status. The index into CharNodes doubles as the player number, so the records have to stand in
// player order.
bool LS_FarmsScalable::IsCarried(const Ref<GameObject>& sack) const {
    for (int player = 0; player < std::ssize(pickupMgr.CharNodes); ++player) {
        const Ref<CharController> bearer = PlayerSpawnpoint::GetPlayerCC(player);
        if (pickupMgr.CharNodes[player].torch01 == sack && bearer &&
            bearer->GetStatus() == CharStatus::Carrier)
            return true;
    }
    return false;
}

// Without a mark nothing counts as delivered. With the mark at x = 10, sacks at 8 and 10 pass and
// one at 10.5 does not. An unset entry is passed over and cannot hold up the win.
bool LS_FarmsScalable::AllDelivered() const {
    if (!endMarker) return false;
    const float mark = endMarker->Position().x;
    return std::ranges::all_of(
        allSacks, [mark](const Ref<GameObject>& sack) { return !sack || sack->Position().x <= mark; });
}

void LS_FarmsScalable::EnterSideRoom(int room) {
    // Rooms count from 0 and their layers from 1, so room 2 lies on layer 3.
    if (room < std::ssize(secretLevelSpawn)) MoveToLayerWhenClear(room + 1, secretLevelSpawn[room]);
}

void LS_FarmsScalable::LeaveSideRoom(int room) {
    // Enemies are checked for here as well because the soldier is shown right after the move is
    // asked for, and must not appear while the heroes have to stay inside.
    if (room >= std::ssize(secretLevelReturn) || LevelSettings::AnyAlive()) return;
    MoveToLayerWhenClear(MAIN_LAYER, secretLevelReturn[room]);
    if (deadSoldier) deadSoldier->SetActive(true);
}

Ref<GameObject> LS_FarmsScalable::Thing(std::string_view name) const {
    if (name == Fact::EndMarker) return endMarker;
    return SceneFacts::Thing(name);
}

SceneFacts::Objects LS_FarmsScalable::Things(std::string_view name) const {
    // The lists of ambushes and gates are built afresh for each question, whereas the sacks come
    // straight from the fields. Names not known here go on to the base class.
    if (name == Fact::Ambushes) return ObjectsOf(TrapsA());
    if (name == Fact::Gates) return ObjectsOf(blockedWaypoints);
    if (name == Fact::Sacks) return allSacks;
    if (name == Fact::SacksTakenUp) return triggeredSacks;
    return SceneFacts::Things(name);
}
