/*
 * Turns hits, trigger contacts and activations into messages for the level and the object itself.
 * A contact passes through Counts, joins the inside list, is announced, and may then receive a tip
 * and an activation subscription. Leaving, deactivation and destruction take these back through
 * Withdraw. The inside list prevents double entry, while pcMem remembers whose activation has to
 * be cleared.
 */
#include "core/objects/active_object.h"

#include "characters/char_controller.h"
#include "combat_data/hit_flags.h"
#include "core/level_events.h"
#include "core/misc_utis.h"
#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "players/player_controller.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

/// Health points a second.
constexpr float LIFE_BAR_TRAIL_SPEED = 60;
constexpr int TIP_WITH_ICON = 0;

}  // namespace

void ActiveObject::Describe(TypeInfo<ActiveObject>& type) {
    type.Fields(MEMBER(currentlyActive), MEMBER(Hittable), MEMBER(EventOnHit), MEMBER(MaxHealth),
                MEMBER(CurrentHealth), MEMBER(HealthType), MEMBER(Ico), MEMBER(hitPrefabOverride),
                MEMBER(reactAsBlocked), MEMBER(HitByPlayersOnly));
    type.Fields(MEMBER(Trigger), MEMBER(EventOnEntered), MEMBER(EventOnLeft), MEMBER(SendObjectOnEntered),
                MEMBER(SendObjectOnLeft), MEMBER(ShowMsgOnTrigger), MEMBER(MsgOnTrigger),
                MEMBER(MsgOnTriggerText), MEMBER(AllowNPC), MEMBER(OnlyFirstPlayer), MEMBER(allowedClasses));
    type.Fields(MEMBER(Activatable), MEMBER(ActivatableOnce), MEMBER(DestroyOnActivate),
                MEMBER(EventOnActivate), MEMBER(SendObjectOnActivate), MEMBER(ActivationType),
                MEMBER(DeactivateOnActivation));
}
REGISTER_COMPONENT(ActiveObject);

void ActiveObject::OnStart() {
    if (const auto collider = GetComponent<Collider>()) collider->SetTrigger(Trigger);
    if (!Ico) Ico = Asset<Sprite>("Icons/dummy");
    // Without this the trail would climb from 0 to the starting health.
    ResetInertia();
}

void ActiveObject::OnStep() {
    // The trail follows health at a steady pace in both directions: a loss of 90 points takes 1.5
    // seconds to catch up.
    LifeInertia =
        MoveTowards(LifeInertia, static_cast<float>(CurrentHealth), LIFE_BAR_TRAIL_SPEED * Clock::STEP);
}

void ActiveObject::OnDestroy() {
    WithdrawFromEverybody();
}

bool ActiveObject::ReceiveHit(int characterID, int /*weaponID*/, int attackID, int gAttackID,
                              float /*attackDir*/, HitReaction& reaction) {
    // Set before any refusal, so the caller gets a reaction even when the result is false.
    reaction = reactAsBlocked ? HitReaction::Blocked : HitReaction::Hit;
    // Ids are expected to rise. After swing 7, another hit numbered 7 or 5 is refused and 8 is
    // taken; ids below 1 skip this test and can land repeatedly.
    if (!Hittable || (gAttackID >= 1 && gAttackID <= lastReceivedAttackGlobalID)) return false;
    // Returns before the id is recorded, so a refused enemy swing does not use up a number.
    if (HitByPlayersOnly && !IsPlayersCharacter(characterID)) return false;
    // An unnumbered hit must not lower it, or the swing that has just landed would land again.
    lastReceivedAttackGlobalID = std::max(lastReceivedAttackGlobalID, gAttackID);
    SendToLevel(EventOnHit, attackID, Delivery::Optional);
    Object().Send("OnParentHit", {}, Delivery::Optional);
    return true;
}

bool ActiveObject::IsPlayersCharacter(int characterID) {
    return std::ranges::any_of(PlayerSpawnpoint::GetExistingCharControllers(),
                               [&](const Ref<CharController>& hero) { return hero->ID == characterID; });
}

bool ActiveObject::Counts(CharController& character) const {
    // OnlyFirstPlayer restricts players alone; everybody else depends on AllowNPC. The class
    // filter then applies to both groups.
    const bool allowed =
        character.IsCharPlayer() ? !OnlyFirstPlayer || character.GetPlayerID() == 0 : AllowNPC;
    return allowed && (allowedClasses.empty() || Contains(allowedClasses, character.CharacterClass));
}

// The name is copied: the level's handler may give the object another.
void ActiveObject::SendToBoth(std::string message, const MessageArgument& forLevel,
                              const MessageArgument& forSelf) {
    // An empty name means that the scene wants no message for this occasion.
    if (message.empty()) return;
    SendToLevel(message, forLevel, Delivery::Optional);
    Object().Send(message, forSelf, Delivery::Optional);
}

void ActiveObject::SendContact(const std::string& message, bool withPair, Ref<CharController> character) {
    const CharAndObjectPair pair{character, this};
    if (withPair) {
        SendToBoth(message, pair, pair);
    } else {
        SendToBoth(message, {}, character);
    }
}

