/*
 * Finds a place for a newly gained piece: the player picks a slot, confirms a replacement and may
 * equip the piece, or discards it for money. SetNewObject starts the exchange and must come first,
 * since the new piece decides which list of equipment is shown. From there Accept and Back move
 * from one status to the next, and all changes go through GotoStatus, which redraws the panel.
 * Reaching Ready ends the exchange and notifies the GUI driver.
 */
#include "menus/ui_equipment_select_with_replace.h"

#include "core/g.h"
#include "core/save/persistence.h"
#include "engine/render/sprite.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/menu_helpers.h"
#include "menus/ui_item_description.h"
#include "modes/challenges/in_challenges.h"
#include "players/keys.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/widgets.h"

using enum UIEquipmentSelectWithReplace::Status;

namespace {

// Indexed by rating, so ratings 0 to 3 are valid: rating 1 sells for 25, and 2 and 3 both for 45.
// Any other rating makes `at` throw.
constexpr std::array PRICE_BY_RATING = {15, 25, 45, 45};
constexpr int CHALLENGES_PRICE = 10;
constexpr Vec2 EQUIPPED_DOT_OFFSET{15, -15};

int PriceOf(const Piece& piece) {
    if (InChallenges()) return CHALLENGES_PRICE;
    return PRICE_BY_RATING.at(PieceSummary::Of(*piece).rating);
}

/// A rolled name may begin or end with a blank where it has no prefix or suffix; a sentence wants it bare.
std::string NameInSentence(const Piece& piece) {
    const std::string name = PieceSummary::Of(*piece).name;
    const size_t first = name.find_first_not_of(' ');
    // For " Axe " the first letter is at 1 and the last at 3, so 3 - 1 + 1 = 3 characters are
    // kept. A name of blanks alone gives an empty string.
    return first == std::string::npos ? std::string()
                                      : name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// Only pays. A replaced piece leaves the record when Place overwrites its slot, and a discarded
// one was never put in.
void Sell(const Piece& piece) {
    Persistence::AddMoney(PriceOf(piece), true);
}

std::string ForPrice(const Piece& piece) {
    return fmt::format("{} {}", G::Loc(LocMID::MM_For, "for"), PriceOf(piece));
}

std::string Grey(const std::string& text) {
    return "<color=grey>" + text + "</color>";
}

}  // namespace

void UIEquipmentSelectWithReplace::Describe(TypeInfo<UIEquipmentSelectWithReplace>& type) {
    type.Fields(MEMBER(PlayerID), MEMBER(AskToEquip), MEMBER(newIcon), MEMBER(icons),
                MEMBER(itmSelectionFrame), MEMBER(equippedDot), MEMBER(itmComparison),
                MEMBER(itemDescriptionNew), MEMBER(itemDescriptionOld), MEMBER(statusText),
                MEMBER(discardText), MEMBER(costText), MEMBER(currentMoneyText), MEMBER(selectSlotText),
                MEMBER(yesBtn), MEMBER(noBtn), MEMBER(BigStatusFont), MEMBER(SmallStatusFont),
                MEMBER(sharedWidth), MEMBER(soloWidth));
}
REGISTER_COMPONENT(UIEquipmentSelectWithReplace);

EquipmentList UIEquipmentSelectWithReplace::List() const {
    // The list is of the new piece's kind, so `newObject` must be set before any call.
    return {*Persistence::GetPData(PlayerID), PieceSummary::Of(*newObject).kind};
}

Piece UIEquipmentSelectWithReplace::ShownIn(int slot) const {
    // A slot scheduled for deletion counts as empty, so placing a piece there asks no question and
    // pays nothing.
    return slot == scheduledDeletedItem ? nullptr : List().At(slot);
}

void UIEquipmentSelectWithReplace::SetNewObject(Piece itmDesc, bool allowDiscard) {
    newObject = std::move(itmDesc);
    discardAllowed = allowDiscard;
    // Runs downwards so that the lowest empty slot wins: with 1 and 3 empty it picks 3, then 1. If
    // all are full, the earlier selection stays.
    for (int slot = PersData::EQUIPMENT_SLOTS - 1; slot >= 0; --slot) {
        if (!List().At(slot)) currentSelection = slot;
    }
    RectTransform& panel = *RectTransform::Of(Object());
    // A panel at x = 0 has the screen to itself and takes the solo width; one set to a side takes
    // the shared width.
    panel.SetWidth(panel.AnchoredPosition().x == 0 ? soloWidth : sharedWidth);
    GotoStatus(ChooseSlot);
}

void UIEquipmentSelectWithReplace::UpdateEverything() {
    // The coins are always read from player 0's record, and only his panel shows them.
    ShowObject(currentMoneyText, PlayerID == 0);
    currentMoneyText->text = std::to_string(Persistence::GetPData(0)->coins);
    // The money above can be refreshed without a piece, but everything below needs one to know its
    // list.
    if (!newObject) return;

    for (int slot = 0; slot < std::ssize(icons); ++slot) icons[slot]->SetSprite(IconOf(ShownIn(slot)));
    newIcon->SetSprite(IconOf(newObject));
    itemDescriptionNew->UpdateFor(newObject);
    itemDescriptionOld->UpdateFor(ShownIn(currentSelection));
    itmComparison->text = UIItemDescription::CompareAndFillResult(newObject, List().At(currentSelection));
    itmSelectionFrame->Transform().SetLocalPosition(icons.at(currentSelection)->Transform().LocalPosition());
    equippedDot->Transform().SetLocalPosition(icons.at(List().Chosen())->Transform().LocalPosition() +
                                              EQUIPPED_DOT_OFFSET);
}

void UIEquipmentSelectWithReplace::MoveRight(float d) {
    // Wrapped first, because DirectSelect ignores a slot out of range instead of correcting it.
    DirectSelect(Wrapped(currentSelection + (d < 0 ? -1 : 1), PersData::EQUIPMENT_SLOTS));
}

void UIEquipmentSelectWithReplace::DirectSelect(int sel) {
    // The selection is frozen outside ChooseSlot; otherwise a click could change the slot while
    // the question about it is still open.
    if (status != ChooseSlot || sel < 0 || sel >= PersData::EQUIPMENT_SLOTS) return;
    MenuSounds::MoveLight();
    currentSelection = sel;
    UpdateEverything();
}

void UIEquipmentSelectWithReplace::UserInput(MenuKey key) {
    if (!newObject) return;
    if (key == MenuKey::Accept) Accept();
    if (key == MenuKey::Back) Back();
}

void UIEquipmentSelectWithReplace::Accept() {
    switch (status) {
        // An occupied slot needs a confirmation first, an empty one is filled at once.
        case ChooseSlot: return ShownIn(currentSelection) ? GotoStatus(AskReplace) : Place();
        // The old piece has to be sold before Place, which overwrites the slot it is read from.
        case AskReplace: Sell(List().At(currentSelection)); return Place();
        case AskEquip: return Equip();
        case AskDiscard: Sell(newObject); return GotoStatus(Ready);
        case Ready: return;
    }
}

void UIEquipmentSelectWithReplace::Back() {
    if (status == ChooseSlot) {
        // Where discarding is not allowed, Back does nothing and the player has to choose a slot.
        if (discardAllowed) GotoStatus(AskDiscard);
    } else if (status != Ready) {
        // At AskEquip the piece already lies in its slot, so a no just finishes. A no to replacing
        // or discarding returns to the choice of slot, with nothing changed.
        GotoStatus(status == AskEquip ? Ready : ChooseSlot);
    }
}

void UIEquipmentSelectWithReplace::Place() {
    const EquipmentList list = List();
    // Emptied before the new piece is set: if both are the same slot, the reverse order would
    // delete the new piece.
    if (scheduledDeletedItem != NO_SLOT) list.Set(scheduledDeletedItem, nullptr);
    list.Set(currentSelection, newObject);
    if (!AskToEquip) return GotoStatus(Ready);
    // If the equipped piece was just overwritten or deleted, the new one takes over without a
    // question. This relies on `scheduledDeletedItem` still being set, as GotoStatus clears it
    // only at Ready.
    if (list.Chosen() == currentSelection || list.Chosen() == scheduledDeletedItem) return Equip();
    GotoStatus(AskEquip);
}

void UIEquipmentSelectWithReplace::Equip() {
    // Written before the character is updated, so that the update finds the new choice in the
    // record.
    List().Chosen() = currentSelection;
    // The world map hands out loot too, and has no characters.
    if (PlayerSpawnpoint::GetPlayerCC(PlayerID)) PlayerSpawnpoint::UpdateCharacter(PlayerID, false);
    GotoStatus(Ready);
}

void UIEquipmentSelectWithReplace::GotoStatus(Status newStatus) {
    // Set first, because StatusLine reads it below.
    status = newStatus;
    const bool asking = status != ChooseSlot && status != Ready;
    const bool offersDiscard = status == ChooseSlot && discardAllowed;
    if (asking) MenuSounds::Select();
    // Cleared before UpdateEverything, so that the icons show what the slots really hold once the
    // exchange is over.
    if (status == Ready) scheduledDeletedItem = NO_SLOT;

    statusText->text = StatusLine();
    statusText->font = asking ? SmallStatusFont : BigStatusFont;
    // The line moves to the left when it is a long question or when the discard hint is shown
    // along with it.
    statusText->align = asking || offersDiscard ? TextAlign::Left : TextAlign::Center;
    discardText->text = MenuText(LocMID::MM_Discard, "{B} discard ", PlayerID);
    costText->text = ForPrice(newObject);
    ShowObject(discardText, offersDiscard);
    ShowObject(selectSlotText, status == ChooseSlot);
    // The yes and no buttons are for the pointer; a player without one answers with the keys named
    // in the text.
    for (const Ref<Image>& button : {yesBtn, noBtn}) ShowObject(button, asking && HasPointer(PlayerID));
    UpdateEverything();

    if (status != Ready) return;
    MenuSounds::Confirm();
    // Comes last, when the record, the status and the panel are all up to date.
    GUIDriver::NewItemReady();
}

std::string UIEquipmentSelectWithReplace::StatusLine() const {
    const std::string name = NameInSentence(newObject);
    switch (status) {
        case ChooseSlot:
            return MenuText(LocMID::MM_Accept, discardAllowed ? " {A} confirm" : "{A} confirm", PlayerID);
        case AskReplace: {
            // Never null here: Accept enters AskReplace only from a slot that shows a piece. The
            // price quoted is this piece's, the same that Accept pays.
            const Piece old = List().At(currentSelection);
            // MenuText fills in {A} and {B} before the parts are joined; `fmt::format` does not
            // look for placeholders inside its arguments.
            return fmt::format(
                "{} {} {} {} {} {}", Grey(G::Loc(LocMID::MM_UI_Replace_Part1, "Replace")),
                NameInSentence(old), Grey(G::Loc(LocMID::MM_UI_Replace_Part2, "with")), name, ForPrice(old),
                MenuText(LocMID::MM_UI_Replace_Part3,
                         "coins?\n<color=green>{A} - yes</color>, <color=red>{B} - no</color>", PlayerID));
        }
        case AskEquip:
            return Grey(G::Loc(LocMID::MM_UI_DoYouWantToEquip_Part1, "Do you want to equip")) + " " + name +
                   MenuText(LocMID::MM_UI_DoYouWantToEquip_Part2,
                            "?\n<color=green>{A} - yes</color>, <color=red>{B} - no</color>", PlayerID);
        case AskDiscard:
            return Grey(G::Loc(LocMID::MM_UI_WannaDiscard_Part1, "Are you sure you want to discard")) + " " +
                   name +
                   MenuText(LocMID::MM_UI_WannaDiscard_Part2,
                            "?\n<color=green>{A} - yes</color>, <color=red>{B} - no</color>", PlayerID);
        case Ready: break;
    }
    return "<color=green>" + G::Loc(LocMID::MM_UI_Ready, "READY") + "</color>";
}
