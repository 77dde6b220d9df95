#pragma once

#include "engine/scene/component.h"
#include "menus/equipment_list.h"

class Font;
class Image;
class Text;
class UIItemDescription;
struct PlayerMenuKey;
struct ZubEvent;

/// The loadout picker, on which a player chooses what he carries. Each choice goes into his record at once;
/// rebuilding the character is up to whoever opened it.
class UIEquipmentSelect : public Component {
public:
    int PlayerID = 0;
    std::string DifficultyID;
    /// What the weapon has to pierce where the player is going.
    bool needArmor = false, needShields = false;

    static void Describe(TypeInfo<UIEquipmentSelect>& type);
    void OnStart() override;

    void Reset();
    /// Selects the next or the previous kind of equipment.
    void MoveRight(float d);
    /// Equips the next or the previous piece of that kind.
    void MoveUp(float d);
    /// With an unfit weapon the first confirmation only brings up a warning.
    void SetReady(bool rdy);
    bool IsReady() const { return bReady; }
    void SetAreyousure(bool stat);
    bool IsAreyousure() const { return areYouSure; }
    /// As the level's input interrupter. Accept and Back go to the level script as "UIEquipmentSelectEvent".
    void UserInput(const PlayerMenuKey& press);
    void OnBtnClick(const ZubEvent& evt);
    void UpdateEverything();

private:
    EquipmentList Row(int row) const;
    void SelectRow(int row);
    bool IsWeaponFit() const;
    void ShowTip();

    Ref<Image> iconWpn, iconArmor, iconItem, iconHeal;
    Ref<Image> arrowUp, arrowDown, itmSelectionFrame;
    /// Subtracted from the selected icon's position.
    Vec2 arrowUpOffset, arrowDownOffset;
    std::vector<Ref<Text>> counters;
    Ref<UIItemDescription> itemDescription;
    Ref<Text> ReadyTip;
    Color origColor, readyColor;
    Asset<Font> origFont, smallFont;

    int currentSelection = 0;
    bool bReady = false;
    bool areYouSure = false;
};
