/*
 * Shows the equipped pieces as icons and describes the selected one. Keys and direct calls meet in
 * DirectSelect, which checks the index and redraws; UpdateAll reads the saved data each time, so
 * the page keeps no equipment of its own.
 */
#include "menus/ui_inventory.h"

#include "core/save/persistence.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "menus/menu_helpers.h"
#include "menus/ui_item_description.h"
#include "players/keys.h"

void UIInventory::Describe(TypeInfo<UIInventory>& type) {
    type.Fields(MEMBER(PlayerID), MEMBER(wpnIco), MEMBER(armorIco), MEMBER(itemIco), MEMBER(healIco),
                MEMBER(selectFrame), MEMBER(itemDescriptionWindow));
    type.Handlers(MEMBER(OnActivated), MEMBER(UserInput));
}
REGISTER_COMPONENT(UIInventory);

void UIInventory::UserInput(MenuKey key) {
    // Wrapped before the call, because DirectSelect would ignore the -1 that Left gives on the
    // first kind.
    if (key == MenuKey::Left) DirectSelect(Wrapped(selected - 1, EQUIPMENT_KINDS));
    if (key == MenuKey::Right) DirectSelect(Wrapped(selected + 1, EQUIPMENT_KINDS));
}

void UIInventory::DirectSelect(int id) {
    if (id < 0 || id >= EQUIPMENT_KINDS) return;
    MenuSounds::MoveLight();
    selected = id;
    UpdateAll();
}

void UIInventory::UpdateAll() {
    // In the order of EquipmentKind, since the loop casts the index to it.
    const Ref<Image> icons[EQUIPMENT_KINDS] = {wpnIco, armorIco, itemIco, healIco};
    for (int i = 0; i < EQUIPMENT_KINDS; ++i) {
        const Piece piece =
            EquipmentList(*Persistence::GetPData(PlayerID), static_cast<EquipmentKind>(i)).Equipped();
        icons[i]->SetSprite(piece ? IconOf(piece) : "");
        if (i != selected) continue;
        selectFrame->Transform().SetLocalPosition(icons[i]->Transform().LocalPosition());
        // An empty slot is passed on as well, and the null piece brings up the panel's text for
        // empty.
        itemDescriptionWindow->UpdateFor(piece);
    }
}
