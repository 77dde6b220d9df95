/*
 * Writes the description of a piece of equipment into a name and three text columns. UpdateFor
 * completes the colours, then picks a layout by the piece's dynamic type. Each layout starts with
 * ShowName, which clears the columns, as several layouts append to them. Labels and values are
 * separate texts that match by line count alone, so a line added to one needs its partner in the
 * other. The marks of CompareAndFillResult follow the weapon's lines in the same way.
 */
#include "menus/ui_item_description.h"

#include "core/g.h"
#include "core/save/persistence.h"
#include "engine/ui/text.h"
#include "items/armor_full_desc_cgm.h"
#include "items/item_database.h"
#include "items/perks_db.h"
#include "items/weapon_full_desc.h"
#include "menus/menu_helpers.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/in_challenges.h"
#include "text/loc_mid.h"

namespace {

constexpr Color EXQUISITE_COLOR{183 / 255.f, 53 / 255.f, 50 / 255.f, 1};
/// Below every real value, so that anything beats an empty slot.
constexpr float NO_WEAPON_VALUE = -10;
/// Damage is shown as it will be dealt on easy and on normal.
constexpr float SHOWN_DAMAGE_FACTORS[] = {2, 1.5f};

/// Follows the labels of MM_UI_WeaponDescPart1 and 2, gaps included.
constexpr std::optional<WeaponAttribute> WEAPON_LINES[] = {WeaponAttribute::BaseDmg,
                                                           WeaponAttribute::DmgToArmor,
                                                           WeaponAttribute::DmgToShields,
                                                           WeaponAttribute::CritChance,
                                                           std::nullopt,
                                                           WeaponAttribute::Reach,
                                                           WeaponAttribute::AttackSpeed,
                                                           std::nullopt,
                                                           WeaponAttribute::SuperstrikeDmg,
                                                           WeaponAttribute::FinisherDmg,
                                                           WeaponAttribute::JumpDmg};

// `shown` can be a recalculated number, carry a unit or be a Roman numeral, so the test for
// leaving a line out needs the plain number beside it.
struct ArmorLine {
    std::string label;
    /// The line is left out unless this is above 0.
    int stored;
    std::string shown;
    int rating;
};

float StoredValue(const WeaponFullDesc& weapon, WeaponAttribute attr) {
    // Reach is kept apart from the rolled attributes. CompareAndFillResult reads from here too and
    // so compares values without the difficulty factor, which would be the same for both weapons.
    if (attr == WeaponAttribute::Reach) return weapon.UnrollableParams->Get(attr);
    return static_cast<float>(weapon.RollableParams->Get(attr));
}

std::string ShownValue(const WeaponFullDesc& weapon, WeaponAttribute attr) {
    using enum WeaponAttribute;
    float value = StoredValue(weapon, attr);
    const int difficulty = ToInt(Persistence::GetDifficulty());
    // A stored damage of 12 reads 24 on the first difficulty and 18 on the second. Beyond the
    // table it is shown as stored, and the range check keeps the index inside.
    if (attr == BaseDmg && difficulty >= 0 && difficulty < std::ssize(SHOWN_DAMAGE_FACTORS)) {
        value *= SHOWN_DAMAGE_FACTORS[difficulty];
    }
    const bool percent = attr == DmgToArmor || attr == DmgToShields || attr == CritChance;
    return fmt::format("{}{}", RoundToInt(value), percent ? "%" : "");
}

// Picks the wording for the superstrike line; the value beside it is SuperstrikeDmg for every
// skin.
std::string SuperstrikeLabel(WeaponSkin skin) {
    using enum WeaponSkin;
    if (skin == Shortbow || skin == Longbow || skin == Bladebow) {
        return G::Loc(LocMID::MM_UI_WeaponDescArrowDmg, "arrow dmg");
    }
    if (skin == Staff || skin == Wand || skin == Book)
        return G::Loc(LocMID::MM_UI_WeaponDescMagicDmg, "magic dmg");
    return G::Loc(LocMID::MM_UI_WeaponDescSpecialDmg, "special dmg");
}

template <class Perk>
std::string PerksText(const std::vector<Perk>& perks) {
    // Names get a line each, while the descriptions run on as one paragraph below them. Without
    // perks just the empty colour tags remain.
    std::string names, descriptions;
    for (const Perk perk : perks) {
        const PerkData& texts = PerksDB::Get(perk);
        names += G::Loc(texts.NameMID, texts.Name) + "\n";
        descriptions += G::Loc(texts.DescMID, texts.Desc) + "  ";
    }
    return names + "<color=#ccccccff>" + descriptions + "</color>";
}

std::string RomanNumeral(int number) {
    constexpr const char* UNITS[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    constexpr int FIRST_IN_DIGITS = 40;
    if (number < 1 || number >= FIRST_IN_DIGITS) return std::to_string(number);
    // 27 gives two X and then VII. 40 would need XL, which this cannot form, so numbers from there
    // on, like those below 1, are written in digits.
    return std::string(number / 10, 'X') + UNITS[number % 10];
}

// Chooses among three layouts. Outside challenges the rolled attributes are shown as stored. In
// challenges, armour of the ArmorFullDescCGM type shows its own points, and other armour shows its
// rolled attributes recalculated under similar labels. Vitality and shield are rolled attributes
// in all three.
std::vector<ArmorLine> ArmorLines(const ArmorFullDesc& armor) {
    using enum ArmorAttribute;
    const auto rolled = [&](ArmorAttribute attr, const std::string& label, const char* unit = "") {
        // The raw value is kept beside the recalculated one, so in a challenge too it is the raw
        // one that decides whether the line appears.
        const int stored = armor.RollableParams->Get(attr);
        const int shown = InChallenges() ? CGM::RecalcOldValue(attr, stored) : stored;
        return ArmorLine{label, stored, std::to_string(shown) + unit, armor.RollableParams->GetRating(attr)};
    };
    const ArmorLine vitality = rolled(Vitality, G::Loc(LocMID::MM_UI_ArmorDesc_Vitality, "Vitality"));
    const ArmorLine shield = rolled(MagicLife, G::Loc(LocMID::MM_UI_ArmorDesc_Shield, "Shield"));
    if (!InChallenges()) {
        return {vitality,
                rolled(ChanceToBlock, G::Loc(LocMID::MM_UI_ArmorDesc_ChanceToBlock, "Chance to block"), "%"),
                rolled(ArrowProtection, G::Loc(LocMID::MM_UI_ArmorDesc_ArrowProt, "Arrow Prot")),
                rolled(MagicProtection, G::Loc(LocMID::MM_UI_ArmorDesc_MagicProt, "Magic Prot")), shield};
    }

    const std::string armorLabel = G::Loc(LocMID::MM_UI_ArmorDesc_Armor, "Armor");
    const std::string arrowLabel = G::Loc(LocMID::MM_UI_ArmorDesc_ArrowDef, "Arrow Def");
    const std::string magicLabel = G::Loc(LocMID::MM_UI_ArmorDesc_MagicDef, "Magic Def");
    const auto* scaled = dynamic_cast<const ArmorFullDescCGM*>(&armor);
    if (!scaled) {
        return {vitality, rolled(ChanceToBlock, armorLabel), rolled(ArrowProtection, arrowLabel),
                rolled(MagicProtection, magicLabel), shield};
    }

    // These points are not recalculated. The class alone is written in Roman numerals, so a 3
    // reads III.
    const auto points = [&](ArmorAttributeCGM attr, const std::string& label) {
        const int value = scaled->GetCGMParam(attr);
        const std::string shown =
            attr == ArmorAttributeCGM::ArmorClass ? RomanNumeral(value) : std::to_string(value);
        return ArmorLine{label, value, shown, scaled->GetCGMRating(attr)};
    };
    return {points(ArmorAttributeCGM::ArmorClass, G::Loc(LocMID::MM_UI_ArmorDesc_ArmorClass, "Armor class")),
            points(ArmorAttributeCGM::Armor, armorLabel),
            vitality,
            points(ArmorAttributeCGM::ArrowArmor, arrowLabel),
            points(ArmorAttributeCGM::MagicArmor, magicLabel),
            shield};
}

const char* ComparisonMark(float value, float other) {
    // Compared exactly, without a tolerance, as both values come unrounded from stored parameters.
    if (value == other) return "<color=white>=</color>";
    return value > other ? "<color=green>+</color>" : "<color=red>-</color>";
}

}  // namespace

void UIItemDescription::Describe(TypeInfo<UIItemDescription>& type) {
    type.Fields(MEMBER(colors), MEMBER(ItmName), MEMBER(ItmAttr), MEMBER(ItmStats), MEMBER(ItmSpecial));
}
REGISTER_COMPONENT(UIItemDescription);

void UIItemDescription::UpdateColors() {
    // If content gives MAX_RARITY colours, this adds the one for the rating MAX_RARITY itself. The
    // list is then long enough, so repeated calls add nothing.
    if (std::ssize(colors) <= MAX_RARITY) colors.push_back(EXQUISITE_COLOR);
}

Color UIItemDescription::GetColorForRating(int rating) {
    // Being static, this borrows the colours of whichever panel is found. That one may be inactive
    // and not yet filled, so its list is completed first. Without a panel, or for a rating outside
    // the list, the answer is white.
    const Ref<UIItemDescription> panel = World::FindComponent<UIItemDescription>(Search::IncludeInactive);
    if (!panel) return Colors::White;
    panel->UpdateColors();
    return rating >= 0 && rating < std::ssize(panel->colors) ? panel->colors[rating] : Colors::White;
}

void UIItemDescription::UpdateFor(const Piece& piece) {
    // A panel may be filled before it has ever been shown.
    UpdateColors();
    // A null piece fails all three casts, since dynamic_cast of a null pointer gives null, and so
    // ends in UpdateEmpty.
    if (const auto* weapon = dynamic_cast<const WeaponFullDesc*>(piece.get())) return ShowWeapon(*weapon);
    if (const auto* armor = dynamic_cast<const ArmorFullDesc*>(piece.get())) return ShowArmor(*armor);
    if (const auto* item = dynamic_cast<const ItemFullDesc*>(piece.get())) return ShowItem(*item);
    UpdateEmpty();
}

void UIItemDescription::UpdateEmpty() {
    ShowName("(" + G::Loc(LocMID::MM_UI_Empty, "empty") + ")", 0);
}

/// Starts the panel afresh.
void UIItemDescription::ShowName(const std::string& name, int rating) {
    ItmName->text = name;
    // at() throws for a rating without a colour, so UpdateColors has to have run before; UpdateFor
    // sees to that.
    ItmName->color = colors.at(rating);
    for (const Ref<Text>& column : {ItmAttr, ItmStats, ItmSpecial}) column->text.clear();
}

std::string UIItemDescription::ValueLine(const std::string& value, int rating) const {
    return Colored(value, colors.at(rating)) + "\n";
}

void UIItemDescription::ShowWeapon(const WeaponFullDesc& weapon) {
    ShowName(weapon.Name, weapon.Rating);
    // The labels arrive as two blocks of text around the superstrike label. A text with one line
    // break fewer would set the values below it beside the wrong labels.
    ItmAttr->text = G::Loc(LocMID::MM_UI_WeaponDescPart1,
                           "DMG :\nARMOR PIERCING:\nBARRIER PIERCING:\ncrit:\n\nrange:\natk speed:\n\n") +
                    SuperstrikeLabel(weapon.Skin) +
                    G::Loc(LocMID::MM_UI_WeaponDescPart2, ":\nfinisher dmg:\njump dmg:\n");
    for (const std::optional<WeaponAttribute>& attr : WEAPON_LINES) {
        if (!attr) {
            ItmStats->text += "\n";
        } else if (attr == WeaponAttribute::Reach) {
            // Reach has no rating colour, and {:g} drops trailing zeros, so 2.50 reads 2.5.
            ItmStats->text += fmt::format("{:g}\n", StoredValue(weapon, *attr));
        } else {
            ItmStats->text += ValueLine(ShownValue(weapon, *attr), weapon.RollableParams->GetRating(*attr));
        }
    }
    ItmSpecial->text = PerksText(weapon.Perks);
}

void UIItemDescription::ShowArmor(const ArmorFullDesc& armor) {
    ShowName(armor.Name, armor.Rating);
    for (const ArmorLine& line : ArmorLines(armor)) {
        // Label and value are skipped together, which keeps the two columns level.
        if (line.stored <= 0) continue;
        ItmAttr->text += line.label + "\n";
        ItmStats->text += ValueLine(line.shown, line.rating);
    }
    ItmSpecial->text = PerksText(armor.Perks);
}

void UIItemDescription::ShowItem(const ItemFullDesc& item) {
    ShowName(item.Name, item.Rating);
    const PerkData& perk = PerksDB::Get(item.Perk);
    const ItemSubtype& row = ItemDatabase::GetSubtype(item);
    const int value = InChallenges() ? CGM::RecalcOldValue(item.Perk, item.PerkValue) : item.PerkValue;
    // The item's single value stands beside the perk's name, in the first line; the description
    // follows after a gap.
    ItmAttr->text = G::Loc(perk.NameMID, perk.Name) + "\n\n" + G::Loc(perk.DescMID, perk.Desc);
    ItmStats->text = ValueLine(std::to_string(value), item.Rating);
    ItmSpecial->text = G::Loc(row.DescriptionMID, row.Description);
}

// Marks how the first weapon stands against the second, with a line for each of WEAPON_LINES, gaps
// included. If the first piece is no weapon the text is empty. If just the second is none, it
// counts as -10 throughout, so even a value of 0 earns a plus.
std::string UIItemDescription::CompareAndFillResult(const Piece& dsc1, const Piece& dsc2) {
    const auto* weapon = dynamic_cast<const WeaponFullDesc*>(dsc1.get());
    const auto* other = dynamic_cast<const WeaponFullDesc*>(dsc2.get());
    std::string marks;
    if (!weapon) return marks;
    for (const std::optional<WeaponAttribute>& attr : WEAPON_LINES) {
        if (attr) {
            marks += ComparisonMark(StoredValue(*weapon, *attr),
                                    other ? StoredValue(*other, *attr) : NO_WEAPON_VALUE);
        }
        marks += "\n";
    }
    return marks;
}
