#pragma once

#include "menus/ui_pause_menu.h"

/// The first page of each pane: the menu, or the rules for two players.
class UIHelp : public UIPauseMenu {
public:
    void DirectSelect(int sel);
    void DirectApply(int sel);
};
