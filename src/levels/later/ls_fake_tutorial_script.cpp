/*
 * Adds a single key to the story script's step: pressing B makes footOne strike.
 */
#include "levels/later/ls_fake_tutorial_script.h"

#include "combat_data/attack_id.h"
#include "engine/input/controller.h"
#include "engine/input/input.h"

void LS_FakeTutorialScript::Describe(TypeInfo<LS_FakeTutorialScript>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(footOne), MEMBER(footTwo));
    type.Handlers(MEMBER(Event000));
}
REGISTER_COMPONENT(LS_FakeTutorialScript);

void LS_FakeTutorialScript::OnStep() {
    StoryScript::OnStep();
    // The key is looked up by name on the first step only; the static keeps its index afterwards.
    static const int b = Elements::Find(ControllerType::Keyboard, "B")->index;
    if (Input::Keyboard().GetButtonDown(b)) footOne->Strike(AttackId::Strike1);
}
