/*
 * Rolls the armour of the Challenges mode, whose values grow with the mission level; the catalogue
 * row only says whether magic life is possible. Rarity and row are picked first, because the
 * rarity decides how many protections are drawn and how many values are upgraded. Protections go
 * into this type's own vectors, while life is split between those and the inherited parameters,
 * which therefore must exist before life is set.
 */
#include "items/armor_full_desc_cgm.h"

#include "core/rules/mode_rules.h"
#include "engine/base/math.h"
#include "items/armor_database.h"
#include "items/roll_helpers.h"

namespace {

using Attribute = ArmorAttributeCGM;

// Offered when the caller names no rows of its own.
const std::vector<PairSkinSubtypeArmor> CHALLENGES_ROWS = {
    ArmorRow(BeltSubtype::SimpleBelt),    ArmorRow(LeatherSubtype::LeatherCoat),
    ArmorRow(HunterSubtype::HunterArmor), ArmorRow(BranchSubtype::StrongBranchArmor),
    ArmorRow(VereraSubtype::VereraArmor),
};

/// An upgraded value is that of a mission this many levels higher.
constexpr int UPGRADE_LEVELS = 5;
/// An armour that did not draw plain armour has that of a mission this many levels lower.
constexpr int FALLBACK_ARMOR_LEVELS = 15;
constexpr int MAGIC_LIFE_CHANCE = 33;

// Points and life units at level 30.
constexpr float BASE_ARMOR = 20;
constexpr float BASE_PROTECTION = 65;
constexpr float BASE_LIFE = 5;

/// The life units that a hero has without armour.
constexpr int BARE_LIFE = 3;
constexpr int MAX_LIFE_BARS = 6;

int At(const std::vector<int>& values, Attribute attr) {
    const int index = ToInt(attr);
    return index < std::ssize(values) ? values[index] : 0;
}

}  // namespace

// Only the elements present are tested, so a vector shorter than the enum passes; the getters fill
// the gap with 0.
bool ArmorFullDescCGM::IsValid() const {
    return ArmorFullDesc::IsValid() && std::ranges::all_of(ParamsCGM, IsPlausibleStat) &&
           std::ranges::all_of(RatingCGM, [](int rating) { return IsUpTo(rating, TOP_BRACKET); });
}

int ArmorFullDescCGM::GetCGMParam(Attribute attr) const {
    return At(ParamsCGM, attr);
}

int ArmorFullDescCGM::GetCGMRating(Attribute attr) const {
    return At(RatingCGM, attr);
}

std::shared_ptr<ArmorFullDesc> ArmorFullDescCGM::RollCGM(
    CharClass, int rollTier, int minRarity, int maxRarity,
    const std::vector<PairSkinSubtypeArmor>& specificSubtypes) {
    auto armor = std::make_shared<ArmorFullDescCGM>();
    armor->RollRarityAndRow(minRarity, maxRarity, specificSubtypes, CHALLENGES_ROWS);
    // A mission below level 30 rolls as level 30: tier 12 gives the values of 30.
    armor->CreateCGMRollableParameters(std::max(MAX_STORY_TIER, rollTier), ArmorDatabase::GetSubtype(*armor));
    armor->Name = armor->GenName();

    std::string text = armor->DescribeForLog();
    for (int i = 0; i < NUM_ARMOR_ATTRIBUTES_CGM; ++i)
        text += fmt::format("{} ({}) {}\n", EnumName(static_cast<Attribute>(i)), armor->RatingCGM[i],
                            armor->ParamsCGM[i]);
    Log::Debug("Created CGM armor {}", text);
    return armor;
}

void ArmorFullDescCGM::CreateCGMRollableParameters(int rollTier, const ArmorSubtype& subtype) {
    const RollAttr& magicLife = subtype.RollableParamsSetup.Roll[ToInt(ArmorAttribute::MagicLife)];
    // The chance is drawn only at rarity 2 or 3, on a row that has magic life. Winning it replaces
    // both the protections and the upgrades.
    const bool hasMagicLife = magicLife.IsNonZero() && Rating >= 2 && RollPercent(MAGIC_LIFE_CHANCE);
    // Rarity 0 draws one protection and upgrades nothing, rarity 1 draws two and upgrades one, and
    // rarities 2 and 3 draw two and upgrade two of the three values.
    const int picks = hasMagicLife ? 0 : std::min(Rating + 1, 2);
    const int upgrades = hasMagicLife ? 0 : std::min(Rating, 2);

    // Every armour gives life; the armour class stands for it among the things that can be upgraded.
    std::vector<Attribute> plain = {Attribute::ArmorClass};
    std::vector<Attribute> protections = {Attribute::Armor, Attribute::ArrowArmor, Attribute::MagicArmor};
    for (int i = 0; i < picks; ++i) plain.push_back(TakeOne(protections));
    // Copied before the upgrades are taken out: a value in the copy that is no longer in `plain`
    // is an upgraded one.
    const std::vector<Attribute> chosen = plain;
    for (int i = 0; i < upgrades; ++i) TakeOne(plain);

    RollableParams = std::make_shared<ArmorRollableParams>();
    // Written first, so that a drawn plain armour overwrites it. At tier 40 the fallback is that
    // of level 25, a drawn one that of 40, or of 45 when upgraded.
    SetProtection(Attribute::Armor, rollTier - FALLBACK_ARMOR_LEVELS, false);
    for (const Attribute attribute : chosen) {
        const bool upgraded = !Contains(plain, attribute);
        const int level = rollTier + (upgraded ? UPGRADE_LEVELS : 0);
        if (attribute == Attribute::ArmorClass)
            SetLife(level, upgraded);
        else
            SetProtection(attribute, level, upgraded);
    }
    if (hasMagicLife) {
        // Must follow the loop, where `SetLife` stores the bar size that is read here.
        RollableParams->Set(ArmorAttribute::MagicLife, GetCGMParam(Attribute::ArmorClass));
        RollableParams->SetRating(ArmorAttribute::MagicLife, 1);
    }
    if (Rating == MAX_RARITY) Perks = {RandomPerk()};
}

void ArmorFullDescCGM::SetProtection(Attribute attr, int level, bool upgraded) {
    const float base = attr == Attribute::Armor ? BASE_ARMOR : BASE_PROTECTION;
    // With a multiplier of 2, plain armour gets 40 points and arrow or magic armour 130.
    ParamsCGM[ToInt(attr)] = RoundToInt(ModeRules::Current().LevelMultiplier(level) * base);
    RatingCGM[ToInt(attr)] = upgraded;
}

void ArmorFullDescCGM::SetLife(int level, bool upgraded) {
    // A life of 20 gives bars of 3 units, as 20 / 2 still makes more than 6 bars. Six whole bars
    // hold 18, the 2 units over are dropped, and 15 remain after the bare hero's 3.
    const int life = FloorToInt(ModeRules::Current().LevelMultiplier(level) * BASE_LIFE);
    // The armour class is the size of one life bar, in life units.
    int barSize = 1;
    while (life / barSize > MAX_LIFE_BARS) ++barSize;

    ParamsCGM[ToInt(Attribute::ArmorClass)] = barSize;
    // A life of 2 would come out as -1, hence the floor at zero.
    RollableParams->Set(ArmorAttribute::Vitality, std::max(0, life / barSize * barSize - BARE_LIFE));
    RollableParams->SetRating(ArmorAttribute::Vitality, upgraded);
}
