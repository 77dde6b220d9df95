/*
 * Shows one row for each kind of equipment and lets a player step through the pieces of the
 * selected row, writing each choice straight into the record. Keys and pointer clicks end in the
 * same few methods, and each change redraws everything through UpdateEverything. Accept and Back
 * are not handled here but passed on; their receiver is expected to call SetReady or SetAreyousure
 * in return.
 */
#include "menus/ui_equipment_select.h"

#include "core/level_script.h"
#include "core/save/persistence.h"
#include "engine/render/sprite.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/weapon_full_desc.h"
#include "menus/menu_helpers.h"
#include "menus/ui_item_description.h"
#include "players/map_pawn.h"
#include "players/zub_button.h"
#include "text/loc_mid.h"
#include "ui/button_numbers.h"
#include "ui/widgets.h"

namespace {

constexpr int NEXT_PIECE_BUTTON = 100;
constexpr Buttons::Range PREVIOUS_PIECE_BUTTONS{101, 105};
constexpr Buttons::Range ROW_BUTTONS{1000, 1003};
/// Accepts left of its pivot and goes back right of it.
constexpr int TIP_BUTTON = 2000;

void TellLevel(MenuKey key) {
    LevelScript::Instance->Object().Send("UIEquipmentSelectEvent", key);
}

}  // namespace

void UIEquipmentSelect::Describe(TypeInfo<UIEquipmentSelect>& type) {
    type.Fields(MEMBER(PlayerID), MEMBER(iconWpn), MEMBER(iconArmor), MEMBER(iconItem), MEMBER(iconHeal),
                MEMBER(arrowUp), MEMBER(arrowDown), MEMBER(itmSelectionFrame), MEMBER(arrowUpOffset),
                MEMBER(arrowDownOffset), MEMBER(counters), MEMBER(itemDescription), MEMBER(ReadyTip),
                MEMBER(origColor), MEMBER(readyColor), MEMBER(origFont), MEMBER(smallFont));
    type.Handlers(MEMBER(UserInput), MEMBER(OnBtnClick));
}
REGISTER_COMPONENT(UIEquipmentSelect);

// The row number is the value of the kind, so rows, icons and counters must keep the order of
// EquipmentKind. The record is dereferenced, so it has to exist.
EquipmentList UIEquipmentSelect::Row(int row) const {
    return {*Persistence::GetPData(PlayerID), static_cast<EquipmentKind>(row)};
}

void UIEquipmentSelect::OnStart() {
    if (!Persistence::GetPData(PlayerID)) return;
    // Starts at Armor, so a missing weapon is not filled in. For the other kinds an empty choice
    // moves to the first piece found, searching from -1, just before slot 0.
    for (int row = ToInt(EquipmentKind::Armor); row < EQUIPMENT_KINDS; ++row) {
        const EquipmentList list = Row(row);
        if (!list.Equipped() && list.Count() > 0) list.Chosen() = list.NextFilled(-1, 1);
    }
    UpdateEverything();
}

void UIEquipmentSelect::Reset() {
    // Goes back to the first row and drops both the confirmation and the warning; the chosen
    // pieces stay as they are.
    currentSelection = 0;
    bReady = areYouSure = false;
    UpdateEverything();
}

void UIEquipmentSelect::SelectRow(int row) {
    MenuSounds::MoveLight();
    currentSelection = row;
    UpdateEverything();
}

void UIEquipmentSelect::MoveRight(float d) {
    // Only the sign of `d` counts, and 0 steps forward. With four rows, a step left from row 0
    // gives -1, which wraps to 3.
    SelectRow(Wrapped(currentSelection + (d < 0 ? -1 : 1), EQUIPMENT_KINDS));
}

void UIEquipmentSelect::MoveUp(float d) {
    MenuSounds::MoveLight();
    const EquipmentList list = Row(currentSelection);
    // With one piece or none there is nothing to change to, though the sound has already been
    // played.
    if (list.Count() < 2) return;
    // Chosen gives access to the record's own value, so this assignment is what equips the piece.
    list.Chosen() = list.NextFilled(list.Chosen(), d < 0 ? -1 : 1);
    UpdateEverything();
}

bool UIEquipmentSelect::IsWeaponFit() const {
    const std::shared_ptr<WeaponFullDesc> weapon = Persistence::GetPData(PlayerID)->GetCurrentWeaponDesc();
    // A missing weapon has no attributes: it fails as soon as armor or shields must be pierced,
    // and passes when neither is needed.
    const auto has = [&](WeaponAttribute attr) { return weapon && weapon->RollableParams->Get(attr) > 0; };
    return (!needArmor || has(WeaponAttribute::DmgToArmor)) &&
           (!needShields || has(WeaponAttribute::DmgToShields));
}

