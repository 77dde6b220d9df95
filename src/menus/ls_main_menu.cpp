#include "menus/ls_main_menu.h"

#include "core/level_settings.h"
#include "engine/render/renderer.h"

void LS_MainMenu::Describe(TypeInfo<LS_MainMenu>& type) {
    type.Inherits<LevelScript>();
    type.Fields(MEMBER(Falcon));
    type.Handlers(MEMBER(Event100), MEMBER(Event101));
}
REGISTER_COMPONENT(LS_MainMenu);

void LS_MainMenu::OnAssignedKeyboard(int) {
    LevelSettings::EnableMouseCursor(true, 0);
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
