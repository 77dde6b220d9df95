#pragma once

#include "menus/ui_pause_menu.h"

/// The page of the Dov'Ireziz skills.
class UIDovireziz : public UIPauseMenu {
public:
    void UserInput(MenuKey key);
    void DirectSelect(int num);
};
