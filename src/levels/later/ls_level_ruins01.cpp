#include "levels/later/ls_level_ruins01.h"

#include "core/level_settings.h"
#include "core/save/persistence.h"

void LS_LevelRuins01::Describe(TypeInfo<LS_LevelRuins01>& type) {
    type.Inherits<StoryScript>();
    type.Handlers(MEMBER(Event000), MEMBER(EventEndLevel));
}
REGISTER_COMPONENT(LS_LevelRuins01);

void LS_LevelRuins01::Event000() {
    STANDARD_DIE_HANDLING();
}

// The heroes go down the stair. The stair's line can be crossed again while the picture fades.
void LS_LevelRuins01::EventEndLevel() {
    if (LevelSettings::IsFinishing()) return;
    Persistence::IncGameProgress();
    LevelSettings::FinishLevelG();
}
