/*
 * Holds five small components that share no state: each waits for its start, an event or a hit and
 * hands the work to the level, the GUI or the player code. Special_Berserk alone keeps a count
 * between calls.
 */
#include "core/props/small_props.h"

#include "characters/char_controller.h"
#include "core/g.h"
#include "core/level_events.h"
#include "core/level_settings.h"
#include "engine/render/sprite.h"
#include "players/player_spawnpoint.h"
#include "ui/gui_driver.h"

namespace {

constexpr int STRIKES_A_BERSERK_IGNORES = 4;

}  // namespace

void SpecialAttachArmor::Describe(TypeInfo<SpecialAttachArmor>& type) {
    type.Fields(MEMBER(armorPath));
}
REGISTER_COMPONENT(SpecialAttachArmor);

void SpecialAttachArmor::OnStart() {
    // The character must be on the same object as this component.
    PlayerSpawnpoint::AddArmor(GetComponent<CharController>(), armorPath);
}

REGISTER_COMPONENT(Special_Berserk);

void Special_Berserk::OnCreate() {
    // Subscribes on creation, so that hits are counted from the start.
    GetComponent<CharController>()->OnReceiveDmg.Add(this, &Special_Berserk::ReceiveHit);
}

void Special_Berserk::ReceiveHit() {
    const CharController& character = *GetComponent<CharController>();
    // The first four strikes are ignored and the fifth sends the message, as does each one after
    // it. A character that lacks at least G::LIFE_MULT of life sends it sooner. The count is
    // raised first in the condition, so every strike is counted whichever test decides.
    if (++strikes > STRIKES_A_BERSERK_IGNORES || character.MaxLife - character.CurrentLife >= G::LIFE_MULT) {
        SendToLevel("BerserkHitEvent", {}, Delivery::Optional);
    }
}

void BookScript::Describe(TypeInfo<BookScript>& type) {
    type.Fields(MEMBER(noteID), MEMBER(spriteToShow));
    type.Handlers(MEMBER(ReadEvent));
    type.Handler("Exp100Event", &BookScript::OpenText);
    type.Handler("Exp200Event", &BookScript::OpenText);
}
REGISTER_COMPONENT(BookScript);

void BookScript::ReadEvent() {
    // The sprite replaces the text; without one the note opens as it does for the "Exp" events.
    if (!spriteToShow) return OpenText();
    GUIDriver::OpenNote(spriteToShow, PopupType::AcceptOnly);
}

void BookScript::OpenText() {
    GUIDriver::OpenNote(LocMID::MM_Empty, LoreNotes::Get(noteID), PopupType::AcceptOnly);
}

void CustomEventTranslator::Describe(TypeInfo<CustomEventTranslator>& type) {
    type.Handlers(MEMBER(CustomEvent));
}
REGISTER_COMPONENT(CustomEventTranslator);

void CustomEventTranslator::CustomEvent(int i) {
    // No Delivery::Optional here, unlike the berserk's message.
    SendToLevel("CustomEvent", i);
}

void PlaySoundOnAwake::Describe(TypeInfo<PlaySoundOnAwake>& type) {
    type.Fields(MEMBER(clp), MEMBER(volume));
}
REGISTER_COMPONENT(PlaySoundOnAwake);

void PlaySoundOnAwake::OnStart() {
    LevelSettings::PlaySound(clp, volume);
    // Disabled once the clip has been started, since the component has no other work.
    SetEnabled(false);
}
