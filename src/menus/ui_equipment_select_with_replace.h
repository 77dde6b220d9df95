#pragma once

#include "engine/scene/component.h"
#include "menus/equipment_list.h"

class Font;
class Image;
class Text;
class UIItemDescription;
enum class MenuKey;

/// The dialog in which a player finds a place for a new piece of equipment, or sells it.
class UIEquipmentSelectWithReplace : public Component {
public:
    enum class Status { ChooseSlot, AskReplace, AskEquip, AskDiscard, Ready };

    int PlayerID = 0;
    /// Without it the equipped slot never changes.
    bool AskToEquip = true;
    Status status = Status::ChooseSlot;

    static void Describe(TypeInfo<UIEquipmentSelectWithReplace>& type);

    void SetNewObject(Piece itmDesc, bool allowDiscard);
    /// Before opening: the new piece supersedes the one in this slot, which goes once the new one is kept.
    void ScheduleDeletedItem(int dex) { scheduledDeletedItem = dex; }
    void UserInput(MenuKey key);
    void MoveRight(float d);
    void DirectSelect(int sel);
    void UpdateEverything();
    bool IsReady() const { return status == Status::Ready; }
    bool AllowsDiscard() const { return discardAllowed; }
    const Piece& NewObject() const { return newObject; }

private:
    static constexpr int NO_SLOT = -1;

    EquipmentList List() const;
    /// Null for the scheduled slot, which counts as empty.
    Piece ShownIn(int slot) const;
    void Accept();
    void Back();
    void Place();
    void Equip();
    void GotoStatus(Status newStatus);
    std::string StatusLine() const;

    Ref<Image> newIcon;
    std::vector<Ref<Image>> icons;
    Ref<Image> itmSelectionFrame, equippedDot;
    Ref<Text> itmComparison;
    Ref<UIItemDescription> itemDescriptionNew, itemDescriptionOld;
    Ref<Text> statusText, discardText, costText, currentMoneyText, selectSlotText;
    Ref<Image> yesBtn, noBtn;
    Asset<Font> BigStatusFont, SmallStatusFont;
    /// The panel's width beside the other player's, and alone in the middle.
    float sharedWidth = 0, soloWidth = 0;

    Piece newObject;
    int currentSelection = 0;
    bool discardAllowed = true;
    int scheduledDeletedItem = NO_SLOT;
};
