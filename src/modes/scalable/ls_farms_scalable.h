#pragma once

#include <array>

#include "characters/pickup_and_carry_manager.h"
#include "core/scene_facts.h"
#include "modes/scalable/scalable_level_script.h"

/// Adventure Mode's raid on a farm the invaders hold. The heroes fight their way to the farmyard and carry
/// its five sacks of grain back to the linen spread by the road, one sack a hero at a time. Every sack that
/// is taken up for the first time sets five ambushes on the way back, each rolled afresh. The barn, the house
/// and the cellar can be searched while nobody hostile is about.
class LS_FarmsScalable : public ScalableLevelScript, public SceneFacts {
public:
    static constexpr int TRAPS = 5;
    static constexpr int SIDE_ROOMS = 3;

    std::vector<Ref<GameObject>> allSacks;
    /// A sack lies delivered at or to the left of it.
    Ref<GameObject> endMarker;
    /// Re-armed with the ambushes; reaching it takes them down again.
    Ref<Waypoint> TrapsDiscarder;
    /// The ambushes, and for each the point beyond it that stays shut while it lasts.
    Ref<Waypoint> Trap1A, Trap2A, Trap3A, Trap4A, Trap5A;
    Ref<Waypoint> Trap1B, Trap2B, Trap3B, Trap4B, Trap5B;
    /// Where the heroes arrive in each side room, and where they come out again.
    std::vector<Ref<GameObject>> secretLevelSpawn;
    std::vector<Ref<GameObject>> secretLevelReturn;
    /// Found by the road whenever the heroes come out of a side room.
    Ref<GameObject> deadSoldier;

    PickupAndCarryManager pickupMgr;
    /// The sacks that have set the ambushes already.
    std::vector<Ref<GameObject>> triggeredSacks;

    static void Describe(TypeInfo<LS_FarmsScalable>& type);

    void OnStep() override;
    void Validate() const override;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;
    Objects Things(std::string_view name) const override;

    void Event000();
    void OnSackPickup(const CharAndObjectPair& pair);
    void EventAttachWpn(Ref<CharController> cc) { pickupMgr.EventAttachWpn(cc); }
    void EventDetachWpn(Ref<CharController> cc) { pickupMgr.EventDetachWpn(cc); }
    void EventPickCarrierUp(Ref<CharController> cc) { pickupMgr.EventPickCarrierUp(cc); }
    void EventPickCarrierDown(Ref<CharController> cc) { pickupMgr.EventPickCarrierDown(cc); }
    void CarrierDropEvent(Ref<CharController> cc);
    /// A fall or a stun that came with no blow took the sack from his hands: it falls, and counts as a drop.
    void CarrierCutShortEvent(Ref<CharController> cc);
    void DiscardAllTraps();

    void TrapEvent1() { TrapEvent(0); }
    void TrapEvent2() { TrapEvent(1); }
    void TrapEvent3() { TrapEvent(2); }
    void TrapEvent4() { TrapEvent(3); }
    void TrapEvent5() { TrapEvent(4); }
    void TrapResolved1(Ref<Waypoint>) { TrapResolved(0); }
    void TrapResolved2(Ref<Waypoint>) { TrapResolved(1); }
    void TrapResolved3(Ref<Waypoint>) { TrapResolved(2); }
    void TrapResolved4(Ref<Waypoint>) { TrapResolved(3); }
    void TrapResolved5(Ref<Waypoint>) { TrapResolved(4); }

    void OnEnterSecret1() { EnterSideRoom(0); }
    void OnEnterSecret2() { EnterSideRoom(1); }
    void OnEnterSecret3() { EnterSideRoom(2); }
    void OnEnterBack1() { LeaveSideRoom(0); }
    void OnEnterBack2() { LeaveSideRoom(1); }
    void OnEnterBack3() { LeaveSideRoom(2); }

    /// The ambushes' wave: the small packs of the mission level's step within its stage.
    static int TrapWave(int level);
    /// In a hero's hands, or on its way there.
    bool IsCarried(const Ref<GameObject>& sack) const;
    /// Every sack lies at or to the left of the mark.
    bool AllDelivered() const;
    std::array<Ref<Waypoint>, TRAPS> TrapsA() const { return {Trap1A, Trap2A, Trap3A, Trap4A, Trap5A}; }
    std::array<Ref<Waypoint>, TRAPS> TrapsB() const { return {Trap1B, Trap2B, Trap3B, Trap4B, Trap5B}; }

private:
    void ArmTraps();
    /// Once every sack lies on the linen, the mission is won.
    void CheckDelivered();
    void TrapEvent(int trap);
    void TrapResolved(int trap);
    void EnterSideRoom(int room);
    void LeaveSideRoom(int room);

    bool delivered = false;
};