void UIEquipmentSelect::SetReady(bool rdy) {
    // The first confirmation with an unfit weapon ends here, with only the warning raised. The
    // second finds `areYouSure` set and goes through.
    if (rdy && !areYouSure && !IsWeaponFit()) return SetAreyousure(true);
    bReady = rdy;
    if (rdy) {
        MenuSounds::Confirm();
    } else {
        // Taking the confirmation back also forgets the warning, so an unfit weapon is questioned
        // again next time.
        areYouSure = false;
    }
    UpdateEverything();
}

void UIEquipmentSelect::SetAreyousure(bool stat) {
    areYouSure = stat;
    UpdateEverything();
}

void UIEquipmentSelect::UserInput(const PlayerMenuKey& press) {
    // The event carries a player number, and presses of other players must not move this picker.
    if (press.playerID != PlayerID) return;
    switch (press.key) {
        case MenuKey::Left: return MoveRight(-1);
        case MenuKey::Right: return MoveRight(1);
        case MenuKey::Up: return MoveUp(1);
        case MenuKey::Down: return MoveUp(-1);
        case MenuKey::Accept:
        case MenuKey::Back: return TellLevel(press.key);
        default: return;
    }
}

void UIEquipmentSelect::OnBtnClick(const ZubEvent& evt) {
    // Clicks carry no player number, so only the picker of the player who has the pointer
    // responds.
    if (!HasPointer(PlayerID)) return;
    const int number = evt.button->buttonNumber;
    if (number == NEXT_PIECE_BUTTON) return MoveUp(1);
    if (PREVIOUS_PIECE_BUTTONS.Has(number)) return MoveUp(-1);
    // Button 1002 selects row 2.
    if (ROW_BUTTONS.Has(number)) return SelectRow(number - ROW_BUTTONS.first);
    if (number != TIP_BUTTON) return;

    // One button serves both answers: a click right of its child's position means Back, one on it
    // or to the left means Accept.
    const bool right = evt.data.position.x > evt.button->GetChildTransform()->CanvasPosition().x;
    const MenuKey key = right ? MenuKey::Back : MenuKey::Accept;
    // On the world map the pawn takes the key; elsewhere it goes to the level script.
    if (const Ref<MapPawn> map = World::FindComponent<MapPawn>()) return map->UserInput(PlayerID, key);
    TellLevel(key);
}

void UIEquipmentSelect::UpdateEverything() {
    if (!Persistence::GetPData(PlayerID)) return;
    const Ref<Image> icons[EQUIPMENT_KINDS] = {iconWpn, iconArmor, iconItem, iconHeal};
    for (int row = 0; row < EQUIPMENT_KINDS; ++row) {
        icons[row]->SetSprite(IconOf(Row(row).Equipped()));
        // Only the counter of the selected row is visible, so only its text is kept up to date
        // below.
        counters.at(row)->SetEnabled(row == currentSelection);
    }

    const EquipmentList list = Row(currentSelection);
    // Counts pieces rather than slots: with one piece before the chosen one and three in all it
    // reads 2/3. An empty row shows no text.
    counters[currentSelection]->text =
        list.Count() == 0 ? "" : fmt::format("{}/{}", list.CountBefore(list.Chosen()) + 1, list.Count());
    itemDescription->UpdateFor(list.Equipped());
    // Local positions are copied across, so frame, arrows and icons have to share one parent
    // space.
    const Vec2 place = icons[currentSelection]->Transform().LocalPosition();
    itmSelectionFrame->Transform().SetLocalPosition(place);
    arrowUp->Transform().SetLocalPosition(place - arrowUpOffset);
    arrowDown->Transform().SetLocalPosition(place - arrowDownOffset);
    for (const Ref<Image>& arrow : {arrowUp, arrowDown}) arrow->SetEnabled(list.Count() > 1);
    ShowTip();
}

void UIEquipmentSelect::ShowTip() {
    // `areYouSure` stays set after the second confirmation, so readiness has to be ruled out for
    // the warning to give way to the ready text.
    const bool warning = areYouSure && !bReady;
    ReadyTip->color = bReady ? readyColor : origColor;
    ReadyTip->font = warning ? smallFont : origFont;
    ReadyTip->align = warning ? TextAlign::TopLeft : TextAlign::Center;
    if (bReady) {
        ReadyTip->text = "Ready";
    } else if (warning) {
        ReadyTip->text = MenuText(LocMID::MM_UI_WpnWontBeEffective,
                                  "This weapon may not be effective on this level. Are you sure you want to "
                                  "proceed?\n  {A} - accept           {B} - back",
                                  PlayerID);
    } else {
        ReadyTip->text = MenuText(LocMID::MM_AcceptOrBack, "{A} accept       {B} back", PlayerID);
    }
}