void ActiveObject::OnTriggerEnter(Ref<Collider> other) {
    if (!Trigger || !currentlyActive) return;
    const Ref<CharController> character = other->GetComponent<CharController>();
    // OnTriggerStay comes through here as well, so somebody already listed must be turned away or
    // his entry would be announced again and again.
    if (!character || !Counts(*character) || Contains(inside, character)) return;
    // Listed before the message goes out, so a handler that removes the character or deactivates
    // the object is noticed by the test that follows.
    inside.push_back(character);
    SendContact(EventOnEntered, SendObjectOnEntered, character);

    // A pickup is gone by now, and nothing would ever take its tip away again.
    if (!Contains(inside, character)) return;
    if (ShowMsgOnTrigger) {
        GUIDriver::ShowPlayerTip(TIP_WITH_ICON, character->GetPlayerID(),
                                 MiscUtis::ToEnum(MsgOnTrigger, LocMID::MM_Empty), MsgOnTriggerText);
    }
    const Ref<PlayerController> controller = character->GetComponent<PlayerController>();
    // Characters without a PlayerController can enter, but are never offered the activation.
    if (Activatable && controller) {
        controller->OnActivate.Add(this, &ActiveObject::OnActivated);
        pcMem.push_back(controller);
    }
}

void ActiveObject::OnTriggerStay(Ref<Collider> other) {
    OnTriggerEnter(other);
}

void ActiveObject::OnTriggerExit(Ref<Collider> other) {
    // While the object is inactive there is nobody to release, because Deactivate has already
    // emptied the list.
    if (!Trigger || !currentlyActive) return;
    if (const auto character = other->GetComponent<CharController>()) ForceLeave(character);
}

void ActiveObject::ForceLeave(Ref<CharController> cc) {
    if (!Contains(inside, cc)) return;
    if (Counts(*cc)) {
        // Removed before the message, so a handler that calls ForceLeave for the same character
        // finds nothing to do.
        std::erase(inside, cc);
        SendContact(EventOnLeft, SendObjectOnLeft, cc);
    }
    Withdraw(*cc);
}

void ActiveObject::Withdraw(CharController& character) {
    // This also runs on destruction, when the GUI driver may no longer exist.
    if (ShowMsgOnTrigger && GUIDriver::Instance) GUIDriver::HidePlayerTip(character.GetPlayerID());
    if (const auto controller = character.GetComponent<PlayerController>()) {
        controller->OnActivate.Remove(this, &ActiveObject::OnActivated);
        std::erase(pcMem, controller);
    }
}

void ActiveObject::WithdrawFromEverybody() {
    // The list is emptied first, so changes to it during the walk cannot disturb the loop.
    // Characters destroyed meanwhile are skipped.
    for (const Ref<CharController>& character : std::exchange(inside, {})) {
        if (character) Withdraw(*character);
    }
}

Ref<ActiveObject> ActiveObject::OnActivated(Ref<CharController> cc) {
    const CharAndObjectPair pair{cc, this};
    const MessageArgument argument = SendObjectOnActivate ? MessageArgument(pair) : MessageArgument(cc);
    // The message goes first, while the object and everything in DeactivateOnActivation are still
    // in place for the handlers. Destruction comes last for the same reason.
    SendToBoth(EventOnActivate, argument, argument);
    if (ActivatableOnce) Deactivate();
    for (const Ref<GameObject>& object : DeactivateOnActivation) {
        if (object) object->SetActive(false);
    }
    if (DestroyOnActivate) World::Destroy(&Object());
    return this;
}

void ActiveObject::Deactivate() {
    // Makes a second call harmless, for example when the handler of EventOnActivate has already
    // deactivated an ActivatableOnce object.
    if (!currentlyActive) return;
    currentlyActive = false;
    for (const Ref<PlayerController>& controller : std::exchange(pcMem, {})) {
        if (controller) controller->ClearOnActivate();
    }
    WithdrawFromEverybody();
    // Leaving is reported once and to the level only, without a character, however many were
    // inside.
    SendToLevel(EventOnLeft);
    if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(false);
}

void ActiveObject::Activate() {
    if (currentlyActive) return;
    currentlyActive = true;
    // The inside list is empty at this point, so those standing in the zone count as new arrivals.
    if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(true);
}

void ActiveObject::Validate() const {
    // ReceiveHit sends this one to the level only, so a handler on the object would not do. The
    // other three go to both, and either may answer.
    CheckMessageIsAnswered(*this, "EventOnHit", EventOnHit);
    CheckMessageIsAnswered(*this, "EventOnEntered", EventOnEntered, Hearers::LevelAndSender);
    CheckMessageIsAnswered(*this, "EventOnLeft", EventOnLeft, Hearers::LevelAndSender);
    CheckMessageIsAnswered(*this, "EventOnActivate", EventOnActivate, Hearers::LevelAndSender);
    // At run time an unknown name quietly becomes MM_Empty, so it is reported here.
    if (!MsgOnTrigger.empty() && !EnumFromName<LocMID>(MsgOnTrigger)) {
        Complain(fmt::format("MsgOnTrigger names '{}', which is no text id", MsgOnTrigger));
    }
    if ((Trigger || Hittable) && !GetComponent<Collider>()) Complain("needs a collider to be touched or hit");
}
