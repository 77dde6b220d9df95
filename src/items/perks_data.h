#pragma once

#include <array>
#include <string>
#include <vector>

#include "items/char_class.h"
#include "items/perks.h"

enum class LocMID : int;

/// One perk of the skill tree.
struct PerkDesc {
    Perks perk;
    /// The row, from 0 at the root to 3.
    int level;
    /// The column, 0 to 2.
    int tree;
    /// All of these must be owned first.
    std::vector<Perks> requirements;
    /// The text id of the name.
    LocMID locmid;
    std::string name;
    std::string desc;

    /// In skill points.
    int Cost() const { return 1 << level; }
    LocMID DescriptionID() const;
    std::string IconPath() const;
};

/// The skill trees of the four heroes.
class PerksData {
public:
    /// By `Perks`.
    static const std::array<PerkDesc, NUM_PERKS> data;

    static const PerkDesc& GetDesc(Perks perk);
    /// In the order of their ids; none for a class without a tree.
    static std::vector<Perks> OfClass(CharClass charClass);
};
