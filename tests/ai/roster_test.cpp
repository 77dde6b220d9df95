#include "ai/ai_controller.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "modes/challenges/scalable_enemy.h"
#include "modes/challenges/scalable_npc.h"
#include "support/fight_test.h"

namespace {

using namespace AttackId;

/// The enemies' own templates against a hero who stands still and never runs out of life.
class Roster : public FightTest {
protected:
    /// Notes every attack that lands on the hero.
    void EnterYard() {
        Enter();
        Hero().OnHit.Add(&Hero(), [this](int attackID) { landed.insert(attackID); });
        home = Position();
    }

    /// Like RunUntil. The hero is healed, and put back whenever he has been driven too far.
    bool Endure(const std::function<bool()>& done, float seconds) {
        return RunUntil(
            [&] {
                lifeLost += LifeLost(Hero());
                Hero().CurrentLife = Hero().MaxLife;
                if (IsFree(Hero()) && std::abs(Position().x - home.x) > 4) {
                    Hero().Object().SetLocalPosition({home.x, home.y, Position().z});
                }
                return done();
            },
            seconds);
    }

    /// A brain may use its fighter in the very step that frees it.
    static bool HasRecovered(const CharController& enemy) {
        return (enemy.IsCanControl() || enemy.IsAttackPrepare()) && enemy.IsAttackable() &&
               !enemy.IsInvulnerable();
    }

