/*
 * Runs the pause menu's lines: `Select` colours the chosen line and moves the highlight, and
 * `UserInput` carries out the choice. Keys arrive through the pawn's controller, and pointer
 * events through the two button handlers, which turn button numbers into line indexes. Leaving the
 * map for the main menu or quitting saves first.
 */
#include "world_map/ui_global_map_exit_menu.h"

#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "players/my_action_input.h"
#include "players/zub_button.h"
#include "world_map/global_map_script01.h"
#include "world_map/map_controller.h"

namespace {

// The values are indexes into `lines`, so their order must match the lines on the screen.
enum Line { CONTINUE, TO_VILLAGE, TO_MAIN_MENU, QUIT };
constexpr int FIRST_BUTTON = 100;

void SaveHere() {
    // The position has to be stored before the save below, or it would miss it.
    if (const auto map = LevelSettings::SPT()->GetComponent<GlobalMapScript01>()) map->StorePos();
    Persistence::Instance->Save();
}

}  // namespace

void UIGlobalMapExitMenu::Describe(TypeInfo<UIGlobalMapExitMenu>& type) {
    type.Fields(MEMBER(lines), MEMBER(highlight), MEMBER(activeColor), MEMBER(inactiveColor));
    type.Handlers(MEMBER(OnBtnEnter), MEMBER(OnBtnClick));
}
REGISTER_COMPONENT(UIGlobalMapExitMenu);

void UIGlobalMapExitMenu::Select(int line) {
    currentSelection = line;
    for (int i = 0; i < std::ssize(lines); ++i) lines[i]->color = i == line ? activeColor : inactiveColor;

    if (!hightlightFirstY) hightlightFirstY = highlight->AnchoredPosition().y;
    const float pitch =
        lines.at(1)->Transform().AnchoredPosition().y - lines[0]->Transform().AnchoredPosition().y;
    highlight->SetAnchoredY(*hightlightFirstY + pitch * static_cast<float>(line));
}

void UIGlobalMapExitMenu::MoveUp(int d) {
    const int count = static_cast<int>(lines.size());
    Select((currentSelection - d + count) % count);
}

void UIGlobalMapExitMenu::UserInput(MenuKey key, Ref<MapController> invoker) {
    if (key != MenuKey::Accept) return;
    switch (currentSelection) {
        case CONTINUE: return invoker->DisableStartMenu();
        case TO_VILLAGE:
            invoker->DisableStartMenu();
            LevelSettings::SPT()->Send("GotoTown");
            return;
        case TO_MAIN_MENU: SaveHere(); return World::LoadScene("MainMenuScene");
        case QUIT: SaveHere(); return World::RequestQuit();
    }
}

void UIGlobalMapExitMenu::OnBtnEnter(const ZubEvent& evt) {
    if (MyActionInput::IsPlayerKeyboard(0) || MyActionInput::IsPlayerTouch(0))
        Select(evt.button->buttonNumber - FIRST_BUTTON);
}

// Buttons count from 100, so button 102 chooses the main menu.
void UIGlobalMapExitMenu::OnBtnClick(const ZubEvent& evt) {
    currentSelection = evt.button->buttonNumber - FIRST_BUTTON;
    UserInput(MenuKey::Accept, MapController::Instance);
}
