/*
 * Rolls random armours, checks them and names them. Roll settles rarity and row first, because the
 * perk chance, the attribute ranges and the name all depend on them. RollParams then deals
 * attribute values through an AttributeRoll and tops up vitality and the row's mandatory
 * attributes. The name comes last, as it reads the finished rolls.
 */
#include "items/armor_full_desc.h"

#include "core/g.h"
#include "items/armor_database.h"
#include "items/armor_full_desc_cgm.h"
#include "items/roll_helpers.h"
#include "text/loc_mid.h"

namespace {

/// By `ArmorAttribute`.
const std::array<LocString, NUM_ARMOR_ATTRIBUTES> SUFFIXES = {{
    {LocMID::MM_UI_AD_Life, "of Life"},
    {LocMID::MM_UI_AD_Block, "of Block"},
    {LocMID::MM_UI_AD_Dodge, "of Dodge"},
    {LocMID::MM_UI_AD_Fluency, "of Fluency"},
    {LocMID::MM_UI_AD_Arcane, "of Arcane"},
}};

/// In percent, by rarity.
constexpr std::array<int, MAX_RARITY + 1> PERK_CHANCES = {10, 20, 30, 30};

constexpr int TIER_OF_ONE_VITALITY = 15;
constexpr int TIER_OF_EXTRA_VITALITY = 25;

/// Deals values to the attributes of one armour, each attribute once.
class AttributeRoll {
public:
    // The middle value decides whether an attribute can be dealt, and a higher third value whether
    // it can take the upper bracket. For the Leather Belt, {0, 1, 0} is open but not upgradable,
    // {3, 8, 15} and {30, 40, 50} are both, and the empty ranges are neither.
    explicit AttributeRoll(const ArmorSubtype& row) : ranges(row.RollableParamsSetup.Roll) {
        for (int i = 0; i < std::ssize(ranges); ++i) {
            if (ranges[i].Values[1] > 0) open.push_back(i);
            if (ranges[i].Values[1] < ranges[i].Values[2]) upgradable.push_back(i);
        }
    }

    // Deal may hand out two different attributes and may pick from `upgradable`, so neither list
    // may run short.
    bool IsPossible() const { return open.size() >= 2 && !upgradable.empty(); }

    // Good for one call, since dealing uses up `open`. Rarity 0 gives one attribute, in the upper
    // bracket if it can be and isn't first in the list. Rarity 1 gives two in the lower bracket.
    // Higher ones give either three lower, or one upper and one lower.
    ArmorRollableParams Deal(int rarity) {
        if (rarity == 0) {
            const int index = BiasedIndex();
            Give(open[index], index > 0 && Contains(upgradable, open[index]) ? 1 : 0);
        } else if (rarity == 1) {
            GivePlain(2);
        } else if (Random::Range(0, 2) == 1 && open.size() >= 3) {
            GivePlain(3);
        } else {
            // The upper pick has to come first: Give removes it from `open` but not from
            // `upgradable`, so in the other order both picks could hit the same attribute.
            Give(Random::Pick(upgradable), 1);
            Give(Random::Pick(open), 0);
        }
        return params;
    }

private:
    /// The first attribute, vitality, comes up three times as often as any other.
    int BiasedIndex() const { return std::max(0, Random::Range(-2, static_cast<int>(open.size()))); }

    void GivePlain(int count) {
        Give(open[BiasedIndex()], 0);
        for (int given = 1; given < count; ++given) Give(Random::Pick(open), 0);
    }

    // The bracket is kept as the attribute's rating, which GenName reads to choose a suffix.
    void Give(int attribute, int bracket) {
        params.Params[attribute] = ranges[attribute].Sample(bracket);
        params.Rating[attribute] = bracket;
        std::erase(open, attribute);
    }

    decltype(ArmorRollableParamsSetup::Roll) ranges;
    std::vector<int> open;
    std::vector<int> upgradable;
    ArmorRollableParams params;
};

ArmorRollableParams RollParams(int rarity, int tier, const ArmorSubtype& row) {
    AttributeRoll roll(row);
    // A row that can't be dealt gets empty parameters, without the additions below.
    if (!roll.IsPossible()) {
        Log::Error("Something wrong with params in Armor generator! check this");
        return {};
    }
    ArmorRollableParams params = roll.Deal(rarity);

    const int vitality = params.Get(ArmorAttribute::Vitality);
    // From tier 25 a vitality of 0 becomes 1 and 1 becomes 2, while 2 or more stays. From tier 15
    // to 24 only 0 is raised, to 1.
    if (tier >= TIER_OF_EXTRA_VITALITY && vitality < 2)
        params.Set(ArmorAttribute::Vitality, vitality + 1);
    else if (tier >= TIER_OF_ONE_VITALITY)
        params.Set(ArmorAttribute::Vitality, std::max(vitality, 1));

    for (const ArmorAttribute attribute : row.MandatoryAttributes) {
        // Fills gaps only, so a dealt value survives. A Verera Armor dealt no chance to block gets
        // 20.
        if (params.Get(attribute) == 0)
            params.Set(attribute, row.RollableParamsSetup.Roll.at(ToInt(attribute)).Values[0]);
    }
    return params;
}

// `index` is the position in the family, which becomes the armour's Subtype.
std::vector<PairSkinSubtypeArmor> RowsAt(int tier) {
    std::vector<PairSkinSubtypeArmor> rows;
    for (const auto& [skin, family] : ArmorDatabase::All) {
        for (int index = 0; index < std::ssize(family); ++index) {
            if (family[index].DropsAt(tier)) rows.push_back({skin, index});
        }
    }
    return rows;
}

}  // namespace

