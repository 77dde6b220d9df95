#pragma once

#include "menus/ui_pause_menu.h"

/// The character page with the perks.
class UISkillTree : public UIPauseMenu {
public:
    void UserInput(MenuKey key);
    void DirectSelect(int id);
};
