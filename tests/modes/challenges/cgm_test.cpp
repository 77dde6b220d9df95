/*
 * Checks the scaling rules of the Challenges mode as plain numbers, then the record a new slot
 * starts with and the enemies of an arena wave. The fixture switches the game to Challenges before
 * each test, since the level multiplier stays at 1 in Classic. Characters are dormant components
 * whose fields are filled in by hand, and the level settings and the resource library are
 * installed as global instances before the calls that read them.
 */
#include "modes/challenges/cgm.h"

#include "characters/char_controller.h"
#include "combat_data/hit_flags.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "engine/base/random.h"
#include "modes/challenges/cgm_missions_database.h"
#include "support/mode_test.h"

namespace {

using Skill = CGM::VezidevudaSkills;

class CGMTest : public ModeTest {
protected:
    CGMTest() { SetMode(GameMode::Challenges); }
};

TEST_F(CGMTest, TheMultiplierStepsUpWithEveryStage) {
    // From level 30 on, each level adds 1/30, and crossing into the next thirty adds another half:
    // 45 gives 1 + 15/30 = 1.5, 59 gives 1.9667, and 60 jumps to 2.5 instead of 2. Level 210, six
    // thirties after 30, gives 1 + 6 * 1.5 = 10.
    const std::pair<int, float> cases[] = {{0, 1},     {30, 1}, {31, 1.0333f}, {45, 1.5f}, {59, 1.9667f},
                                           {60, 2.5f}, {75, 3}, {89, 3.4667f}, {90, 4},    {210, 10}};
    for (const auto& [level, multiplier] : cases)
        EXPECT_NEAR(CGM::CalculateLevelMultiplier(level), multiplier, 1e-4);

    SetMode(GameMode::Classic);
    EXPECT_EQ(CGM::CalculateLevelMultiplier(90), 1);
}

TEST_F(CGMTest, APlayersDefencesCutAHitButNeverToNothing) {
    const Ref<CharController> attacker = Dormant<CharController>();
    const Ref<CharController> victim = Dormant<CharController>();
    attacker->CalculatedLevel = 60;
    victim->CalculatedChanceToBlock = 10;
    victim->CalculatedArrowProtection = 5;
    victim->CalculatedMagicProtection = 500;
    victim->LifeMultiplicator = 3;
    // Level 60 scales the blow by 2.5, and 62.5 comes out as 62. The victim is not a player yet,
    // so his block and his 500 points of magic protection take nothing off.
    EXPECT_EQ(CGM::CalcNPCDmg(25, attacker, victim, HitFlags::Magic), 62);

    victim->IsPlayer = true;
    victim->pdata = std::make_shared<PersData>();
    victim->pdata->proc.DovirezizSkills[ToInt(Skill::ArrBlock)] = 6;
    EXPECT_EQ(CGM::CalcNPCDmg(25, attacker, victim, HitFlags::None), 62 + 40 - 10);
    // With rank 6 of ArrBlock an arrow starts from 47 rather than 102, and both block and arrow
    // protection come off: 32 is left.
    EXPECT_EQ(CGM::CalcNPCDmg(25, attacker, victim, HitFlags::Arrow), 47 - 10 - 5);
    // The protection far exceeds the blow, yet 15 still gets through, so the result has a floor
    // above zero.
    EXPECT_EQ(CGM::CalcNPCDmg(25, attacker, victim, HitFlags::Magic), 15);
}

TEST_F(CGMTest, HazardsFollowTheMissionButAFallFollowsTheHero) {
    LevelSettings::Instance = Dormant<LevelSettings>();
    LevelSettings::Instance->LevelTier = 60;
    // Tier 60 multiplies by 2.5, and halves go to the even neighbour: 5 gives 12.5 and then 12,
    // while 7 gives 17.5 and then 18.
    EXPECT_EQ(CGM::CalcScriptDmg(5), 12);
    EXPECT_EQ(CGM::CalcScriptDmg(7), 18);
    EXPECT_EQ(CGM::CalcFireDmg(), 37.5f);
    EXPECT_EQ(CGM::CalcPoisonDmg(), 25);
    EXPECT_EQ(CGM::CalcFalldownDmg(), 50);

    const Ref<CharController> hero = Dormant<CharController>();
    hero->IsPlayer = true;
    hero->pdata = std::make_shared<PersData>();
    hero->pdata->charLevel = 45;
    // The hero's own level 45 counts here, not the mission's 60: 25 * 1.5 = 37.5, which is cut to
    // 37 and not rounded to the even 38.
    EXPECT_EQ(CGM::FalldownLifePrice(25, hero), 37);
}

TEST_F(CGMTest, TheBossesTakeTurns) {
    const std::pair<int, const char*> cases[] = {
        {1, "Pyromancer"}, {2, "Carver"}, {3, "Swordsman"}, {7, "Pyromancer"}};
    for (const auto& [stage, boss] : cases)
        EXPECT_EQ(CGMMissionsDatabase::BossOfStage(stage).LevelNameAct, boss);
}

TEST_F(CGMTest, StoryPercentagesHalveToTheEvenNeighbour) {
    // Half of 3 is 1.5 and goes up to 2, half of 5 is 2.5 and goes down to 2, so different
    // percentages can give the same points.
    const std::pair<int, int> cases[] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}, {53, 26}, {59, 30}};
    for (const auto& [percent, points] : cases) {
        EXPECT_EQ(CGM::RecalcOldValue(ArmorAttribute::MagicProtection, percent), points);
        EXPECT_EQ(CGM::RecalcOldValue(ItemPerk::ArrowsProtection, percent), points);
    }
    EXPECT_EQ(CGM::RecalcOldValue(ArmorAttribute::Vitality, 40), 40);
    EXPECT_EQ(CGM::RecalcOldValue(ItemPerk::Healing, 40), 40);
}

