/*
 * Registers one empty method under a list of animation event names, so that a figure without
 * combat logic can play clips that raise those events. Describe walks the list once for the type
 * and ties each name to Ignore; the component keeps no state and the handler changes nothing on
 * the figure.
 */
#include "characters/special_fake_framerater.h"

void Special_FakeFramerater::Describe(TypeInfo<Special_FakeFramerater>& type) {
    // The names are plain text, so each has to be spelled as the clips spell it. Another event
    // that should be dropped in silence needs its own entry here.
    for (const char* event : {"DisableControlEvent",
                              "EnableControlEvent",
                              "AttackEvent",
                              "EmitWeaponTrailsEvent",
                              "EmitWeaponTrailEvent",
                              "BowstringAttach",
                              "StopEmitWeaponTrailsEvent",
                              "InstantYOffsetEvent",
                              "StartBlockEvent",
                              "EndBlockEvent",
                              "ThrowEvent",
                              "ThrowStateEvent",
                              "InvulnerableEvent",
                              "EventCreateProjectile",
                              "EventDetachProjectile",
                              "EventDeflect",
                              "SpawnFX",
                              "EventAttachWpn",
                              "EventPickCarrier",
                              "EventUseItem",
                              "SpecEvent01",
                              "SpecEvent02",
                              "TeleportEvent",
                              "DisableSlideEvent",
                              "EventShowWpn",
                              "EventWeaponThrow",
                              "ExtEventI",
                              "FakeAttackEvent",
                              "FinisherEvent",
                              "OnResurrectedEvent",
                              "PossessStartEvent",
                              "PossessEndEvent",
                              "SetStatusEvent",
                              "SfxEvent",
                              "StopCharFXEvent",
                              "VoiceEvent"}) {
        // Ignore takes no arguments, so the same pointer can serve every name in the list,
        // whatever the event is about.
        type.Handler(event, &Special_FakeFramerater::Ignore);
    }
}
REGISTER_COMPONENT(Special_FakeFramerater);
