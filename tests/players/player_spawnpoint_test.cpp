/*
 * Checks how a player's record, meaning class, gear, carried item and perks, becomes the life,
 * protection and weapon of the hero in the level. Each case writes the record first; Enter or one
 * of the update calls then works out the hero from it. A change to the record alone does not reach
 * a hero already standing there. Story and Challenges modes read the same protection values
 * differently.
 */
#include "items/armor_database.h"
#include "items/armor_full_desc_cgm.h"
#include "items/item_full_desc.h"
#include "items/weapon_full_desc.h"
#include "support/player_test.h"

namespace {

class PlayerSpawnpointTest : public PlayerTest {
protected:
    // The armour returned is the very object given to the record, so a caller can go on filling it
    // and then update the hero.
    template <class Desc = ArmorFullDesc>
    static std::shared_ptr<Desc> Wear(std::initializer_list<std::pair<ArmorAttribute, int>> values) {
        auto armor = std::make_shared<Desc>();
        armor->RollableParams = std::make_shared<ArmorRollableParams>();
        for (const auto& [attribute, value] : values) armor->RollableParams->Set(attribute, value);
        Record().SetArmor(0, armor);
        return armor;
    }

    // Uses slot 0 each time, so a second call replaces the item of the first.
    static void Carry(ItemPerk perk, int value) {
        auto item = std::make_shared<ItemFullDesc>();
        item->Perk = perk;
        item->PerkValue = value;
        Record().SetItem(0, item);
    }
};

TEST_F(PlayerSpawnpointTest, EveryClassSpawnsArmedArmouredAndOnItsFeet) {
    for (const CharClass charClass :
         {CharClass::Warrior, CharClass::Rogue, CharClass::Mage, CharClass::Archer}) {
        Record().SetClass(charClass);
        Wear({});
        Enter();
        EXPECT_EQ(Hero().CharacterClass, charClass);
        EXPECT_EQ(Hero().CurrentLife, 300);
        EXPECT_TRUE(Hero().IsGrounded() && Hero().IsIdle());
        EXPECT_GT(Hero().GeneratedWeapon->ChildCount(), 0);
        EXPECT_TRUE(Hero().GeneratedArmor);
        EXPECT_FALSE(PlayerSpawnpoint::GetPlayerCC(1));
    }
}

TEST_F(PlayerSpawnpointTest, StoryProtectionsAreSharesThatGetThrough) {
    Wear({{ArmorAttribute::Vitality, 2},
          {ArmorAttribute::ArrowProtection, 25},
          {ArmorAttribute::MagicProtection, 120}});
    Carry(ItemPerk::ArrowsProtection, 10);
    Record().AddPerk(Perks::War_HP1);
    Enter();
    // 300 to begin with, 100 for each of the two points of Vitality and 100 for the perk. For
    // arrows 25 and 10 make 35 percent stopped, so 0.65 gets through; 120 percent against magic
    // ends at 0 and not below.
    EXPECT_EQ(Hero().MaxLife, 600);
    EXPECT_FLOAT_EQ(Hero().CalculatedArrowProtection, 0.65f);
    EXPECT_EQ(Hero().CalculatedMagicProtection, 0);
    EXPECT_EQ(Hero().CalculatedEnemyExpBoost, 1);
}

TEST_F(PlayerSpawnpointTest, ACharmBoostsOnlyItsOwnKindOfExperience) {
    Carry(ItemPerk::EnemyExp, 50);
    Enter();
    Persistence::AddExp(0, 7);
    Persistence::AddLevelExp(7);
    // The charm adds half to the first 7, giving 10 after rounding down; the level's 7 stays as it
    // is.
    EXPECT_EQ(Record().Exp, 10 + 7);

    Carry(ItemPerk::LevelExp, 100);
    PlayerSpawnpoint::UpdateAllCharacters();
    Persistence::AddExp(0, 20);
    Persistence::AddLevelExp(40);
    // 20 plain and 40 doubled to 80 bring 17 to 117. A level costs 100, so 17 remain.
    EXPECT_EQ(std::pair(Record().charLevel, Record().Exp), std::pair(1, 17));
}

TEST_F(PlayerSpawnpointTest, ChallengesProtectionsArePoints) {
    Persistence::Instance->gameMode = GameMode::Challenges;
    Wear({{ArmorAttribute::ArrowProtection, 20}});
    Carry(ItemPerk::ArrowsProtection, 7);
    Enter();
    // The rolled 20 is worth 10 points here, and the item adds its 7 in full.
    EXPECT_EQ(Hero().CalculatedArrowProtection, 17);

    const auto armor = Wear<ArmorFullDescCGM>({});
    armor->ParamsCGM[ToInt(ArmorAttributeCGM::ArmorClass)] = 3;
    armor->ParamsCGM[ToInt(ArmorAttributeCGM::ArrowArmor)] = 40;
    Record().AddPerk(Perks::War_HP2);
    PlayerSpawnpoint::UpdateAllCharacters();
    EXPECT_EQ(Hero().CalculatedArrowProtection, 47);
    EXPECT_EQ(Hero().MaxLife, 600);
}

TEST_F(PlayerSpawnpointTest, ChangingGearInALevelKeepsTheLifePerksBonusAndNeverTakesLife) {
    Record().AddPerk(Perks::War_HP1);
    Enter();
    Hero().CurrentLife = 150;
    PlayerSpawnpoint::UpdateCharacter(0, false);
    EXPECT_EQ(Hero().CurrentLife, 250) << "the perk adds its hundred again";
    Wear({{ArmorAttribute::Vitality, 1}});
    // The maximum is now 500, but only the perk's hundred is added to the present life.
    PlayerSpawnpoint::UpdateCharacter(0, false);
    EXPECT_EQ(Hero().CurrentLife, 350);
    Wear({});
    PlayerSpawnpoint::UpdateCharacter(0, false);
    EXPECT_EQ(Hero().CurrentLife, 450) << "a smaller maximum takes nothing away, and does not cap";
    EXPECT_EQ(Hero().MaxLife, 400);
    // With true the life is set to the maximum: 300 and the perk's 100.
    PlayerSpawnpoint::UpdateCharacter(0, true);
    EXPECT_EQ(Hero().CurrentLife, 400);
}

TEST_F(PlayerSpawnpointTest, ARebuiltWeaponReplacesTheOldAndItsBladeGrowsWithReach) {
    const auto sword = WeaponFullDesc::Roll(CharClass::Warrior, {}, 1, 0, 0, {{WeaponSkin::Sword, 0}});
    Record().SetWeapon(0, sword);
    Enter();
    const auto bladeLength = [&](float reach) {
        sword->UnrollableParams = std::make_shared<WeaponUnrollableParams>(reach);
        // The rebuilt weapon is measured by the length of its last child, so usual must be taken
        // before the longer reach is set.
        return PlayerSpawnpoint::UpdateCharacter(0, true)->Children().back()->LocalScale().z;
    };
    const float usual = bladeLength(1);
    EXPECT_FLOAT_EQ(bladeLength(1.2f), usual * 1.2f);
    // Three weapons have been built by now, one by Enter and two above; a frame passes so that the
    // replaced ones are gone.
    RunFrames(1);
    EXPECT_EQ(Hero().Object().FindDescendant("RightHandSocket")->ChildCount(), 1);
}

TEST_F(PlayerSpawnpointTest, ATakenPerkGoesToTheHeroOfItsClass) {
    AddSecondPlayer(CharClass::Rogue);
    Enter();
    PlayerSpawnpoint::OnPerkTaken(Perks::Rog_HP2);
    PlayerSpawnpoint::OnPerkTaken(Perks::Gar_HP1);
    EXPECT_EQ(Hero(0).MaxLife, 300);
    // The rogue is player 1: his life goes from 300 to 500, while player 0 keeps 300.
    EXPECT_EQ(Hero(1).CurrentLife, 500);
    EXPECT_LT(Position(1).z, Position(0).z - 1);
}

}  // namespace
