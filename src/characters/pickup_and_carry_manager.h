#pragma once

#include "core/objects/active_object.h"

/// The sockets of one carrier, and where its weapon and its load came from.
struct CharNodesSystem {
    explicit CharNodesSystem(CharController& cc);

    Ref<GameObject> rightSocket;
    Ref<GameObject> hipsLeftSocket;
    Ref<GameObject> currentWpn;
    Vec3 wpnLocalPos;
    Quat wpnLocalRot;
    /// The load.
    Ref<GameObject> torch01;
    Vec3 torchOrigPos;
    Quat torchOrigRot;
};

/// Lets players carry a SpecialCarryObject. A level script owns one and forwards the messages of these names.
class PickupAndCarryManager {
public:
    /// In the order of the player ids.
    void Add(Ref<CharController> cc);
    /// False when the character is already carrying.
    bool OnSackPickup(const CharAndObjectPair& pair);
    void EventAttachWpn(Ref<CharController> cc);
    void EventDetachWpn(Ref<CharController> cc);
    void EventPickCarrierUp(Ref<CharController> cc);
    void EventPickCarrierDown(Ref<CharController> cc);
    void CarrierDropEvent(Ref<CharController> cc);
    /// For CarrierCutShortEvent: the load falls from his hands where he is, and he stays in the fall or the
    /// stun that took it.
    void LetGo(Ref<CharController> cc);

    std::vector<CharNodesSystem> CharNodes;

private:
    static void Free(const CharNodesSystem& nodes);
    /// None, with one logged error, for a character that was never added.
    CharNodesSystem* NodesOf(Ref<CharController> cc);
};
