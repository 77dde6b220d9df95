/*
 * Receives the events that animation clips send by name and passes them to the character, its
 * extension, the level, or the model's own emitters and trails. The two Describe functions bind
 * names to handlers; plain calls go through Relay, while those that need a test, a conversion or
 * an extra argument have a method of their own. Projectile events share the queue projCastedDex:
 * creating adds an emitter, detaching or destroying takes the oldest off. Most handlers quietly do
 * nothing when the character is absent.
 */
#include <cstdio>

#include "ai/ai_controller.h"
#include "camera_fx/bow_trail_controller.h"
#include "camera_fx/fx_params.h"
#include "characters/char_controller.h"
#include "characters/char_extension.h"
#include "characters/framerater.h"
#include "characters/params_input_throw.h"
#include "combat_data/projectile_emitter.h"
#include "core/level_events.h"
#include "core/level_settings.h"
#include "engine/animation/animation_event.h"

namespace {

// The parameter types are part of the type, so a list holds handlers of one signature and the
// compiler rejects a handler that does not fit.
template <class... Parameter>
struct Event {
    const char* name;
    void (Framerater::*handler)(Parameter...);
};

template <class... Parameter>
void Answer(TypeInfo<Framerater>& type, std::initializer_list<Event<Parameter...>> events) {
    for (const auto& event : events) type.Handler(event.name, event.handler);
}

}  // namespace

// The method is a template argument, so each use is a member function of its own whose address can
// be registered as a handler. Args come from the signature that the list asks for. The bodies of
// both relay templates are in this file, so other files cannot instantiate them.
template <auto Method, class... Args>
void Framerater::Relay(Args... args) {
    if (myCharController) (*myCharController.*Method)(args...);
}

template <class... Args>
void Framerater::RelayToExtension(Args... args) {
    // The argument types choose the overload of ExtEvent, which is why one name serves integers,
    // floats, strings and objects.
    if (myCharExt) myCharExt->ExtEvent(args...);
}

// Names on the left are what the clips send and need not match the method: PossessStartEvent calls
// PossessEnable, and both CharFXEventEnd and StopCharFXEvent call StopCharFX. Renaming one here
// cuts off the clips that use it.
void Framerater::DescribeCharacterEvents(TypeInfo<Framerater>& type) {
    using C = CharController;
    using F = Framerater;
    // clang-format off
    Answer(type, std::initializer_list<Event<>>{
        {"DisableControlEvent",  &F::Relay<&C::DisableControlEvent>},
        {"EnableControlEvent",   &F::Relay<&C::EnableControlEvent>},
        {"EndBlockEvent",        &F::Relay<&C::EndBlockEvent>},
        {"ThrowEvent",           &F::Relay<&C::ThrowEvent>},
        {"FinisherEvent",        &F::Relay<&C::FinisherEvent>},
        {"OnResurrectedEvent",   &F::Relay<&C::OnResurrectedEvent>},
        {"CharFXEventEnd",       &F::Relay<&C::StopCharFX>},
        {"StopCharFXEvent",      &F::Relay<&C::StopCharFX>},
        {"EnrageEvent",          &F::Relay<&C::Enrage>},
        {"DisableRageEvent",     &F::Relay<&C::DisableRage>},
        {"EventWeaponThrow",     &F::Relay<&C::WeaponThrowEvent>},
        {"EventHideWpn",         &F::Relay<&C::HideWpnEvent>},
        {"EventShowWpn",         &F::Relay<&C::ShowWpnEvent>},
        {"PossessStartEvent",    &F::Relay<&C::PossessEnable>},
        {"PossessEndEvent",      &F::Relay<&C::PossessDisable>},
    });
    // Grouped by what the event carries. Here RelayToExtension becomes the version that takes an
    // int; in the next list the same name becomes the one for float.
    Answer(type, std::initializer_list<Event<int>>{
        {"StartBlockEvent",      &F::Relay<&C::StartBlockEvent>},
        {"ThrowStateEvent",      &F::Relay<&C::ThrowStateEvent>},
        {"InvulnerableEvent",    &F::Relay<&C::InvulnerableEvent>},
        {"EventDeflect",         &F::Relay<&C::EventDeflect>},
        {"EventUseItem",         &F::Relay<&C::EventUseItem>},
        {"ExtEventI",            &F::RelayToExtension},
    });
    Answer(type, std::initializer_list<Event<float>>{
        {"InstantYOffsetEvent",  &F::Relay<&C::InstantYOffsetEvent>},
        {"EventVerticalImpulse", &F::Relay<&C::AddVerticalImpulse>},
        {"EventWpnOffset",       &F::Relay<&C::EventWpnOffset>},
        {"ExtEventF",            &F::RelayToExtension},
    });
    // clang-format on
    Answer<Ref<GameObject>>(type, {{"ExtEventO", &F::RelayToExtension}});
    Answer<std::string>(type, {{"ExtEventS", &F::RelayToExtension}});
    // These are registered under their own names, so renaming such a method also changes the event
    // it answers to.
    type.Handlers(MEMBER(AttackEvent), MEMBER(FakeAttackEvent), MEMBER(VoiceEvent), MEMBER(DisableSlideEvent),
                  MEMBER(SetStatusEvent), MEMBER(CharFXEvent), MEMBER(AIThrowEvent), MEMBER(AITurnEvent));
}

