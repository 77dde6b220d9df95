/*
 * Rolls a random weapon for a class. Roll settles the rarity first, then the catalogue row, then
 * the stats, and last the perks and the name, and this order matters: rarity chooses the brackets,
 * the row supplies the ranges they are sampled from, and the stat roll also decides whether a
 * random perk is due. RollsByLevel switches between two sets of rules at several of these steps;
 * when it holds, CGMProcess replaces most of the sampled numbers but works from the ratings that
 * the stat roll left behind.
 */
#include <cmath>

#include "core/g.h"
#include "core/misc_utis.h"
#include "core/rules/mode_rules.h"
#include "engine/base/math.h"
#include "items/roll_helpers.h"
#include "items/weapons_database.h"

namespace {

using enum WeaponAttribute;
using enum WeaponPerk;

using Unlocked = std::vector<WeaponRollAttribute>;

/// The brackets that a rarity deals out among the eight stats, and its chance of a random perk in percent.
struct RarityRule {
    // Needs one entry for each rolled stat, because RollStats indexes it by stat after shuffling.
    // The order written here therefore has no meaning.
    std::vector<int> brackets;
    // Read only in the story; when weapons roll by level, the highest rarity alone makes a perk
    // due.
    int perkChance;
};

// Indexed by rarity. A row with a perk chance above zero must hold a top bracket, since RollStats
// takes one down without checking that it found any.
const std::array<RarityRule, MAX_RARITY + 1> RARITY_RULES = {{
    {{0, 0, 0, 0, 0, 2, 1, 1}, 10},
    {{2, 2, 1, 1, 1, 0, 0, 0}, 20},
    {{2, 2, 2, 1, 1, 1, 0, 0}, 40},
    {{2, 2, 2, 2, 1, 1, 1, 1}, 0},
}};

/// Damage × piercing percent never falls below this, so that a hit always takes two points off a defence.
constexpr int MIN_PIERCING_PRODUCT = 200;

/// The rows of premade weapons hold token ranges, with which a hero could hardly swing.
constexpr int MIN_USABLE_ATTACK_SPEED = 60;
constexpr RollAttr ORDINARY_ATTACK_SPEED{80, 85, 90, 95};

std::vector<WeaponSkin> FamiliesOf(CharClass charClass) {
    using enum WeaponSkin;
    switch (charClass) {
        case CharClass::Rogue: return {Boomerang, Saber, Knife};
        case CharClass::Mage: return {Staff, Wand, Book};
        case CharClass::Archer: return {Longbow, Shortbow, Bladebow};
        default: return {Sword, Axe, Mace};
    }
}

// When weapons roll by level, neither the tier nor the unlocked attributes matter, only that the
// row has a class.
bool CanDrop(const WeaponSubtype& row, int tier, const Unlocked& unlocked) {
    if (RollsByLevel()) return row.cgmClass != CGMWeaponClass::None;
    return row.DropsAt(tier) && std::ranges::all_of(row.RequiredRollAttributes,
                                                    [&](auto needed) { return Contains(unlocked, needed); });
}

std::vector<PairSkinSubtype> RowsAt(int tier, CharClass charClass, const Unlocked& unlocked) {
    std::vector<PairSkinSubtype> rows;
    for (const WeaponSkin skin : FamiliesOf(charClass)) {
        const std::vector<WeaponSubtype>& family = WeaponsDatabase::All().at(skin);
        // The index becomes the weapon's Subtype, so it has to be the position in the whole
        // family, not among the rows that can drop.
        for (int index = 0; index < std::ssize(family); ++index) {
            if (CanDrop(family[index], tier, unlocked)) rows.push_back({skin, index});
        }
    }
    return rows;
}

PairSkinSubtype PickRow(CharClass charClass, const Unlocked& unlocked, int tier,
                        std::vector<PairSkinSubtype> wanted) {
    if (!wanted.empty()) {
        // Dropping unknown rows here keeps GetSubtype from throwing later. If only some of the
        // wanted rows suit the class, the pick is made among those; if none do, the tier decides
        // as if nothing had been asked for.
        std::erase_if(wanted, [&](PairSkinSubtype row) {
            return !WeaponsDatabase::HasRow(row) || !WeaponsDatabase::ClassWeaponMatch(charClass, row.skin);
        });
        if (!wanted.empty()) return Random::Pick(wanted);
        Log::Warning("None of the weapons asked for suits class {}; rolling by tier", ToInt(charClass));
    }
    return Random::Pick(
        RowsNearTier("weapon", tier, [&](int at) { return RowsAt(at, charClass, unlocked); }));
}

bool IsUnlocked(WeaponAttribute stat, const Unlocked& unlocked) {
    if (stat == DmgToShields) return Contains(unlocked, WeaponRollAttribute::Shields);
    if (stat == DmgToArmor) return Contains(unlocked, WeaponRollAttribute::Armor);
    return true;
}

void RaiseWeakPiercing(WeaponRollableParams& stats, const Unlocked& unlocked) {
    const int damage = stats.Get(BaseDmg);
    // Division rounded up, which needs damage above zero. Damage 8 gives 207 / 8 = 25 percent, and
    // 8 × 25 is exactly 200; damage 30 gives 229 / 30 = 7, and 30 × 7 is 210.
    const int least = (MIN_PIERCING_PRODUCT + damage - 1) / damage;
    for (const WeaponAttribute piercing : {DmgToArmor, DmgToShields}) {
        if (!IsUnlocked(piercing, unlocked) || stats.Get(piercing) >= least) continue;
        Log::Debug("Boosted from {} to {}", stats.Get(piercing), least);
        stats.Set(piercing, least);
    }
}

struct StatRoll {
    WeaponRollableParams stats;
    // Only a claim: Roll still asks TakesRandomPerk, and a family that takes none gets its
    // FamilyPerks instead.
    bool perkDue = false;
};

StatRoll RollStats(int rarity, const WeaponRollableParamsSetup& setup, const Unlocked& unlocked) {
    const RarityRule& rule = RARITY_RULES.at(rarity);
    std::vector<int> brackets = rule.brackets;
    // Shuffles a copy, so the shared rule keeps its order; this is what decides which stat gets
    // which bracket.
    MiscUtis::Shuffle(brackets);

    StatRoll roll;
    roll.perkDue = RollsByLevel() ? rarity == MAX_RARITY : RollPercent(rule.perkChance);
    // In the story a perk costs one top bracket.
    if (roll.perkDue && !RollsByLevel()) --*std::ranges::find(brackets, TOP_BRACKET);

    for (int i = 0; i < NUM_ROLLED_WEAPON_ATTRIBUTES; ++i) {
        // A locked piercing keeps its default value and rating, and the bracket dealt to it is
        // lost rather than passed to another stat.
        if (!IsUnlocked(WeaponRollableParams::AttributeAt(i), unlocked)) continue;
        roll.stats.Params[i] = setup.Roll[i].Sample(brackets[i]);
        roll.stats.Rating[i] = brackets[i];
    }
    // Has to follow the loop, because the least piercing depends on the damage just rolled.
    RaiseWeakPiercing(roll.stats, unlocked);
    return roll;
}

bool TakesRandomPerk(WeaponSkin skin) {
    return skin != WeaponSkin::Book && skin != WeaponSkin::Shortbow && skin != WeaponSkin::Longbow;
}

WeaponPerk RandomPerk(CharClass charClass, WeaponSkin skin) {
    // The random perk replaces the family's own, so a knife gets this separate chance to keep
    // Backstab, which the pool below lacks.
    if (skin == WeaponSkin::Knife && Random::Range(0, 2) == 0) return Backstab;
    std::vector<WeaponPerk> pool = {Electro, Fire, Poison, Adrenaline};
    if (charClass == CharClass::Warrior || charClass == CharClass::Rogue) pool.push_back(Masterful);
    return Random::Pick(pool);
}

std::vector<WeaponPerk> BookSpellsAt(int tier) {
    if (RollsByLevel()) {
        return {BookSpell_Blaze,   BookSpell_Firefly,  BookSpell_MagicTrap, BookSpell_PoisonSpear,
                BookSpell_SoulOrb, BookSpell_Firefly2, BookSpell_Leech,     BookSpell_WrathOfNature};
    }
    // The bounds are exclusive: tier 14 still has two spells and tier 15 has three. From tier 20
    // on, Blaze and Firefly no longer come up.
    if (tier < 15) return {BookSpell_Blaze, BookSpell_Firefly};
    if (tier < 20) return {BookSpell_Blaze, BookSpell_Firefly, BookSpell_MagicTrap};
    if (tier < 25) return {BookSpell_MagicTrap, BookSpell_PoisonSpear, BookSpell_SoulOrb, BookSpell_Firefly2};
    return {BookSpell_MagicTrap, BookSpell_PoisonSpear, BookSpell_SoulOrb,
            BookSpell_Firefly2,  BookSpell_Leech,       BookSpell_WrathOfNature};
}

/// What a weapon of the family carries when it got no random perk.
std::vector<WeaponPerk> FamilyPerks(WeaponSkin skin, int tier) {
    switch (skin) {
        case WeaponSkin::Book: return {Random::Pick(BookSpellsAt(tier))};
        case WeaponSkin::Wand: return {SoulSiphon};
        case WeaponSkin::Knife: return {Backstab};
        case WeaponSkin::Saber: return {Graceful};
        default: return {};
    }
}

void Trace(const WeaponFullDesc& weapon) {
    std::string text = fmt::format("Created wpn {}, rating {}\n", weapon.Name, weapon.Rating);
    for (int i = 0; i < NUM_ROLLED_WEAPON_ATTRIBUTES; ++i) {
        text += fmt::format("{} ({}) {}\n", EnumName(WeaponRollableParams::AttributeAt(i)),
                            weapon.RollableParams->Rating[i], weapon.RollableParams->Params[i]);
    }
    for (const WeaponAttribute fixed : {Reach, BlockSpeed})
        text += fmt::format("{} {}\n", EnumName(fixed), weapon.UnrollableParams->Get(fixed));
    for (const WeaponPerk perk : weapon.Perks) text += fmt::format("perk: {}\n", EnumName(perk));
    Log::Debug("{}", text);
}

}  // namespace