    std::set<int> landed;
    int lifeLost = 0;
    Vec3 home;
};

struct Kind {
    std::string name;
    /// Attacks that must reach a hero who stands in the open; a shot counts as the attack that it deals.
    std::set<int> attacks;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

// clang-format off
const std::vector<Kind> KINDS{
    {"slave1",                    {Strike1}},
    {"slave2",                    {Strike1}},
    {"slave3",                    {Strike1, Strike2, Strike3, Strike4}},
    {"slave4",                    {Strike1}},
    {"sailor",                    {Strike1, Strike2, Strike3, Strike4}},
    {"sailor_axe",                {Strike1, Tackle}},
    {"sailor_thrower",            {Strike1}},
    {"strongman",                 {Strike1, Superstrike}},
    {"strongman_lieutenant",      {Strike1, Superstrike, Tackle}},
    {"infant_low",                {Strike1}},
    {"infant",                    {Strike1, Strike2, Strike3, Strike4}},
    {"infant_lieutenant",         {Strike1, Strike4, Superstrike}},
    {"infant_general",            {Strike1, Strike4, Superstrike}},
    {"infant_violet",             {Strike1, Strike4, Superstrike, JumpStrike}},
    {"shieldman",                 {Strike1}},
    {"shieldman_lieutenant",      {Strike1, Strike2, Tackle}},
    {"berserker",                 {Strike1, Strike2, Strike3, Strike4, JumpStrike}},
    {"berserker_general",         {Strike1, Strike4, Tackle}},
    {"archer",                    {Strike4}},
    {"archer_lieutenant",         {Strike4}},
    {"archer_violet",             {Strike4}},
    {"arbalist",                  {Strike4}},
    {"grenadier_fire",            {Strike4}},
    {"grenadier_acid",            {Strike4}},
    {"footman",                   {Strike1, Strike2, Strike3, Strike4}},
    {"footman_shield",            {Strike1, Strike2}},
    {"footman_lieutenant",        {Strike1, Strike4, Superstrike}},
    {"footman_shield_lieutenant", {Strike1, Strike2, Tackle}},
    {"footman_violet",            {Strike1, Strike4, Superstrike, JumpStrike}},
    {"heavy_knight",              {Strike1}},
    {"heavy_knight_lieutenant",   {Strike1, Strike2, Strike3}},
    {"zuzodi_warrior",            {Strike1, Strike4, DodgeStrike}},
    {"zuzodi_spearman",           {Strike1, Strike2, Strike3, Strike4, Superstrike}},
    {"zuzodi_brawler",            {Strike1, Strike2, JumpStrike}},
    {"vererud",                   {FallStrike, Superstrike}},
    {"skel_war",                  {Strike1, Strike4}},
    {"crystal_golem",             {Strike1, Strike2}},
    {"crystal_golem_mage",        {Superstrike}},
    {"crawler",                   {Strike1, Strike2, Strike3, Strike4}},
    {"crawler_strong",            {Strike1, Strike4, JumpStrike}},
    {"ghoul",                     {Strike1, Strike2, Strike3, Strike4, JumpStrike}},
    {"skeleton",                  {Strike1, Strike4}},
};
// clang-format on

class EachKind : public Roster, public testing::WithParamInterface<Kind> {};

TEST_P(EachKind, ComesToAnIdleHeroAndLandsEveryAttack) {
    EnterYard();
    const auto allLanded = [&] { return std::ranges::includes(landed, GetParam().attacks); };
    const Ref<CharController> enemy = Spawn(GetParam().name, 12);
    // Some moves are only made on the way in, so it is sent back, to either side in turn.
    for (int bout = 0; bout < 8 && (bout < 2 || !allLanded()); ++bout) {
        ASSERT_TRUE(Endure([&] { return HasRecovered(*enemy) && Hero().IsGrounded(); }, 5));
        enemy->Object().SetLocalPosition({Position().x + (bout % 2 == 0 ? 8.5f : -8.5f), home.y, 1});
        enemy->GetComponent<AIController>()->AITurnEvent();
        lifeLost = 0;
        Endure([&] { return lifeLost > 0 && allLanded(); }, 20);
        EXPECT_GT(lifeLost, 0) << "bout " << bout;
    }
    EXPECT_TRUE(allLanded()) << testing::PrintToString(landed);
}

TEST_P(EachKind, GetsUpAfterAFallAndDiesOfItsWounds) {
    Equip(WeaponSkin::Sword);
    EnterYard();
    const Ref<CharController> enemy = Spawn(GetParam().name, 3);
    enemy->ShieldPoints = enemy->ArmorPoints = 0;
    RunSteps(3);
    Strike(&Hero(), *enemy, Strike4);
    ASSERT_TRUE(Endure([&] { return enemy->GetStatus() == CharStatus::Down; }, 3));
    ASSERT_TRUE(Endure([&] { return HasRecovered(*enemy); }, 5));

    bool died = false;
    enemy->OnDie.Add(&Hero(), [&] { died = true; });
    enemy->CurrentLife = 1;
    EXPECT_TRUE(Endure(
        [&] {
            if (!enemy->IsDead()) Strike(&Hero(), *enemy, Strike1);
            return died;
        },
        6));
}

INSTANTIATE_TEST_SUITE_P(Roster, EachKind, testing::ValuesIn(KINDS),
                         [](const auto& info) { return info.param.name; });

TEST_F(Roster, EveryKindOfThePacksIsTestedAndScales) {
    // The library's list is in the order of the kinds, and the packs spawn by that order.
    const auto templateName = [](std::string_view kind) {
        std::string name;
        for (const char letter : kind) {
            if (std::isupper(static_cast<unsigned char>(letter)) && !name.empty()) name += '_';
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
        return name;
    };
    Enter();
    for (int npc = 0; npc < static_cast<int>(ScalableNPC::NUM); ++npc) {
        const Ref<GameObject> kind = QarnResources::GetScalableNPC(static_cast<ScalableNPC>(npc));
        ASSERT_TRUE(kind) << npc;
        EXPECT_EQ(kind->name, templateName(EnumName(static_cast<ScalableNPC>(npc))));
        EXPECT_TRUE(kind->GetComponent<ScalableEnemy>()) << kind->name;
        EXPECT_TRUE(kind->name == "zuzodi_support" || std::ranges::count(KINDS, kind->name, &Kind::name))
            << kind->name;
    }
}

TEST_F(Roster, TheHealerHealsFromEitherSide) {
    EnterYard();
    const Ref<CharController> ally = Spawn("infant", 3, 2);
    ally->GetComponent<AIController>()->SetEnabled(false);
    for (const float side : {8.f, -8.f}) {
        ally->CurrentLife = 10;
        const Ref<CharController> healer = Spawn("zuzodi_support", side, 1);
        EXPECT_TRUE(Endure([&] { return ally->CurrentLife > 10; }, 10)) << side;
        World::Destroy(&healer->Object());
    }
}

TEST_F(Roster, WhoeverComesTooCloseIsAnswered) {
    const struct {
        const char* name;
        Name state;
        bool hurts;
    } answers[] = {{"slave4", "Strike4", true},         {"strongman", "Throw", true},
                   {"archer", "Strike4", true},         {"grenadier_fire", "Strike4", true},
                   {"zuzodi_support", "Strike4", true}, {"crystal_golem_mage", "Strike4", true},
                   {"vererud", "Strike4", true},        {"vererud", "Strike3", false}};
    EnterYard();
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        const Ref<CharController> enemy = Spawn(answer.name, 0.9f);
        ASSERT_TRUE(Endure(
            [&] {
                if (IsFree(Hero()) && enemy->IsCanControl()) {
                    enemy->Object().SetLocalPosition(Position() + Vec3(0.9f, 0, 0));
                }
                return enemy->InState({answer.state});
            },
            40));
        lifeLost = 0;
        const float x = enemy->Object().LocalPosition().x;
        EXPECT_TRUE(Endure(
            [&] { return answer.hurts ? lifeLost > 0 : std::abs(enemy->Object().LocalPosition().x - x) > 5; },
            2.5f));
        EXPECT_TRUE(Endure([&] { return HasRecovered(*enemy); }, 4));
        World::Destroy(&enemy->Object());
        ASSERT_TRUE(Endure([] { return IsFree(Hero()); }, 5));
    }
}

TEST_F(Roster, TheWaryStopAStrikeThatTheySeeComing) {
    Equip(WeaponSkin::Sword);
    EnterYard();
    for (const std::string name : {"shieldman", "infant_general", "zuzodi_brawler"}) {
        SCOPED_TRACE(name);
        const Ref<CharController> enemy = Spawn(name, 1.5f);
        enemy->GetComponent<AIController>()->SetEnabled(false);
        enemy->TurnedRight = enemy->CanBeStunned = false;
        enemy->ShieldPoints = 0;
        Hero().TurnedRight = true;
        Play("10 attack");
        const Name answer = name == "infant_general" ? Name("Riposte") : Name("Block1");
        EXPECT_TRUE(Endure([&] { return enemy->InState({answer}); }, 1));
        ASSERT_TRUE(Endure([] { return IsFree(Hero()); }, 5));
        EXPECT_EQ(LifeLost(*enemy), 0);
        World::Destroy(&enemy->Object());
    }
}

TEST_F(Roster, TheWaryMeetAnArrowEachInTheirOwnWay) {
    const struct {
        const char* name;
        /// None for one who steps out of its way.
        Name answer;
    } answers[] = {{"shieldman_lieutenant", "Block1"}, {"infant_violet", "Strike1"}, {"zuzodi_brawler", {}}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        Equip(WeaponSkin::Shortbow, {Perks::Gar_Shoot});
        EnterYard();
        const Ref<CharController> enemy = Spawn(answer.name, 6);
        enemy->GetComponent<AIController>()->SetEnabled(false);
        enemy->TurnedRight = false;
        enemy->ShieldPoints = enemy->ArmorPoints = 0;
        RunSteps(3);
        Hero().TurnedRight = true;
        Play("super");
        EXPECT_TRUE(Endure(
            [&] {
                const float aside = std::abs(enemy->Object().LocalPosition().z - home.z);
                return answer.answer.Empty() ? aside > 0.5f : enemy->InState({answer.answer});
            },
            2));
        Endure([] { return false; }, 1.5f);
        EXPECT_EQ(LifeLost(*enemy), 0);
    }
}

TEST_F(Roster, AnEliteComesOutOfEachSpecialMove) {
    Persistence::Instance->gameMode = GameMode::Challenges;
    EnterYard();
    std::map<Name, int> seen;
    for (int bout = 0; bout < 16; ++bout) {
        const Ref<CharController> enemy = Spawn("infant", 3);
        enemy->GetComponent<ScalableEnemy>()->SetElite();
        EXPECT_TRUE(enemy->Object().FindDescendant("Crown")->ActiveInHierarchy());
        RunSteps(3);
        for (int wound = 0; wound < 5; ++wound) enemy->DoDmg(1);
        if (Endure([&] { return enemy->InState({"MagicStanceCast", "RandomBoss-Enrage"}); }, 2)) {
            ++seen[enemy->CurrentAnimationHash];
            EXPECT_TRUE(Endure([&] { return HasRecovered(*enemy); }, 2));
        }
        World::Destroy(&enemy->Object());
    }
    EXPECT_EQ(seen.size(), 2);
}

}  // namespace
