#pragma once

#include "engine/scene/component.h"
#include "items/equipment_types.h"
#include "menus/equipment_list.h"

class Text;

/// The panel that describes a piece of equipment, in the colours of its ratings.
class UIItemDescription : public Component {
public:
    /// By rating. Content gives the first three.
    std::vector<Color> colors;
    Ref<Text> ItmName;
    /// The labels, and their values line for line.
    Ref<Text> ItmAttr, ItmStats;
    Ref<Text> ItmSpecial;

    static void Describe(TypeInfo<UIItemDescription>& type);
    void OnCreate() override { UpdateColors(); }

    void UpdateFor(const Piece& piece);
    void UpdateEmpty();
    /// White for a rating that does not exist.
    static Color GetColorForRating(int rating);
    /// A column of marks to stand beside the values of the weapon `dsc1`; empty for other pieces.
    static std::string CompareAndFillResult(const Piece& dsc1, const Piece& dsc2);

private:
    void UpdateColors();
    void ShowName(const std::string& name, int rating);
    void ShowWeapon(const WeaponFullDesc& weapon);
    void ShowArmor(const ArmorFullDesc& armor);
    void ShowItem(const ItemFullDesc& item);
    std::string ValueLine(const std::string& value, int rating) const;
};
