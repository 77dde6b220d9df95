/*
 * Lowers an object as a character steps on and raises it again as one steps off, with a sound on
 * the way down.
 */
#include "core/objects/script_pressure_plate.h"

#include "characters/char_controller.h"
#include "core/level_events.h"
#include "core/level_settings.h"

namespace {

constexpr float PLATE_VOLUME = 0.2f;

}  // namespace

void Script_PressurePlate::Describe(TypeInfo<Script_PressurePlate>& type) {
    type.Fields(MEMBER(offsetY), MEMBER(obj), MEMBER(sound), MEMBER(death));
    type.Handlers(MEMBER(EvtOn), MEMBER(EvtOff));
}
REGISTER_COMPONENT(Script_PressurePlate);

void Script_PressurePlate::EvtOn(Ref<CharController> cc) {
    // Moves from the present height, so each EvtOn needs its EvtOff. With an offset of 0.1, two
    // characters sink it by 0.2.
    obj->SetLocalPosition(obj->LocalPosition() - Axis::Up * offsetY);
    LevelSettings::PlaySound(sound, PLATE_VOLUME);
    if (death) SendToLevel("PressurePlateDeath", cc);
}

void Script_PressurePlate::EvtOff(Ref<CharController>) {
    obj->SetLocalPosition(obj->LocalPosition() + Axis::Up * offsetY);
}

void Script_PressurePlate::Validate() const {
    if (death) CheckMessageIsAnswered(*this, "death", "PressurePlateDeath");
}