void Framerater::DescribeOtherEvents(TypeInfo<Framerater>& type) {
    type.Handlers(MEMBER(CustomEvent), MEMBER(CustomLevelEvent), MEMBER(CustomEventI), MEMBER(SpawnFX),
                  MEMBER(EventAttachWpn), MEMBER(EventPickCarrier), MEMBER(SpecEvent01), MEMBER(SpecEvent02),
                  MEMBER(TeleportEvent), MEMBER(SfxEvent), MEMBER(BowstringAttach));
    type.Handlers(MEMBER(EventCreateProjectile), MEMBER(EventCreateProjectile2),
                  MEMBER(EventDetachProjectile), MEMBER(EventDestroyProjectile),
                  MEMBER(EventCreateAndDetachProjectile));
    type.Handlers(MEMBER(EmitWeaponTrailEvent), MEMBER(StartEmitWeaponTrailsEvent2),
                  MEMBER(StopEmitWeaponTrailsEvent));
    // Further spellings that start the trails, all bound to the same handler and taking the same
    // colour pair.
    for (const char* alias :
         {"EmitWeaponTrailsEvent", "StartEmitWeaponTrailEvent", "StartEmitWeaponTrailsEvent"}) {
        type.Handler(alias, &Framerater::EmitWeaponTrailEvent);
    }
    type.Handler("StopEmitWeaponTrailEvent", &Framerater::StopEmitWeaponTrailsEvent);
}

// This and the five methods below carry two arguments, which a clip cannot send, so they are
// called from code and are not registered as events.
void Framerater::ExtEventIF(int id, float val) {
    RelayToExtension(id, val);
}
void Framerater::ExtEventIO(int id, Ref<GameObject> obj) {
    RelayToExtension(id, obj);
}
void Framerater::ExtEventIS(int id, const std::string& str) {
    RelayToExtension(id, str);
}
void Framerater::ExtEventFO(float val, Ref<GameObject> obj) {
    RelayToExtension(val, obj);
}
void Framerater::ExtEventFS(float val, const std::string& str) {
    RelayToExtension(val, str);
}
void Framerater::ExtEventSO(const std::string& str, Ref<GameObject> obj) {
    RelayToExtension(str, obj);
}

void Framerater::AttackEvent(int attackID) {
    // The clip supplies the attack's number; the second argument is fixed here, which is why the
    // event is not bound to Relay directly.
    Relay<&CharController::AttackEvent>(attackID, true);
}

void Framerater::FakeAttackEvent(int attackID) {
    Relay<&CharController::FakeAttackEvent>(attackID, true);
}

// Takes the whole event, because the sound is a field beside the ordinary parameters.
void Framerater::VoiceEvent(const AnimationEvent& event) {
    if (myCharController) myCharController->PlaySound(event.sound);
}

void Framerater::SfxEvent(const AnimationEvent& event) {
    // Goes through the level and not the character, so it is heard even from a model that has no
    // CharController.
    LevelSettings::PlaySound(event.sound, event.floatParameter);
}

void Framerater::DisableSlideEvent() {
    // Something else may have changed the status before the slide's clip gets here. Clearing it
    // regardless would throw that newer status away.
    if (myCharController && myCharController->GetStatus() == CharStatus::Sliding)
        myCharController->SetStatus(CharStatus::None);
}

void Framerater::SetStatusEvent(int status) {
    // Clips store the status as a bare number, so reordering CharStatus would change what existing
    // clips do. The check for Decapitated, for one, looks for the value 5.
    if (myCharController) myCharController->SetStatus(static_cast<CharStatus>(status));
}

void Framerater::CharFXEvent(int effect) {
    if (myCharController) myCharController->ApplyCharFX(effect, true);
}

void Framerater::AIThrowEvent(Ref<GameObject> parameters) {
    // A throw needs more values than an event can carry, so they travel as a component on the
    // object sent. Without the object or the component nothing is thrown.
    const auto grab = parameters ? parameters->GetComponent<Params_InputThrow>() : nullptr;
    if (!grab) return;
    Relay<&CharController::InputThrow>(grab->DistX, grab->DistY, grab->DistZ, grab->ForceFaceThrower,
                                       grab->EndAttachOffset, grab->StartAttachOffset, grab->TweenDuration,
                                       grab->TimeOffset, grab->ThrowForce);
}

void Framerater::AITurnEvent() {
    const auto brain = myCharController ? myCharController->myAIController : nullptr;
    // A character may have no controller, or one that is switched off; neither is asked to turn.
    if (brain && brain->Enabled()) brain->AITurnEvent();
}

void Framerater::CustomEvent(const std::string& name) {
    // Starts at the character's object, above the model, so components on the character can answer
    // as well as those on the model. SpawnFX starts at the model itself.
    if (myCharController) myCharController->Object().Broadcast(name, {}, Delivery::Optional);
}

