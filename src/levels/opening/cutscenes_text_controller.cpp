/*
 * After two seconds of empty text it plays one line twice and then leaves the level.
 */
#include "levels/opening/cutscenes_text_controller.h"

#include "core/level_settings.h"
#include "text/loc_mid.h"

void Cutscenes_TextController::Describe(TypeInfo<Cutscenes_TextController>& type) {
    type.Inherits<CutscenesUIController>();
    type.Handlers(MEMBER(Event1), MEMBER(Event2));
}
REGISTER_COMPONENT(Cutscenes_TextController);

void Cutscenes_TextController::OnStart() {
    CutscenesUIController::OnStart();
    SetText(LocMID::MM_Empty, "");
    TimeEvent(2, 1);
}

void Cutscenes_TextController::Event1() {
    Log::Debug("BADUM_TSSS");
    PlayLine(LocMID::MM_LVLTUT_014, 0.1f);
    // Only the second playing carries a number, so Event2 comes after both.
    PlayLine(LocMID::MM_LVLTUT_014, 0.1f, 2);
}

void Cutscenes_TextController::Event2() {
    LevelSettings::FinishLevelG();
}