std::shared_ptr<WeaponFullDesc> WeaponFullDesc::Roll(CharClass charClass, const Unlocked& rollAttributes,
                                                     int rollTier, int minRarity, int maxRarity,
                                                     const std::vector<PairSkinSubtype>& specificSubtypes) {
    const int tier = LimitRollTier(rollTier);
    auto weapon = std::make_shared<WeaponFullDesc>();
    // The clamp keeps the rating a valid index for RARITY_RULES.
    weapon->Rating = std::clamp(G::RollRating(minRarity, maxRarity), 0, MAX_RARITY);

    const PairSkinSubtype picked = PickRow(charClass, rollAttributes, tier, specificSubtypes);
    weapon->Skin = picked.skin;
    weapon->Subtype = picked.subtype;
    // Reads Skin and Subtype from the weapon, so both must be set by now. The reference points
    // into the catalogue, which outlives this call.
    const WeaponSubtype& row = WeaponsDatabase::GetSubtype(*weapon);

    const StatRoll roll = RollStats(weapon->Rating, row.RollableParamsSetup, rollAttributes);
    weapon->RollableParams = std::make_shared<WeaponRollableParams>(roll.stats);
    // Shared with the catalogue row, not copied: a change made through this pointer would reach
    // every weapon of the row.
    weapon->UnrollableParams = row.UnrollableParams;
    if (RollsByLevel()) CGMProcess(tier, *weapon);

    if (roll.perkDue && TakesRandomPerk(picked.skin))
        weapon->Perks = {RandomPerk(charClass, picked.skin)};
    else
        weapon->Perks = FamilyPerks(picked.skin, tier);

    weapon->Name = GenName(*weapon, row);
    Trace(*weapon);
    return weapon;
}

