/*
 * Follows a pawn through a zone: entering tells the level and subscribes to the pawn's
 * `OnActivate`, activating sends the zone's own event, and leaving undoes the subscription. Zones
 * may overlap, so every subscribed zone hears `OnActivate`, and the one that is the pawn's current
 * trigger answers. `Greet` makes a zone current, both on entry and when a zone above it is left or
 * retired.
 */
#include "world_map/map_trigger.h"

#include "core/level_settings.h"
#include "core/misc_utis.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "world_map/map_controller.h"

namespace {

LocMID IdOf(std::string_view name) {
    return MiscUtis::ToEnum(name, LocMID::MM_Empty);
}

// An empty name means that the zone has nothing to say at this point, so nothing is sent.
void TellLevel(const std::string& message, const MessageArgument& argument = {}) {
    if (!message.empty()) LevelSettings::SPT()->Send(message, argument);
}

}  // namespace

void MapTrigger::Describe(TypeInfo<MapTrigger>& type) {
    type.Fields(MEMBER(objID), MEMBER(MsgOnTrigger), MEMBER(MsgOnTriggerText), MEMBER(iconTypeOnTrigger),
                MEMBER(EventOnEntered), MEMBER(EventOnLeft), MEMBER(EventOnActivate), MEMBER(LevelEntrance),
                MEMBER(TitleLocID), MEMBER(Title), MEMBER(DescLocID), MEMBER(Desc), MEMBER(DifficultyID),
                MEMBER(DifficultyDesc), MEMBER(Repeatable), MEMBER(DeleteSpriteOnDeactivate),
                MEMBER(DeleteColliderOnDeactivate), MEMBER(SendObject), MEMBER(Params));
}
REGISTER_COMPONENT(MapTrigger);

void MapTrigger::Validate() const {
    if (!GetComponent<Collider>()) Complain("a zone needs a collider");
    // Messages go to the level root, so the handlers are looked up there; the zone must therefore
    // lie below a `LevelSettings`.
    const GameObject& root = Object().GetComponentInParent<LevelSettings>()->Object();
    for (const std::string& message : {EventOnEntered, EventOnLeft, EventOnActivate}) {
        if (!message.empty() && !root.HasHandler(message))
            Complain(fmt::format("no handler answers '{}'", message));
    }
    for (const std::string& id : {MsgOnTrigger, TitleLocID, DescLocID}) {
        if (!id.empty() && !EnumFromName<LocMID>(id)) Complain(fmt::format("there is no text id '{}'", id));
    }
}

void MapTrigger::OnCreate() {
    GetComponent<Collider>()->SetTrigger(true);
}

LocMID MapTrigger::GetTitleLocID() const {
    return IdOf(TitleLocID);
}

LocMID MapTrigger::GetDescLocID() const {
    return IdOf(DescLocID);
}

void MapTrigger::OnTriggerEnter(Ref<Collider> other) {
    // Further enter events are ignored until `Leave` clears the flag, so the zone does not
    // subscribe twice.
    if (std::exchange(pawnInside, true)) return;
    static int entries = 0;
    entryNumber = ++entries;
    TellLevel(EventOnEntered);
    const Ref<MapController> pawn = other->GetComponent<MapController>();
    // Without an `EventOnActivate` `pcMem` stays empty, and such a zone shows its tip but does not
    // become the current trigger.
    if (pawn && !EventOnActivate.empty()) {
        pcMem = pawn;
        pawn->OnActivate.Add(this, &MapTrigger::OnActivated);
    }
    Greet();
}

void MapTrigger::Greet() {
    TellLevel("OnMapTrigger", Ref<MapTrigger>(this));
    if (iconTypeOnTrigger >= 0)
        GUIDriver::ShowPlayerTip(iconTypeOnTrigger, 0, IdOf(MsgOnTrigger), MsgOnTriggerText);
    if (pcMem) pcMem->SetCurrentTrigger(this);
}

void MapTrigger::Leave() {
    // Retiring a zone and an exit event may both come here; the second finds the flag cleared and
    // returns. It must be cleared before `ZoneStillUnderPawn`, which would otherwise find this
    // zone itself.
    if (!std::exchange(pawnInside, false)) return;
    TellLevel(EventOnLeft);
    TellLevel("OnMapTriggerLeft");
    if (iconTypeOnTrigger >= 0) GUIDriver::HidePlayerTip(0);

    if (pcMem) {
        pcMem->OnActivate.Remove(this, &MapTrigger::OnActivated);
        // Leaving the lower of two zones must not clear the trigger that belongs to the upper one.
        if (pcMem->CurrentTrigger() == this) pcMem->SetCurrentTrigger({});
    }
    // Where zones overlap, the pawn is still in the one it entered before, which takes the panel back.
    if (const Ref<MapTrigger> under = ZoneStillUnderPawn()) under->Greet();
}

// The highest entry number wins: after entering A, B and C, leaving C gives B the panel, even if A
// comes first in the search.
Ref<MapTrigger> MapTrigger::ZoneStillUnderPawn() {
    Ref<MapTrigger> latest;
    for (const Ref<MapTrigger>& zone : World::FindComponents<MapTrigger>()) {
        if (zone->pawnInside && (!latest || zone->entryNumber > latest->entryNumber)) latest = zone;
    }
    return latest;
}

void MapTrigger::OnActivated() {
    // Where zones overlap, Accept is meant for the one on the panel.
    if (pcMem->CurrentTrigger() != this) return;
    // Unsubscribing before the message goes out lets the zone fire once per visit; entering it
    // again subscribes anew.
    pcMem->OnActivate.Remove(this, &MapTrigger::OnActivated);
    if (LevelEntrance) pcMem->Disable();
    TellLevel(EventOnActivate, SendObject ? MessageArgument(Ref<MapTrigger>(this)) : MessageArgument());
}

// `Leave` comes last, so a pawn standing in the zone is released and a zone beneath can take over
// without waiting for an exit event.
void MapTrigger::ForceDeactivate() {
    GetComponent<Collider>()->SetEnabled(false);
    if (DeleteColliderOnDeactivate) {
        for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>())
            collider->SetEnabled(false);
    }
    const Ref<Renderer> marker = Object().GetComponentInChildren<Renderer>();
    if (DeleteSpriteOnDeactivate && marker) marker->SetEnabled(false);
    Leave();
}
