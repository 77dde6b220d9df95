#include "modes/scalable/scalable_level_script.h"

#include "core/save/persistence.h"

void ScalableLevelScript::Describe(TypeInfo<ScalableLevelScript>& type) {
    type.Inherits<LevelScript>();
}
REGISTER_COMPONENT(ScalableLevelScript);

void ScalableLevelScript::OnStart() {
    LevelScript::OnStart();
    Challenges = static_cast<CGMChallenges>(RoundToInt(Persistence::GetVar("CGM.Challenges")));
}