void Framerater::CustomLevelEvent(const std::string& name) {
    SendToLevel(name, {}, Delivery::Optional);
}

void Framerater::CustomEventI(int id) {
    if (myCharController) myCharController->Object().Broadcast("CustomEventInt", id, Delivery::Optional);
}

void Framerater::SpawnFX(const AnimationEvent& event) {
    Object().Broadcast("SpawnFXEvent", FXParams{event.intParameter, 0, event.stringParameter},
                       Delivery::Optional);
}

void Framerater::EventAttachWpn(int attach) {
    // Numbers other than 0 and 1 are ignored, not read as true: a 2 sends nothing.
    if (attach == 0 || attach == 1)
        SendToLevel(attach ? "EventAttachWpn" : "EventDetachWpn", myCharController);
}

void Framerater::EventPickCarrier(int up) {
    if (up == 0 || up == 1) SendToLevel(up ? "EventPickCarrierUp" : "EventPickCarrierDown", myCharController);
}

void Framerater::SpecEvent01() {
    // Sent to the parent without a test, so a model whose clips use this event must hang below
    // another object. The same holds for the two methods that follow.
    Object().Parent()->Send("SpecEventDelegate01");
}

void Framerater::SpecEvent02() {
    Object().Parent()->Send("SpecEventDelegate02");
}

void Framerater::TeleportEvent(int stat) {
    // The character's object is told first, then the level, where it is fine for nobody to listen.
    Object().Parent()->Send("TeleportEvent", stat);
    SendToLevel("TeleportEvent", stat, Delivery::Optional);
}

// Returns whether a projectile was asked for, so that callers queue the emitter only then. Both an
// emitter and a character are needed, since the character gives the direction and the owner. The
// emitter is taken out of the queue here and added again by the caller: casting twice from one
// hand leaves a single entry, now the newest.
bool Framerater::CreateProjectile(Ref<ProjectileEmitter> emitter, const AnimationEvent& event) {
    if (!emitter || !myCharController) return false;
    emitter->CreateProjectile(event.intParameter, myCharController->IsTurnedRight(),
                              &myCharController->Object(), event.stringParameter);
    // An emitter holds one projectile, so an earlier one that was knocked out of the hand is no longer due.
    std::erase(projCastedDex, emitter);
    return true;
}

void Framerater::EventCreateProjectile(const AnimationEvent& event) {
    // Queued at the back after the old entry is gone, so the queue runs by latest cast and holds
    // an emitter at most once.
    if (CreateProjectile(myProjEmitter, event)) projCastedDex.push_back(myProjEmitter);
}

void Framerater::EventCreateProjectile2(const AnimationEvent& event) {
    if (CreateProjectile(myProjEmitter2, event)) projCastedDex.push_back(myProjEmitter2);
}

void Framerater::EventCreateAndDetachProjectile(const AnimationEvent& event) {
    // Released in the same call, so the emitter is never queued. Queuing it would make a later
    // detach event pick a hand that is already empty.
    if (!CreateProjectile(myProjEmitter, event)) return;
    myProjEmitter->DetachProjectile();
    VoiceEvent(event);
}

Ref<ProjectileEmitter> Framerater::TakeOldestCast() {
    // With nothing queued the first emitter is used, so a detach event still reaches it. It may be
    // empty itself, which is why the callers test the result.
    if (projCastedDex.empty()) return myProjEmitter;
    const Ref<ProjectileEmitter> oldest = projCastedDex.front();
    projCastedDex.pop_front();
    return oldest;
}

// The event does not say which hand is meant; the order of casting decides. After casts from the
// first and then the second emitter, one detach releases the first and the next releases the
// second.
void Framerater::EventDetachProjectile(int sound) {
    if (const auto emitter = TakeOldestCast()) emitter->DetachProjectile();
    if (sound > 0) Relay<&CharController::PlayBattleSound>(sound, BattleSound::Air);
}

void Framerater::EventDestroyProjectile(int sound) {
    if (const auto emitter = TakeOldestCast()) emitter->DestroyProjectile();
    // The sound does not depend on an emitter being found, and 0 or less means silence.
    if (sound > 0) Relay<&CharController::PlayBattleSound>(sound, BattleSound::Air);
}

void Framerater::StartEmitWeaponTrailsEvent2(const std::string& slotAndPair) {
    int slot = 0, pair = 0;
    // "2;1" draws the second trail in colour pair 1. Text without two numbers changes nothing.
    // Nine characters at most are read for each number, so the value fits an int.
    if (std::sscanf(slotAndPair.c_str(), "%9d;%9d", &slot, &pair) != 2) return;
    // Set before the call, which leaves the slot alone. A negative slot becomes 0 and so means all
    // trails.
    emittingSlot = std::max(0, slot);
    EmitWeaponTrailEvent(pair);
}

void Framerater::BowstringAttach(int status) {
    // Looked up on each event and not stored, so a bow that was swapped in the meantime is still
    // found; with no bow the event has no effect.
    if (const auto bowstring = Object().GetComponentInChildren<BowTrailController>())
        bowstring->AttachBowstring(status);
}
