/*
 * Runs the talk with the teacher in the camp and the two ways out of it. Control hops between
 * handlers by number: the one handed to PlayLine or PlayLines picks the Event that follows the
 * speech, and the id of a chosen option picks the DlgEvent. Event50 is the hub: the briefing walks
 * from DlgEvent0 to DlgEvent3 and comes back to it, and stage decides whether the charge is on
 * offer. Script mode, begun in OnTeacherTalk, ends in Event100 on goodbye but is not ended for the
 * charge.
 */
#include "levels/later/ls_zeru_entrance.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

constexpr int MAIN_MENU = 50;
constexpr int READY = 55;
constexpr int CHARGE = 56;
// Serves twice: as an option id it leads to DlgEvent100, and after the farewell line to Event100.
constexpr int GOODBYE = 100;
constexpr const char* IDLE_STATE = "TestCharacterIdle";
/// Far enough that the charge is still running when the picture fades.
constexpr Vec3 CHARGE_RUN{100, 0, 0};

}  // namespace

void LS_ZeruEntrance::Describe(TypeInfo<LS_ZeruEntrance>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(teacherCC), MEMBER(teacherMap), MEMBER(teacherTalk), MEMBER(warriors));
    type.Handlers(MEMBER(Event000), MEMBER(OnTeacherTalk), MEMBER(Event50), MEMBER(DlgEvent0), MEMBER(Event1),
                  MEMBER(DlgEvent1), MEMBER(Event2), MEMBER(DlgEvent2), MEMBER(Event3), MEMBER(DlgEvent3),
                  MEMBER(DlgEvent55), MEMBER(Event56), MEMBER(DlgEvent100), MEMBER(Event100),
                  MEMBER(EventOnLeave));
}
REGISTER_COMPONENT(LS_ZeruEntrance);

void LS_ZeruEntrance::Event000() {
    STANDARD_DIE_HANDLING();
}

// The first time he is glad to see them alive; after that a word is enough.
void LS_ZeruEntrance::OnTeacherTalk() {
    LevelSettings::BeginScript(true);
    teacherCC->ForceAnimationOverride(IDLE_STATE, teacherTalk);
    // Both Greeted and Briefed take the short way, so a talk after the briefing does not drop the
    // stage back to Greeted.
    if (stage != Stage::NotGreeted) {
        PlayLine(LocMID::MM_ZERU_01, 0.2f, MAIN_MENU);
        return;
    }
    PlayLines({LocMID::MM_ZERU_00, LocMID::MM_ZERU_02, LocMID::MM_ZERU_03}, 0.2f, MAIN_MENU);
    stage = Stage::Greeted;
}

void LS_ZeruEntrance::Event50() {
    std::vector<DialogueOptionData> options{{0, LocMID::MM_ZERU_04, "How's the situation?"}};
    // Before the briefing the menu holds ids 0 and 100, after it 0, 55 and 100, with the goodbye
    // kept last.
    if (stage == Stage::Briefed) options.push_back({READY, LocMID::MM_ZERU_19, "I'm ready."});
    options.push_back({GOODBYE, LocMID::MM_ZERU_20, "I need to go."});
    GUIDriver::ShowDialogue(options, "");
}

// The enemy at the gates, and the mages' barriers.
void LS_ZeruEntrance::DlgEvent0() {
    PlayLines({LocMID::MM_ZERU_05, LocMID::MM_ZERU_05_1, LocMID::MM_ZERU_06, LocMID::MM_ZERU_07}, 0.2f, 1);
}

void LS_ZeruEntrance::Event1() {
    GUIDriver::ShowDialogue(
        {{1, LocMID::MM_ZERU_12, "I've got a weapon capable of penetrating mages' barriers"}}, "");
}

// The blade from the temple, and the plan.
void LS_ZeruEntrance::DlgEvent1() {
    PlayLine(LocMID::MM_ZERU_08, 0.5f);
    PlayLines({LocMID::MM_ZERU_09, LocMID::MM_ZERU_10, LocMID::MM_ZERU_11}, 0.1f, 2);
}

void LS_ZeruEntrance::Event2() {
    GUIDriver::ShowDialogue({{2, LocMID::MM_ZERU_13, "What do you know about this commander?"}}, "");
}

// The commander and his crystals.
void LS_ZeruEntrance::DlgEvent2() {
    PlayLines({LocMID::MM_ZERU_14, LocMID::MM_ZERU_15, LocMID::MM_ZERU_16}, 0.1f, 3);
}

void LS_ZeruEntrance::Event3() {
    GUIDriver::ShowDialogue({{3, LocMID::MM_ZERU_17, "Sounds like a plan."}}, "");
}

void LS_ZeruEntrance::DlgEvent3() {
    PlayLine(LocMID::MM_ZERU_18, 0.1f, MAIN_MENU);
    // Event50 reads this when it rebuilds the menu after the line, which is how the ready option
    // turns up at once.
    stage = Stage::Briefed;
}

void LS_ZeruEntrance::DlgEvent55() {
    PlayLine(LocMID::MM_ZERU_22, 0.2f, CHARGE);
}

// Script mode stays on: the heroes watch the charge as the picture fades.
void LS_ZeruEntrance::Event56() {
    for (const Ref<ScriptController>& warrior : warriors) {
        // The target is offset from each warrior's own place, so they keep their formation: one
        // standing at x = 5 runs to x = 105.
        RunTo(warrior, warrior->Object().LocalPosition() + CHARGE_RUN);
    }
    LevelSettings::FinishLevelG();
}

void LS_ZeruEntrance::DlgEvent100() {
    PlayLine(LocMID::MM_ZERU_21, 0.2f, GOODBYE);
}

void LS_ZeruEntrance::Event100() {
    EndTeacherTalk();
}

void LS_ZeruEntrance::EndTeacherTalk() {
    LevelSettings::EndScript();
    teacherCC->ForceAnimationOverride(IDLE_STATE, teacherMap);
}

void LS_ZeruEntrance::EventOnLeave() {
    LevelSettings::Instance->NextLevelPath = "GlobalMap";
    LevelSettings::Instance->TimeToWaitBeforeNextLevel = 0;
    LevelSettings::FinishLevelG();
}