void WeaponFullDesc::CGMProcess(int rollTier, WeaponFullDesc& desc) {
    WeaponRollableParams& stats = *desc.RollableParams;
    const CGMWeaponParams factors = WeaponsDatabase::GetCGMParams(WeaponsDatabase::GetSubtype(desc).cgmClass);

    const auto setDamage = [&](WeaponAttribute stat, float atLevel30) {
        stats.Set(stat, RoundToInt(CalcParam(atLevel30, stats.GetRating(stat), rollTier)));
    };
    setDamage(BaseDmg, 20 * factors.DmgQ);
    setDamage(SuperstrikeDmg, 100 * factors.SuperstrikeQ);
    setDamage(FinisherDmg, 40 * factors.FinisherDmgQ);
    setDamage(JumpDmg, 20 * factors.JumpDmgQ);

    const auto setPiercing = [&](WeaponAttribute stat, float factor) {
        // Rating 0 centres on 50 percent and rating 2 on 70, so the latter spreads from 60 to 80
        // before the class factor.
        const float percent = 50 + 10 * static_cast<float>(stats.GetRating(stat));
        stats.Set(stat, RoundToInt((percent + Random::Range(-10.0f, 10.0f)) * factor));
    };
    setPiercing(DmgToShields, factors.DmgToShieldsQ);
    setPiercing(DmgToArmor, factors.DmgToArmorQ);

    // Any rating above 0 spreads from 2 to 4, and rating 0 from 0 to 2, before the class factor.
    const float critical = (stats.GetRating(CritChance) > 0 ? 3.0f : 1.0f) + Random::Range(-1.0f, 1.0f);
    stats.Set(CritChance, RoundToInt(std::max(0.0f, critical) * factors.CritChanceQ));

    if (stats.Get(AttackSpeed) < MIN_USABLE_ATTACK_SPEED)
        stats.Set(AttackSpeed, ORDINARY_ATTACK_SPEED.Sample(stats.GetRating(AttackSpeed)));
}

float WeaponFullDesc::CalcParam(float origVal, int rating, int level) {
    constexpr float MIN_SPREAD = 5;
    // A rating counts as a shift in level: at level 10, ratings 0, 1 and 2 roll as if at levels 8,
    // 11 and 14.
    const int shifted = level + (rating == 0 ? -2 : rating == 1 ? 1 : 4);
    const auto valueAt = [&](int at) { return ModeRules::Current().LevelMultiplier(at) * origVal; };
    // The range runs from the level below to the level above, but at least 5 to either side. Where
    // neighbouring levels hardly differ, a value of 20 still spreads from 15 to 25.
    return Random::Range(std::min(valueAt(shifted - 1), valueAt(shifted) - MIN_SPREAD),
                         std::max(valueAt(shifted + 1), valueAt(shifted) + MIN_SPREAD));
}
