#include "menus/ls_main_menu.h"

#include "core/level_settings.h"
#include "engine/render/renderer.h"

namespace {

constexpr int ALWAYS_SHOW_CURSOR = 100;

}  // namespace

void LS_MainMenu::Describe(TypeInfo<LS_MainMenu>& type) {
    type.Inherits<LevelScript>();
    type.Fields(MEMBER(Falcon));
    type.Handlers(MEMBER(Event100), MEMBER(Event101));
}
REGISTER_COMPONENT(LS_MainMenu);

void LS_MainMenu::OnAssignedKeyboard(int) {
    LevelSettings::EnableMouseCursor(true, 0);
}

// The touch may have been a stray one on a laptop, whose mouse can then still use the menu.
void LS_MainMenu::OnAssignedTouch(int) {
    LevelSettings::EnableMouseCursor(true, ALWAYS_SHOW_CURSOR);
}

void LS_MainMenu::OnControllersDiscarded() {
    LevelSettings::EnableMouseCursor(false);
}

void LS_MainMenu::Event100() {
    Falcon->SetEnabled(true);
}

void LS_MainMenu::Event101() {
    Falcon->SetEnabled(false);
}
