/*
 * Rolls weapons in the story and in Challenges and checks their rows, stats, perks and names
 * against the weapon database. Story stats must lie in the bracket that their rating picks from
 * the row, while Challenges damage follows the mission level instead. Most checks repeat a random
 * roll and look at the set or the range of results, with RollRow fixing the row and rarity where a
 * test needs one particular weapon. Premade weapons are also tested as they grow by kills.
 */
#include <set>

#include "engine/base/math.h"
#include "items/weapons_database.h"
#include "modes/challenges/cgm.h"
#include "support/mode_test.h"

namespace {

using enum WeaponAttribute;
using Premade = WeaponsDatabase::PremadeWeapons;
using Names = std::set<std::string>;

constexpr std::array HEROES = {CharClass::Warrior, CharClass::Rogue, CharClass::Mage, CharClass::Archer};
// Without these, a story roll leaves the matching piercing stat at zero, which the bracket check
// below would reject.
const std::vector ALL_UNLOCKED = {WeaponRollAttribute::Armor, WeaponRollAttribute::Shields};

class WeaponTest : public ModeTest {
protected:
    // The same rarity is passed as least and most, so the roll cannot pick another. The owner is
    // worked out from the skin, as Roll needs a hero who can carry the row.
    static std::shared_ptr<WeaponFullDesc> RollRow(PairSkinSubtype row, int tier, int rarity) {
        const auto owner = static_cast<CharClass>(ToInt(row.skin) / WEAPON_SKINS_PER_CLASS);
        return WeaponFullDesc::Roll(owner, ALL_UNLOCKED, tier, rarity, rarity, {row});
    }

