/*
 * Gives the menus one way to read and change a record's four lists of slots, whatever the type of
 * their pieces. WithSlots picks the list by kind, and At and Set work on it. Counting and
 * searching go through At, so to them an empty slot and one out of range are the same.
 */
#include "menus/equipment_list.h"

#include "core/save/pers_data.h"
#include "items/armor_database.h"
#include "items/item_database.h"
#include "items/weapons_database.h"
#include "menus/menu_helpers.h"

namespace {

constexpr const char* ICON_FOLDER = "Icons/Items/";
constexpr const char* EMPTY_SLOT_ICON = "Icons/Items/itemDummyIco";

// `use` is compiled for each type of list and must return the same type for all of them, which is
// why At spells out Piece.
template <class Use>
auto WithSlots(PersData& record, EquipmentKind kind, Use use) {
    if (kind == EquipmentKind::Weapon) return use(record.GetWeapons());
    if (kind == EquipmentKind::Armor) return use(record.GetArmors());
    return use(kind == EquipmentKind::Item ? record.GetItems() : record.GetHealings());
}

}  // namespace

PieceSummary PieceSummary::Of(const AbstractFullDesc& piece) {
    using enum EquipmentKind;
    if (const auto* weapon = dynamic_cast<const WeaponFullDesc*>(&piece)) {
        return {Weapon, weapon->Name, weapon->Rating,
                ICON_FOLDER + WeaponsDatabase::GetSubtype(*weapon).IconPath};
    }
    if (const auto* armor = dynamic_cast<const ArmorFullDesc*>(&piece)) {
        return {Armor, armor->Name, armor->Rating, ICON_FOLDER + ArmorDatabase::GetSubtype(*armor).IconPath};
    }
    // What is neither a weapon nor an armour must be an item: the cast to a reference throws
    // std::bad_cast otherwise.
    const auto& item = dynamic_cast<const ItemFullDesc&>(piece);
    return {item.IsUsable() ? Healing : Item, item.Name, item.Rating,
            ICON_FOLDER + ItemDatabase::GetSubtype(item).IconPath};
}

std::string IconOf(const Piece& piece) {
    return piece ? PieceSummary::Of(*piece).icon : EMPTY_SLOT_ICON;
}

Piece EquipmentList::At(int slot) const {
    return WithSlots(record, kind, [slot](const auto& slots) -> Piece {
        return slot >= 0 && slot < std::ssize(slots) ? slots[slot] : nullptr;
    });
}

void EquipmentList::Set(int slot, const Piece& piece) const {
    WithSlots(record, kind, [&]<class Desc>(PersData::Slots<Desc>& slots) {
        // Unlike At, this throws on a slot out of range. A piece of the wrong type casts to null,
        // which empties the slot just as a null piece does.
        slots.at(slot) = std::dynamic_pointer_cast<Desc>(piece);
    });
}

int& EquipmentList::Chosen() const {
    if (kind == EquipmentKind::Weapon) return record.chosenWpn;
    if (kind == EquipmentKind::Armor) return record.chosenArmor;
    return kind == EquipmentKind::Item ? record.chosenItm : record.chosenHealing;
}

int EquipmentList::Count() const {
    return CountBefore(PersData::EQUIPMENT_SLOTS);
}

// With slots 0, 2 and 3 filled, CountBefore(3) is 2: the place of slot 3 among the filled ones,
// counted from 0.
int EquipmentList::CountBefore(int slot) const {
    int count = 0;
    for (int i = 0; i < slot; ++i) count += At(i) ? 1 : 0;
    return count;
}

int EquipmentList::NextFilled(int slot, int step) const {
    // Starts at 1 so that the slot itself comes last: with a step of 1 or -1 the final round ends
    // on it.
    for (int distance = 1; distance <= PersData::EQUIPMENT_SLOTS; ++distance) {
        const int other = Wrapped(slot + distance * step, PersData::EQUIPMENT_SLOTS);
        if (At(other)) return other;
    }
    return slot;
}
