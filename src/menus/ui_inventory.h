#pragma once

#include "menus/ui_pause_menu.h"

class Image;
class UIItemDescription;

/// The inventory page: what the player has equipped. It changes nothing.
class UIInventory : public UIPauseMenu {
public:
    static void Describe(TypeInfo<UIInventory>& type);

    void OnActivated() { UpdateAll(); }
    void UserInput(MenuKey key);
    void DirectSelect(int id);

private:
    void UpdateAll();

    int PlayerID = 0;
    Ref<Image> wpnIco, armorIco, itemIco, healIco;
    Ref<Image> selectFrame;
    Ref<UIItemDescription> itemDescriptionWindow;
    int selected = 0;
};