TEST_F(CGMTest, SkillsShowTheirBonusAndTheirClassesWeapons) {
    const std::tuple<Skill, int, const char*> bonuses[] = {
        {Skill::CritChance, 5, "+75%"}, {Skill::CritChance, 6, "+100%"}, {Skill::MagAOE, 2, "3 shots"},
        {Skill::MagATK, 2, "38 sec."},  {Skill::Wpn1, 2, "6%"},          {Skill::NUM, 2, ""},
    };
    for (const auto& [skill, rank, text] : bonuses)
        EXPECT_EQ(CGM::GetDovirezizSkillBonusStrForRank(skill, rank), text);

    const std::tuple<CharClass, Skill, const char*> names[] = {
        {CharClass::Warrior, CGM::MasteryOf(WeaponSkin::Axe), "Axe mastery"},
        {CharClass::Rogue, CGM::MasteryOf(WeaponSkin::Knife), "Daggers mastery"},
        {CharClass::Mage, CGM::MasteryOf(WeaponSkin::Staff), "Staff mastery"},
        {CharClass::Shifter, Skill::Wpn2, "Longbow mastery"},
        {CharClass::Mage, Skill::Finisher, "Finisher mastery"},
    };
    for (const auto& [hero, skill, name] : names)
        EXPECT_EQ(CGM::GetSkillNameAndDesc(0, hero, skill).name, name);
}

TEST_F(CGMTest, ANewSlotDropsTheStoryAndKeepsTheHeroes) {
    PersData record;
    record.InitDefaults();
    // Two heroes, so that the second one's points, kept under the _p1 suffix, can be checked as
    // well.
    record.SetNumOfPlayers(2);
    record.coins = 900;
    record.charLevel = 27;

    CGM::ProcessNewlyCreatedSlot(record);
    record.OnBeforeSavegame();

    EXPECT_EQ(record.coins, 0);
    EXPECT_EQ(record.charLevel, 27);
    EXPECT_EQ(record.currentScene, "ZeruCampLevel");
    EXPECT_TRUE(record.journal.empty() && record.currentQuests.empty() &&
                record.currentQuestsStatuses.empty());
    EXPECT_EQ(record.GetVar("CGM.Stage"), 1);
    EXPECT_EQ(record.GetVar("CGM.DovirezizPower"), 4);
    EXPECT_EQ(record.GetVar("CGM.DovirezizPoints0"), 1);
    EXPECT_EQ(record.GetVar("CGM.DovirezizPoints3_p1"), 1);
}

TEST_F(CGMTest, AWaveIsItsPacksTemplatesCutAndFiltered) {
    std::string paths;
    // Each kind gets a template named by its own number and listed in enum order, so a spawned
    // enemy's name converts back into its ScalableNPC value.
    for (int kind = 0; kind < ToInt(ScalableNPC::NUM); ++kind) {
        AddContent(fmt::format("templates/kinds/{}.yaml", kind), fmt::format("name: '{}'", kind));
        paths += fmt::format("kinds/{},", kind);
    }
    AddContent("templates/library.yaml", "QarnResources: {mScalableNPCs: [" + paths + "]}");
    QarnResources::Instance = Template("library")->GetComponent<QarnResources>();
    const auto kindsOf = [](int wave, bool elite, int most, const std::vector<ScalableNPC>& exceptions) {
        // Seeding anew on each call repeats the same rolls, so differences between results come
        // from the arguments alone.
        Random::Seed(5);
        std::vector<int> kinds;
        for (const Ref<GameObject>& enemy : CGM::GenerateEnemiesArena(wave, elite, most, exceptions))
            kinds.push_back(std::stoi(enemy->name));
        return kinds;
    };

    const std::vector<int> pack = kindsOf(2, true, 0, {});
    ASSERT_EQ(pack.size(), 3u);
    EXPECT_EQ(kindsOf(62, true, 9, {}), pack);
    EXPECT_EQ(kindsOf(2, true, 1, {}), std::vector{pack[0]});
    // The pack is cut to one and that one is excluded: no other member takes the free place, and
    // the wave stays empty.
    EXPECT_TRUE(kindsOf(2, true, 1, {static_cast<ScalableNPC>(pack[0])}).empty());
}

}  // namespace
