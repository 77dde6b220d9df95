#pragma once

#include "menus/ui_pause_menu.h"

/// The journal page.
class UIIngameJournal : public UIPauseMenu {
public:
    void DirectSelect(int sel);
    void DirectScroll(bool left, int scroll);
};
