#pragma once

#include "menus/ui_pause_menu.h"

/// The inventory page.
class UIInventory : public UIPauseMenu {
public:
    void DirectSelect(int id);
};
