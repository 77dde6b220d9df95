#pragma once

#include <memory>
#include <string>

struct AbstractFullDesc;
struct PersData;

/// In the order in which the menus show them.
enum class EquipmentKind { Weapon, Armor, Item, Healing };
constexpr int EQUIPMENT_KINDS = 4;

/// A weapon, an armour or an item; null for an empty slot.
using Piece = std::shared_ptr<AbstractFullDesc>;

/// What the menus show of any piece.
struct PieceSummary {
    EquipmentKind kind;
    std::string name;
    int rating;
    std::string icon;

    static PieceSummary Of(const AbstractFullDesc& piece);
};

/// The path of the piece's icon, or of the one for an empty slot.
std::string IconOf(const Piece& piece);

/// One of a record's four lists of slots, whatever its kind. Not to be kept.
class EquipmentList {
public:
    EquipmentList(PersData& record, EquipmentKind kind) : record(record), kind(kind) {}

    /// Null also for a slot that the list does not have.
    Piece At(int slot) const;
    void Set(int slot, const Piece& piece) const;
    /// The record's own index of the equipped slot.
    int& Chosen() const;
    Piece Equipped() const { return At(Chosen()); }
    int Count() const;
    int CountBefore(int slot) const;
    /// The nearest slot in that direction which holds a piece, round the end of the list; else `slot` itself.
    int NextFilled(int slot, int step) const;

private:
    PersData& record;
    EquipmentKind kind;
};
