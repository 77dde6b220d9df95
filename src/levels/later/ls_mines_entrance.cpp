#include "levels/later/ls_mines_entrance.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "engine/physics/collider.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

/// Inside the mouth, where the dark swallows them as the picture fades.
constexpr Vec3 INTO_THE_MOUTH{2.1f, 0, 4.54f};
constexpr float WALK_BEFORE_THE_END = 2;

}  // namespace

void LS_MinesEntrance::Describe(TypeInfo<LS_MinesEntrance>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(colToDisable));
    type.Handlers(MEMBER(Event000), MEMBER(Event005), MEMBER(Event1), MEMBER(DlgEvent0), MEMBER(Event2),
                  MEMBER(DlgEvent1), MEMBER(Event3), MEMBER(Event4));
}
REGISTER_COMPONENT(LS_MinesEntrance);

// The heroes come up the mountain path.
void LS_MinesEntrance::Event000() {
    SetJournalEntry(LocMID::MM_JRN_Entry5, LocMID::MM_QUEST_MAIN);
    STANDARD_DIE_HANDLING();
}

// The miner bars the way.
void LS_MinesEntrance::Event005() {
    LevelSettings::BeginScript(true);
    PlayLine(LocMID::MM_MINES_01);
    PlayLine(LocMID::MM_MINES_02, 0.3f, 1);
}

void LS_MinesEntrance::Event1() {
    GUIDriver::ShowDialogue({{0, LocMID::MM_MINES_03, "I'm here for eberen ore, and it's urgent!"}}, "");
}

// The mines were attacked.
void LS_MinesEntrance::DlgEvent0() {
    PlayLines({LocMID::MM_MINES_04, LocMID::MM_MINES_05, LocMID::MM_MINES_06}, 0, 2);
}

void LS_MinesEntrance::Event2() {
    GUIDriver::ShowDialogue({{1, LocMID::MM_MINES_07, "Man in blue robes?"}}, "");
}

// Who led them, and a word of advice.
void LS_MinesEntrance::DlgEvent1() {
    PlayLines({LocMID::MM_MINES_08, LocMID::MM_MINES_09, LocMID::MM_MINES_10, LocMID::MM_MINES_11}, 0);
    PlayLine(LocMID::MM_MINES_12, 0.5f, 3);
}

// The heroes walk into the dark.
void LS_MinesEntrance::Event3() {
    SetJournalEntry(LocMID::MM_JRN_Entry6, LocMID::MM_QUEST_MAIN);
    colToDisable->SetEnabled(false);
    for (const Ref<CharController>& player : Players()) WalkTo(player, INTO_THE_MOUTH);
    TimeEvent(WALK_BEFORE_THE_END, 4);
}

void LS_MinesEntrance::Event4() {
    LevelSettings::FinishLevelG();
}
