#include "levels/opening/ls_level1night_script.h"

#include "ai/ai_controller.h"
#include "camera_fx/camera_script.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

constexpr float DAZIV_X = -14;
/// By player.
constexpr Vec3 EXITS[] = {{156, 0, 6.5f}, {156, 0, 5.5f}};
constexpr int COMPLETION_EXP = 50;
constexpr char SHIP_SCENE[] = "Level2";

}  // namespace

void LS_Level1Night_Script::Describe(TypeInfo<LS_Level1Night_Script>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(dyingVillager), MEMBER(firstSlaves), MEMBER(firstStrongman));
    type.Handlers(MEMBER(Event000), MEMBER(Event1), MEMBER(Event11), MEMBER(Event2), MEMBER(DlgEvent2),
                  MEMBER(Event3), MEMBER(Event4), MEMBER(ScriptEvent1), MEMBER(ScriptEvent2),
                  MEMBER(EventEnd), MEMBER(Event500), MEMBER(Event501));
}
REGISTER_COMPONENT(LS_Level1Night_Script);

// The heroes come upon Daziv, who lies against his own door.
void LS_Level1Night_Script::Event000() {
    SetJournalEntry(LocMID::MM_JRN_Entry2);
    STANDARD_DIE_HANDLING();
    LevelSettings::SetMusicVolumePerc(25);
    LevelSettings::BeginScript(true);
    dyingVillager->ForcePlayAnimation("Villager-dying");
    WalkToX(Player(), DAZIV_X, 1);
    if (Player(1)) WalkToX(Player(1), DAZIV_X);
}

// He cannot believe his eyes.
void LS_Level1Night_Script::Event1() {
    PlayLine(LocMID::MM_LVL1_000, 2, 11);
    PlayLine(LocMID::MM_LVL1_001, 2);
    PlayLine(LocMID::MM_LVL1_006, 0.2f, 2);
}

// Player 1 steps closer.
void LS_Level1Night_Script::Event11() {
    WalkTo(Player(), Player()->Object().LocalPosition() + Vec3(1, 0, 1));
}

// There is only one thing to say.
void LS_Level1Night_Script::Event2() {
    GUIDriver::ShowDialogue({{2, LocMID::MM_LVL1_002, "Daziv, how can I help you?"}}, "");
}

// He asks nothing for himself.
void LS_Level1Night_Script::DlgEvent2() {
    PlayLine(LocMID::MM_LVL1_003, 0.5f);
    PlayLine(LocMID::MM_LVL1_004, 0.5f);
    PlayLine(LocMID::MM_LVL1_005, 0.5f, 3);
}

// Daziv dies.
void LS_Level1Night_Script::Event3() {
    dyingVillager->ForcePlayAnimation("Villager-die");
    TimeEvent(2, 4);
}

// The heroes go on alone.
void LS_Level1Night_Script::Event4() {
    LevelSettings::EndScript();
    dyingVillager->myAIController->SetEnabled(false);
    LevelSettings::SetMusicVolumePerc(100);
}

// The looters look up.
void LS_Level1Night_Script::ScriptEvent1() {
    TurnHostile(firstSlaves);
}

// So does their overseer.
void LS_Level1Night_Script::ScriptEvent2() {
    TurnHostile({firstStrongman});
}

// The landing is won, and the heroes walk out along the pier.
void LS_Level1Night_Script::EventEnd() {
    // Player 2 crosses the same line a moment later.
    if (std::exchange(exitReached, true)) return;
    LevelSettings::BeginScript(true);
    CompleteLevel(COMPLETION_EXP);
    for (const Ref<CharController>& player : Players()) WalkTo(player, EXITS[player->GetPlayerID()]);
    TimeEvent(1, 500);
}

// The picture fades.
void LS_Level1Night_Script::Event500() {
    World::FindComponent<CameraScript>()->StartFade(-1);
    TimeEvent(1.1f, 501);
}

// Aboard.
void LS_Level1Night_Script::Event501() {
    Persistence::IncGameProgress();
    World::LoadScene(SHIP_SCENE);
}
