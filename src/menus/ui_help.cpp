/*
 * Runs the first page of a pause pane, which is a menu of lines or, with NoMenu set, a page of
 * rules. Activation fills in the texts and decides whether the last line can be chosen. Keys and
 * direct calls pass the same check against maxSelected, and Redraw then restyles the lines from
 * `selected`. OnCreate has to come before the first Redraw, because it reads the two styles from
 * the lines that Redraw overwrites.
 */
#include "menus/ui_help.h"

#include "core/g.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/ui/text.h"
#include "menus/menu_helpers.h"
#include "modes/challenges/cgm_mission_record.h"
#include "modes/challenges/cgm_missions_database.h"
#include "modes/challenges/in_challenges.h"
#include "modes/scalable/arena_persistence.h"
#include "players/keys.h"
#include "text/journal_entries.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/widgets.h"

namespace {

// In the order of `lines`: DirectApply casts a line's index to this type, so index 2 opens the
// options. Leave has to stay last, since OnActivated shows or hides lines.back() for it.
enum class Line { Resume, HowToPlay, Options, Controls, MainMenu, Quit, Leave };

constexpr int CONTROLS_TAB = 4;
constexpr float LEAVING_SECONDS = 0.1f;

/// The main quest's latest entry, or else the mission.
std::string CurrentTask() {
    // Player 0's journal is read, whichever pane shows the page. A quest without entries counts as
    // absent, as back() needs at least one.
    const auto& journal = Persistence::GetPData(0)->journal;
    const auto quest = journal.find(LocMID::MM_QUEST_MAIN);
    if (quest != journal.end() && !quest->second.empty()) return JournalEntries::GLS(quest->second.back());
    // The mission stands in just for challenges outside an arena; elsewhere a missing quest leaves
    // the text empty.
    if (!InChallenges() || ArenaPersistence::Instance) return "";
    const CGMMission& mission = CGMMissionsDatabase::All().at(CGMMissionRecord::Read().Index);
    return G::Loc(mission.LevelDescLoc, mission.LevelDescAct);
}

/// Returns to the last save, and so drops whatever was gained since.
void LeaveLocation() {
    Persistence::Instance->LoadScheduled =
        InChallenges() ? LoadScheduleFlag::LastsaveLoad : LoadScheduleFlag::MapLoad;
    LevelSettings::Instance->TimeToWaitBeforeNextLevel = LEAVING_SECONDS;
    LevelSettings::FinishLevelG();
    LevelSettings::SetPause(false);
    if (InChallenges()) LevelSettings::BeginScript(true);
}

}  // namespace

void UIHelp::Describe(TypeInfo<UIHelp>& type) {
    type.Fields(MEMBER(playerIndex), MEMBER(NoMenu), MEMBER(journalText), MEMBER(helpText), MEMBER(lines),
                MEMBER(highlight));
    type.Handlers(MEMBER(OnActivated), MEMBER(UserInput));
}
REGISTER_COMPONENT(UIHelp);

void UIHelp::OnCreate() {
    // The rules page may have no lines, and at(0) throws on an empty list.
    if (NoMenu) return;
    const Text& first = *lines.at(0);
    activeStyle = {lines.back()->fontSize, lines.back()->color};
    otherStyle = {first.fontSize, first.color};
    // With the marker at -98 and the first line at -100 the offset is 2, so selecting a line at
    // -140 puts the marker at -138.
    highlightOffset = highlight->AnchoredPosition().y - first.Transform().AnchoredPosition().y;
}

void UIHelp::OnActivated() {
    if (NoMenu) return ShowTwoPlayerRules();
    journalText->text = CurrentTask();
    const bool mayLeave = LevelSettings::Instance->LeaveToMapAvailable;
    ShowObject(lines.back(), mayLeave);
    // Set here and not by a UILocalize, whose first run would come after this.
    lines.back()->text = InChallenges() ? G::Loc(LocMID::MM_UI_Menu_GotoCamp, "Return to Camp")
                                        : G::Loc(LocMID::MM_UI_Menu_GotoMap, "Return to Map");
    // With seven lines the highest index is 6, or 5 while the last line is hidden, which keeps
    // both selecting and applying away from it.
    maxSelected = static_cast<int>(lines.size()) - (mayLeave ? 1 : 2);
    selected = 0;
    Redraw();
}

void UIHelp::ShowTwoPlayerRules() {
    journalText->text =
        "<color=#bbd9f5ff>Two player mode</color> is a bit different from a "
        "<color=#bbd9f5ff>single player mode</color>. Here are some specific rules:";
    if (!helpText) return;
    helpText->text =
        " - Only <color=#bbd9f5ff>Player One</color> can directily interact with\n   most of active "
        "objects\n\n"
        " - Only <color=#bbd9f5ff>Player One</color> can participate in\n   conversations with NPCs\n\n"
        " - Only <color=#bbd9f5ff>Player One</color> can control the pawn in <color=#bbd9f5ff>Map\n"
        "   Mode</color> and decide where to go next\n\n"
        " - If <color=#bbd9f5ff>ANY</color> player dies - current battle is\n"
        "   considered lost and has to be started over\n\n";
}

void UIHelp::Redraw() {
    for (int i = 0; i < std::ssize(lines); ++i) {
        const Style& style = i == selected ? activeStyle : otherStyle;
        lines[i]->fontSize = style.size;
        lines[i]->color = style.color;
    }
    highlight->SetAnchoredY(lines.at(selected)->Transform().AnchoredPosition().y + highlightOffset);
}

void UIHelp::UserInput(MenuKey key) {
    // The sequences get the key before the NoMenu test, so they are fed on the rules page too.
    sequences.Press(key);
    if (NoMenu) return;
    if (key == MenuKey::Up || key == MenuKey::Down) {
        MenuSounds::Move();
        DirectSelect(selected + (key == MenuKey::Up ? -1 : 1));
    }
    if (key == MenuKey::Accept) DirectApply(selected);
}

void UIHelp::DirectSelect(int sel) {
    if (NoMenu || sel < 0 || sel > maxSelected) return;
    selected = sel;
    Redraw();
}

void UIHelp::DirectApply(int sel) {
    // The same limit as in DirectSelect, needed again because `sel` may come straight from a
    // caller and need not be the selected line.
    if (NoMenu || sel < 0 || sel > maxSelected) return;
    MenuSounds::Select();
    switch (static_cast<Line>(sel)) {
        case Line::Resume:
            // The other player's page may hold purchases that are paid for but not yet in effect.
            if (GUIDriver::TryToCloseMenu(playerIndex)) LevelSettings::SetPause(false);
            return;
        case Line::HowToPlay: return GUIDriver::OpenFullhelp();
        case Line::Options: return GUIDriver::OpenOptions();
        case Line::Controls: return GUIDriver::PauseMenuSelectDirect(playerIndex, CONTROLS_TAB);
        case Line::MainMenu: LevelSettings::SetPause(false); return World::LoadScene("MainMenuScene");
        case Line::Quit: return World::RequestQuit();
        case Line::Leave: return LeaveLocation();
    }
}
