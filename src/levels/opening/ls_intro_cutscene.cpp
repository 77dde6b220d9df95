/*
 * Looks up the scene's Cutscene_Intro at each event and passes the number on, so one must exist by
 * then.
 */
#include "levels/opening/ls_intro_cutscene.h"

#include "levels/opening/cutscene_intro.h"

void LS_IntroCutscene::Describe(TypeInfo<LS_IntroCutscene>& type) {
    type.Inherits<LevelScript>();
    type.Handlers(MEMBER(CustomEvent));
}
REGISTER_COMPONENT(LS_IntroCutscene);

void LS_IntroCutscene::CustomEvent(int i) {
    World::FindComponent<Cutscene_Intro>()->CustomEvent(i);
}