    // Collects basic names, which leave out the words for stats and perk, so each row counts once
    // whatever its rating.
    static Names DropsOf(CharClass hero, int tier, const std::vector<PairSkinSubtype>& wanted = {}) {
        Names names;
        for (int i = 0; i < 300; ++i)
            names.insert(
                WeaponsDatabase::GetSubtype(WeaponFullDesc::Roll(hero, {}, tier, 0, 2, wanted))->BasicName);
        return names;
    }
};

void ExpectStatsInTheirBrackets(const WeaponFullDesc& weapon) {
    const WeaponRollableParams& stats = *weapon.RollableParams;
    for (int i = 0; i < NUM_ROLLED_WEAPON_ATTRIBUTES; ++i) {
        const auto& bounds = WeaponsDatabase::GetSubtype(weapon).RollableParamsSetup.Roll[i].Values;
        // Rating r picks the bracket between bounds r and r + 1. A row's bounds may fall as well
        // as rise, so they are put in order first.
        const auto [low, high] = std::minmax(bounds[stats.Rating[i]], bounds[stats.Rating[i] + 1]);
        // Equal bounds still leave one value to draw, the one above them: 10 and 10 give 11.
        int most = std::max(high, low + 1);
        if (const auto stat = WeaponRollableParams::AttributeAt(i);
            stat == DmgToArmor || stat == DmgToShields) {
            EXPECT_GE(stats.Params[i] * stats.Get(BaseDmg), 200) << weapon.Name;
            // Piercing is raised until its product with the base damage reaches 200, even past its
            // bracket. The division rounds up: at 30 damage, 199 / 30 + 1 is 7, and 7 * 30 is 210
            // where 6 * 30 would be only 180.
            most = std::max(most, 199 / stats.Get(BaseDmg) + 1);
        }
        // The lower bound is left out and the upper one belongs to the bracket, so neighbours
        // share no value: bounds 5, 8 and 12 give 6 to 8, then 9 to 12.
        EXPECT_GT(stats.Params[i], low) << weapon.Name << i;
        EXPECT_LE(stats.Params[i], most) << weapon.Name << i;
    }
}

TEST_F(WeaponTest, BracketsDrawBetweenTheirBoundsWhicheverWayTheyStand) {
    const struct {
        RollAttr range;
        int bracket;
        std::set<int> values;
    } cases[] = {
        {{5, 8, 12, 15}, 0, {6, 7, 8}},
        {{5, 8, 12, 15}, 2, {13, 14, 15}},
        {{10, 10, 14, 18}, 0, {11}},
        {{45, 60, 55, 65}, 1, {56, 57, 58, 59, 60}},
    };
    for (const auto& [range, bracket, values] : cases) {
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(range.Sample(bracket));
        EXPECT_EQ(drawn, values);
    }
}

TEST_F(WeaponTest, StoryRollsSuitTheClassAndStayInsideTheirRow) {
    for (const CharClass hero : HEROES) {
        // Each of the 144 pairs of tier and rarity comes up eight times for each hero; i = 37, for
        // one, is tier 1 with rarity 1.
        for (int i = 0; i < 36 * 4 * 8; ++i) {
            const int tier = i % 36;
            const int rarity = i / 36 % 4;
            const auto weapon = WeaponFullDesc::Roll(hero, ALL_UNLOCKED, tier, rarity, rarity);
            ASSERT_TRUE(weapon->IsValid());
            EXPECT_EQ(weapon->Rating, rarity);
            EXPECT_TRUE(WeaponsDatabase::ClassWeaponMatch(hero, weapon->Skin));
            // Tiers above 30 draw from the rows of tier 30.
            EXPECT_TRUE(WeaponsDatabase::GetSubtype(*weapon).DropsAt(std::min(tier, 30)));
            ExpectStatsInTheirBrackets(*weapon);
        }
    }
}

TEST_F(WeaponTest, CandidatesFollowTheTierAndNeverRunOut) {
    using enum CharClass;
    EXPECT_EQ(DropsOf(Warrior, 5),
              (Names{"Rusty Sword", "Nail Board", "Old Sword", "Old Shortsword", "Old Axe"}));
    EXPECT_EQ(DropsOf(Warrior, 22), (Names{"Ancient Sword", "Ancient Longsword", "Ancient Axe"}));
    // The Axe is dropped because a Mage cannot carry it, and the wanted Wand comes in spite of the
    // low tier. In the next check neither wanted row can be used, and the roll falls back on
    // another Mage weapon instead of failing.
    EXPECT_EQ(DropsOf(Mage, 0, {{WeaponSkin::Axe, 0}, {WeaponSkin::Wand, 3}}), Names{"Legendary Wand"});
    EXPECT_EQ(DropsOf(Mage, 0, {{WeaponSkin::Axe, 0}, {WeaponSkin::Wand, 9}}), Names{"Old Staff"});
    EXPECT_EQ(DropsOf(Rogue, -4), (Names{"Wooden Boomerang", "Rusty Knife"}));
}

TEST_F(WeaponTest, PiercingStaysZeroUntilTheStoryUnlocksIt) {
    const auto weapon = WeaponFullDesc::Roll(CharClass::Warrior, {WeaponRollAttribute::Armor}, 20, 3, 3);
    EXPECT_GT(weapon->RollableParams->Get(DmgToArmor), 0);
    EXPECT_EQ(weapon->RollableParams->Get(DmgToShields), 0);
    EXPECT_EQ(weapon->RollableParams->GetRating(DmgToShields), 0);
}

TEST_F(WeaponTest, ARandomPerkCostsOneTopBracket) {
    const struct {
        int rarity, topBrackets, perksInThousand;
    } cases[] = {{0, 1, 100}, {1, 2, 200}, {2, 3, 400}, {3, 4, 0}};
    for (const auto [rarity, topBrackets, perksInThousand] : cases) {
        int perks = 0;
        for (int i = 0; i < 1000; ++i) {
            const auto sword = RollRow({WeaponSkin::Sword, 6}, 15, rarity);
            perks += static_cast<int>(sword->Perks.size());
            // A perk takes the place of one rating of 2, so the sum stays fixed: at rarity 1 a
            // sword has two top ratings, or one and a perk.
            ASSERT_EQ(std::ranges::count(sword->RollableParams->Rating, 2) + std::ssize(sword->Perks),
                      topBrackets);
        }
        // The tolerance is a quarter of the expected count, so for rarity 3 it is zero and not a
        // single perk may appear.
        EXPECT_NEAR(perks, perksInThousand, perksInThousand / 4);
    }
}

TEST_F(WeaponTest, FamiliesDrawFromTheirOwnPerks) {
    using enum WeaponPerk;
    using enum WeaponSkin;
    const struct {
        GameMode mode;
        WeaponSkin skin;
        int rarity;
        std::set<WeaponPerk> perks;
    } cases[] = {
        {GameMode::Classic, Book, 2, {BookSpell_Blaze, BookSpell_Firefly, BookSpell_MagicTrap}},
        {GameMode::Classic, Longbow, 2, {None}},
        {GameMode::Classic, Bladebow, 2, {None, Electro, Fire, Poison, Adrenaline}},
        {GameMode::Classic, Knife, 2, {Backstab, Electro, Fire, Poison, Adrenaline, Masterful}},
        {GameMode::Classic, Saber, 3, {Graceful}},
        {GameMode::Challenges, Wand, 2, {SoulSiphon}},
        {GameMode::Challenges, Wand, 3, {Electro, Fire, Poison, Adrenaline}},
    };
    for (const auto& [mode, skin, rarity, perks] : cases) {
        SetMode(mode);
        std::set<WeaponPerk> drawn;
        for (int i = 0; i < 400; ++i) {
            const auto weapon = RollRow({skin, 1}, 17, rarity);
            // None stands for a roll without a perk. A case that doesn't list it, such as the
            // Knife, demands a perk on every roll.
            drawn.insert(weapon->Perks.empty() ? None : weapon->Perks[0]);
        }
        EXPECT_EQ(drawn, perks) << EnumName(skin);
    }
}

TEST_F(WeaponTest, TheNameTellsTheBestStatAndThePerk) {
    const struct {
        std::vector<int> ratings;
        WeaponPerk perk;
        const char* name;
    } cases[] = {
        {{2, 0, 0, 0, 0, 0, 0, 2}, WeaponPerk::Fire, "Deadly Old Axe of Ember"},
        {{1, 2, 2, 0, 0, 0, 0, 0}, WeaponPerk::Backstab, "Elegant Old Axe "},
        {{0, 0, 0, 0, 1, 0, 0, 0}, WeaponPerk::Masterful, "Piercing Old Axe of Skill"},
    };
    const auto axe = RollRow({WeaponSkin::Axe, 0}, 5, 0);
    // One axe serves all cases, since GenName reads the ratings and perks it is given here. The
    // highest rating chooses the first word: in the second case the 1 in front loses to the 2s
    // behind it.
    for (const auto& [ratings, perk, name] : cases) {
        axe->RollableParams->Rating = ratings;
        axe->Perks = {perk};
        EXPECT_EQ(WeaponFullDesc::GenName(*axe, WeaponsDatabase::GetSubtype(*axe)), name);
    }
}

TEST_F(WeaponTest, ChallengesRollsScaleWithTheMissionLevel) {
    SetMode(GameMode::Challenges);
    // At level 75 the three ratings stand for levels 73, 76 and 79: 58.7, 60.7 and 62.7 damage, give or
    // take 5.
    constexpr std::array DAMAGE = {59, 61, 63};
    for (int i = 0; i < 2000; ++i) {
        // Hero and rarity run through all 16 pairs. No piercing is unlocked here, yet the checks
        // below expect it, as Challenges doesn't wait for the story.
        const auto weapon = WeaponFullDesc::Roll(HEROES[i % 4], {}, 75, i / 4 % 4, i / 4 % 4);
        const WeaponRollableParams& stats = *weapon->RollableParams;
        EXPECT_NE(WeaponsDatabase::GetSubtype(*weapon).cgmClass, CGMWeaponClass::None);
        // `at` throws for a rating above 2, so such a rating fails the test too.
        EXPECT_NEAR(stats.Get(BaseDmg), DAMAGE.at(stats.GetRating(BaseDmg)), 5);
        EXPECT_NEAR(stats.Get(SuperstrikeDmg), 293 + 10 * stats.GetRating(SuperstrikeDmg), 5);
        EXPECT_NEAR(stats.Get(DmgToArmor), 50, 10);
        EXPECT_NEAR(stats.Get(CritChance), stats.GetRating(CritChance) > 0 ? 3 : 1, 1);
    }
}

TEST_F(WeaponTest, ChallengesRollsStayInsideTheirRangesAtEveryLevel) {
    SetMode(GameMode::Challenges);
    // Each rating stands for a level a little below or above the mission's, and the value lies between
    // that level's neighbours, or at least 5 either side of it.
    const auto damageRange = [](float atLevel30, int rating, int level) {
        // For rating 0 at level 75 this gives 73, where base damage is 58.7, so 5 either side
        // allows 54 to 64 after rounding. At level 0 it goes below zero, so the multiplier must
        // accept negative levels.
        const int shifted = level + std::array{-2, 1, 4}.at(rating);
        const auto at = [&](int l) { return CGM::CalculateLevelMultiplier(l) * atLevel30; };
        return std::pair(RoundToInt(std::min(at(shifted - 1), at(shifted) - 5)),
                         RoundToInt(std::max(at(shifted + 1), at(shifted) + 5)));
    };
    const std::pair<WeaponAttribute, float> damages[] = {
        {BaseDmg, 20}, {SuperstrikeDmg, 100}, {FinisherDmg, 40}, {JumpDmg, 20}};

    for (const int level : {0, 29, 30, 31, 59, 60, 89, 90, 135, 210}) {
        for (int i = 0; i < 160; ++i) {
            const int rarity = i / 4 % 4;
            const auto weapon = WeaponFullDesc::Roll(HEROES[i % 4], {}, level, rarity, rarity);
            const WeaponRollableParams& stats = *weapon->RollableParams;
            for (const auto& [stat, atLevel30] : damages) {
                const auto [low, high] = damageRange(atLevel30, stats.GetRating(stat), level);
                EXPECT_GE(stats.Get(stat), low) << EnumName(stat) << " at " << level;
                EXPECT_LE(stats.Get(stat), high) << EnumName(stat) << " at " << level;
            }
            for (const WeaponAttribute piercing : {DmgToShields, DmgToArmor})
                EXPECT_NEAR(stats.Get(piercing), 50 + 10 * stats.GetRating(piercing), 10) << level;
            EXPECT_NEAR(stats.Get(CritChance), stats.GetRating(CritChance) > 0 ? 3 : 1, 1) << level;

            // Attack speed doesn't grow with the level but stays in its row's bracket, at index 2.
            // The bounds are compared as they stand, so the speeds have to rise along the row.
            const auto& speeds = WeaponsDatabase::GetSubtype(*weapon).RollableParamsSetup.Roll[2].Values;
            EXPECT_GT(stats.Get(AttackSpeed), speeds[stats.GetRating(AttackSpeed)]) << weapon->Name;
            EXPECT_LE(stats.Get(AttackSpeed), speeds[stats.GetRating(AttackSpeed) + 1]) << weapon->Name;
        }
    }
}

TEST_F(WeaponTest, AnImprovedStartWeaponCanBeFoughtWith) {
    SetMode(GameMode::Challenges);
    // Walks the ids from the first start weapon up to LAST, so a premade added between them is
    // tested as well.
    for (int id = ToInt(Premade::WoodenPlankStart); id < ToInt(Premade::LAST); ++id) {
        const auto premade = WeaponsDatabase::GetPremade(static_cast<Premade>(id));
        // Only the skin and row are taken from the premade; its stats are rolled anew at level 30.
        const auto improved = RollRow({premade->Skin, premade->Subtype}, 30, 1);
        EXPECT_GE(improved->RollableParams->Get(AttackSpeed), 60) << premade->Name;
        EXPECT_GE(improved->RollableParams->Get(BaseDmg), 15) << premade->Name;
    }
}

TEST_F(WeaponTest, EachDozadiruzuzGrowsByItselfToItsFinalForm) {
    const struct {
        Premade id;
        int kills;
        std::vector<int> stats;
    } cases[] = {
        {Premade::DozadiruzuzWar, 37, {40, 130, 90, 100, 100, 80, 35, 2}},
        {Premade::DozadiruzuzRog, 37, {33, 130, 90, 100, 100, 75, 35, 2}},
        {Premade::DozadiruzuzMag, 32, {40, 115, 66, 100, 100, 25, 50, 2}},
        {Premade::DozadiruzuzArch, 27, {33, 55, 85, 100, 100, 73, 35, 2}},
    };
    for (const auto& [id, kills, stats] : cases) {
        const auto weapon = WeaponsDatabase::GetPremade(id);
        // Taken before the first kill, to show that growth stays with the one weapon: this copy
        // and a fresh one afterwards must both still have 8 base damage.
        const auto another = WeaponsDatabase::GetPremade(id);
        for (int kill = 0; kill < kills; ++kill) {
            // Checked before each kill, so the final form may come neither early nor late: the
            // Warrior's still has the growing perk after 36 kills and changes on the 37th.
            ASSERT_TRUE(weapon->HasPerk(WeaponPerk::Dozadiruzuz));
            WeaponsDatabase::OnWeaponKilled(weapon);
        }
        EXPECT_EQ(weapon->Perks, std::vector{WeaponPerk::Dozadiruzuz_Final});
        EXPECT_EQ(weapon->RollableParams->Params, stats);
        EXPECT_EQ(another->RollableParams->Get(BaseDmg), 8);
        EXPECT_EQ(WeaponsDatabase::GetPremade(id)->RollableParams->Get(BaseDmg), 8);
    }

    // A kill with a weapon that lacks the growing perk must leave its damage alone.
    const auto plank = WeaponsDatabase::GetPremade(Premade::WoodenPlankStart);
    WeaponsDatabase::OnWeaponKilled(plank);
    EXPECT_EQ(plank->RollableParams->Get(BaseDmg), 5);
}

}  // namespace