bool ArmorFullDesc::IsValid() const {
    // The null test on RollableParams must stay ahead of the dereference.
    return ArmorDatabase::HasRow({Skin, Subtype}) && IsUpTo(Rating, MAX_RARITY) &&
           std::ranges::all_of(Perks, [](ArmorPerk perk) { return IsUpTo(perk, ArmorPerk::Empowered); }) &&
           RollableParams && AreSoundRolls(*RollableParams, NUM_ARMOR_ATTRIBUTES);
}

bool ArmorFullDesc::HasPerk(ArmorPerk perk) const {
    return Contains(Perks, perk);
}

std::shared_ptr<ArmorFullDesc> ArmorFullDesc::Roll(
    CharClass charClass, const std::vector<ArmorRollAttribute>&, int rollTier, int minRarity, int maxRarity,
    const std::vector<PairSkinSubtypeArmor>& specificSubtypes) {
    // This path gets the tier as it came, before LimitRollTier.
    if (RollsByLevel())
        return ArmorFullDescCGM::RollCGM(charClass, rollTier, minRarity, maxRarity, specificSubtypes);

    const int tier = LimitRollTier(rollTier);
    auto armor = std::make_shared<ArmorFullDesc>();
    armor->RollRarityAndRow(minRarity, maxRarity, specificSubtypes, RowsNearTier("armour", tier, RowsAt));
    const ArmorSubtype& row = ArmorDatabase::GetSubtype(*armor);

    // Indexing by rating relies on the clamp in RollRarityAndRow. At rating 1 the chance is 20
    // percent.
    const bool perkDue = RollPercent(PERK_CHANCES.at(armor->Rating));
    armor->RollableParams = std::make_shared<ArmorRollableParams>(RollParams(armor->Rating, tier, row));
    armor->Perks = row.MandatoryPerks;
    // A mandatory perk leaves no room for a rolled one, so Branch armour ends up with Absorbent
    // alone.
    if (perkDue && armor->Perks.empty()) armor->Perks = {RandomPerk()};

    armor->Name = armor->GenName();
    Log::Debug("Created armor {}", armor->DescribeForLog());
    return armor;
}

// `wanted` is a copy because unknown rows are erased from it. If none remain, the choice falls
// back to `usual`.
void ArmorFullDesc::RollRarityAndRow(int minRarity, int maxRarity, std::vector<PairSkinSubtypeArmor> wanted,
                                     const std::vector<PairSkinSubtypeArmor>& usual) {
    Rating = std::clamp(G::RollRating(minRarity, maxRarity), 0, MAX_RARITY);
    if (std::erase_if(wanted, std::not_fn(ArmorDatabase::HasRow)) > 0)
        Log::Warning("An armour that was asked for is not in the catalogue");
    const PairSkinSubtypeArmor picked = Random::Pick(wanted.empty() ? usual : wanted);
    Skin = picked.skin;
    Subtype = picked.subtype;
}

ArmorPerk ArmorFullDesc::RandomPerk() {
    using enum ArmorPerk;
    // A perk has to be listed here to be rolled.
    return Random::Pick(std::array{Absorbent, Empowered, Juggernaut, Smooth, Steelback});
}

std::string ArmorFullDesc::GenName() const {
    // A missing prefix or suffix leaves its blank behind.
    const std::string name =
        (Rating > 0 ? "" : " ") + NameWithRarity(ArmorDatabase::GetSubtype(*this), Rating) + " ";
    for (size_t i = 0; i < SUFFIXES.size(); ++i) {
        // The first match in attribute order wins: with block and magic life both in the upper
        // bracket, the name ends in "of Block".
        if (RollableParams->Params[i] > 0 && RollableParams->Rating[i] > 0)
            return name + G::Loc(SUFFIXES[i].l, SUFFIXES[i].s);
    }
    return name;
}

// Needs RollableParams to be set, and lists attributes at zero as well.
std::string ArmorFullDesc::DescribeForLog() const {
    std::string text = fmt::format("{}, rating {}\n", Name, Rating);
    for (size_t i = 0; i < RollableParams->Params.size(); ++i) {
        text += fmt::format("{} ({}) {}\n", EnumName(static_cast<ArmorAttribute>(i)),
                            RollableParams->Rating[i], RollableParams->Params[i]);
    }
    return text;
}
