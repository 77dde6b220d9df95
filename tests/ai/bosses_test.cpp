/*
 * Fights the bosses in a bare yard whose level script answers their messages and counts them in
 * `heard`. The playthrough tests run over the table `BOSSES`: one waits until every listed move
 * has been seen, the other lets the bot fight and expects the outcome that the boss's level
 * implies. The remaining tests each stage one special rule, such as a shield, a shed part or a
 * spell's warning. `SpawnBoss` also records the boss in the yard, because the script's handlers
 * act on him.
 */
#include "ai/ai_controller.h"
#include "ai/bosses/special_fireboss.h"
#include "ai/bosses/special_random_boss.h"
#include "ai/bosses/special_skelwar_necromancer.h"
#include "ai/bosses/special_skelwar_script.h"
#include "characters/inclined_physics.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/objects/script_controller.h"
#include "engine/render/model_renderer.h"
#include "lab/bot/playthrough.h"
#include "support/fight_test.h"

/// The least that the bosses need of their levels.
class LS_BossYard : public LevelScript {
public:
    // Set by `SpawnBoss`. The handlers for bombardment and chanting use it, so it must be set
    // before those messages come.
    Ref<CharController> boss;
    /// How often each message has come.
    std::map<std::string, int> heard;

    static void Describe(TypeInfo<LS_BossYard>& type) {
        type.Inherits<LevelScript>();
        type.Handlers(MEMBER(BombardEvent), MEMBER(BombardEncounterEvent), MEMBER(OnChantingOver),
                      MEMBER(EndEvent), MEMBER(BattleWon), MEMBER(BossEvent), MEMBER(Event1000),
                      MEMBER(DuplicateEvent), MEMBER(BossCastEvent), MEMBER(OnBossHit), MEMBER(EventFinish));
    }

private:
    // Stands in for the level's part in the bombardment: it drops a meteor in the middle and
    // brings the boss back down three seconds later. Without this he would not get his control
    // back.
    void Bombard(const char* message) {
        ++heard[message];
        World::Instantiate(Template("bosses/meteor"), LevelSettings::SPT())->SetLocalPosition({0, 0.06f, 0});
        TimeEvent(3, [this] {
            // The product clears the height and the sum sets it to 1.2, so (5, 9, 2) becomes (5,
            // 1.2, 2). He is placed before his physics is switched on again.
            boss->Object().SetLocalPosition(boss->Object().LocalPosition() * Vec3(1, 0, 1) +
                                            Vec3(0, 1.2f, 0));
            boss->physComp->Disable = false;
            boss->GetComponent<Special_Fireboss>()->ballonFirestream->SetActive(false);
            boss->GetComponent<Special_Fireboss>()->LandAnimation();
            boss->InvulnerableEvent(0);
            boss->EnableControlEvent();
        });
    }
    void BombardEvent() { Bombard("BombardEvent"); }
    void BombardEncounterEvent() { Bombard("BombardEncounterEvent"); }
    // Puts a skeleton three to the left of the runesinger and hands it to him as his summon, on
    // which his shield then depends.
    void OnChantingOver() {
        ++heard["OnChantingOver"];
        const Vec3 place = boss->Object().Position() - Vec3(3, 0, 0);
        boss->GetComponent<Special_SkelwarNecromancer>()->SetSummoned(
            {LevelSettings::SpawnAICharacter(Template("enemies/skeleton"), place)});
    }
    void EndEvent() { ++heard["EndEvent"]; }
    void BattleWon() { ++heard["BattleWon"]; }
    void BossEvent() { ++heard["BossEvent"]; }
    void Event1000() { ++heard["Event1000"]; }
    void DuplicateEvent() { ++heard["DuplicateEvent"]; }
    void BossCastEvent() { ++heard["BossCastEvent"]; }
    void OnBossHit() { ++heard["OnBossHit"]; }
    void EventFinish() { ++heard["EventFinish"]; }
};
REGISTER_COMPONENT(LS_BossYard);

namespace {

/// The camera stands still, as it does in a boss's fight.
const std::string YARD = R"(
base: kits/yard
LS_BossYard: {}
children:
  - {base: markers/waypoint, at: [0, 3, 0], Waypoint: {Index: 0, ScriptBlocked: true}}
  - {base: markers/waypoint, at: [0.1, 3, 0], Waypoint: {Index: 1}}
)";

LS_BossYard& Yard() {
    return *LevelScript::Instance.As<LS_BossYard>();
}

// `x` is measured from the level root. A random boss gets stage 2 and a runesinger starts out
// chanting; bosses without these components are left as the template made them.
Ref<CharController> SpawnBoss(const std::string& name, float x = 6) {
    const Ref<GameObject> boss = LevelSettings::SpawnAICharacter(
        Template("bosses/" + name), LevelSettings::SPT()->TransformPoint({x, 1.2f, 0}));
    if (const auto leader = boss->GetComponent<Special_RandomBoss>()) leader->Calculate(2);
    if (const auto singer = boss->GetComponent<Special_SkelwarNecromancer>())
        singer->SetStage(Special_SkelwarNecromancer::CHANTING);
    return Yard().boss = boss->GetComponent<CharController>();
}

/// The runesinger has no brain while he chants, so the plain route would overlook him.
class YardRoute : public Route {
    void Play(Bot& bot) override {
        if (!bot.Fight() && !Yard().boss->IsDead()) bot.FightWith(*Yard().boss);
    }
};
// The name must equal the scene that `Begin` starts from, since the route is registered under it.
const RouteRegistration<YardRoute> registration("BossYard");

// `moves` mixes animator states with message names; the test looks for each name in both places. A
// `level` of 0 turns the second playthrough test around: the boss must then survive.
struct Boss {
    std::string name;
    /// The hero's; 0 if it cannot be beaten alone.
    int level;
    /// Its animator's states, and its messages to the level.
    std::set<std::string> moves;
    /// One on which all of them come up.
    int difficulty = 0;
};

// GoogleTest finds this by its name and parameter type, and prints the boss's name for the
// parameter.
void PrintTo(const Boss& boss, std::ostream* out) {
    *out << boss.name;
}

// clang-format off
const std::vector<Boss> BOSSES{
    {"vererud",          4,  {"Strike1", "Strike2", "Strike3", "Strike4", "Superstrike"}},
    {"crystal_golem",    0,  {"Strike1", "Strike2", "Special_CrystalGolemCast"}},
    {"pyromancer",       25, {"Strike1", "Superstrike", "FirebossTackle", "FirebossFireGrenade", "FirebossFireGrenadeX3",
                              "FirebossFixingGun", "FirebossSpecialLand", "BombardEvent", "BombardEncounterEvent", "EndEvent"}},
    {"arch_mage",        22, {"Strike1", "Superstrike", "Special_ArchVererudAttack0", "Special_ArchVererudAttack1",
                              "Special_ArchVererudAttack2", "Special_ArchVererudAttack3", "Special_ArchVererudSpecialMelee",
                              "Special_ArchVererudTired", "DuplicateEvent"}},
    {"arch_mage_double", 22, {"Strike1", "Superstrike"}},
    {"flying_arch_mage", 0,  {"Strike1", "Special_VererudFlySpecialCast0", "Special_VererudFlySpecialCast1",
                              "Special_VererudFlySpecialCast2", "Special_VererudFlySpecialCast3"}},
    {"phantom",          20, {"Strike1"}},
    {"berserker",        16, {"Strike1", "Strike4", "Block1", "Block2", "Tackle", "Special_ZuzodiBerserk_startRage",
                              "Special_ZuzodiBerserk_endRage"}},
    {"tavern_berserker", 9,  {"Strike1", "Strike4", "JumpStrike", "Tackle", "BossEvent"}},
    {"runesinger",       16, {"Strike1", "NecroruneAn", "NecroruneKah", "NecroruneSem", "NecroruneTarr", "NecroruneDze",
                              "NecroruneDah", "NecrorunePis", "NecroruneRah", "OnChantingOver", "BattleWon"}},
    {"golden",           25, {"Strike1", "Superstrike", "GoldenBossLongcast", "GoldenBossLongcastEnd", "RandomBoss-Enrage",
                              "BossCastEvent"}, 2},
    {"executioner",      24, {"Strike1", "Strike2", "Strike3", "Superstrike", "RandomBoss-Enrage"}},
    {"duellist",         20, {"Strike1", "Superstrike", "Riposte", "RandomBoss-Enrage"}},
    {"warlock",          20, {"Strike1", "Superstrike", "RandomBoss-Enrage"}},
};
// clang-format on

class BossPlaythrough : public GameTest, public testing::WithParamInterface<Boss> {
protected:
    // The scene is added before the playthrough is built, because the options refer to it by name.
    void Begin(int level, int difficulty) {
        AddContent("scenes/BossYard.yaml", YARD);
        Playthrough::Options options;
        options.from = "BossYard";
        options.level = level;
        options.difficulty = difficulty;
        run.emplace(options);
        RunSeconds(1);
        run->Observe();
    }

    static CharController& Hero() { return *PlayerSpawnpoint::GetPlayerCC(0); }

    // Empty until `Begin`, which has to run before anything presses buttons.
    std::optional<Playthrough> run;
};

TEST_P(BossPlaythrough, UsesEveryOneOfItsMoves) {
    constexpr int SECOND = 60;
    Begin(20, GetParam().difficulty);
    std::set<std::string> missing = GetParam().moves;
    Ref<CharController> boss = SpawnBoss(GetParam().name);
    // Up to 54000 frames, or 900 seconds at 60 a second, but the loop ends as soon as nothing is
    // missing.
    for (int frame = 0; frame < 900 * SECOND && !missing.empty(); ++frame) {
        // The hero fights for a third of the time, and otherwise stands where he is put, near or far.
        if (frame / (8 * SECOND) % 3 == 2) {
            // Frames 960 to 1439 of each 1440: the last 8 of every 24 seconds.
            run->PressButtons();
        } else if (frame % (4 * SECOND) == 0) {
            // Puts the hero on the far side of the middle: a boss at x = 6 finds him at -3, nine
            // away.
            Hero().Object().SetLocalPosition({-3 * Sign(boss->Object().LocalPosition().x), 1.2f, 0});
        }
        // Refilled before each frame, so that the hero outlasts the boss however long the moves
        // take to appear.
        Hero().CurrentLife = Hero().MaxLife = 10000;
        World::RunFrame();
        // Looked at after every frame, so that a brief animator state is not missed. Messages stay
        // in `heard`, even after the boss who sent them has been replaced.
        std::erase_if(missing, [&](const std::string& move) {
            return boss->InState({Name(move)}) || Yard().heard.contains(move);
        });
        if (boss->IsDead() && frame % (4 * SECOND) == 0) boss = SpawnBoss(GetParam().name);
    }
    // Comparing with an empty set, rather than testing for emptiness, makes a failure list the
    // missing moves.
    EXPECT_EQ(missing, std::set<std::string>());
}

TEST_P(BossPlaythrough, FallsToTheBotOnlyIfItCanBeBeatenAlone) {
    const bool beatable = GetParam().level > 0;
    Begin(beatable ? GetParam().level : 30, 1);
    const Ref<CharController> boss = SpawnBoss(GetParam().name);
    // The condition also plays: it presses the bot's buttons before it looks whether someone has
    // died.
    const bool decided = RunUntil(
        [&] {
            run->PressButtons();
            return boss->IsDead() || Hero().IsDead();
        },
        beatable ? 400 : 60);
    // For a boss that can be beaten, running out of time and the hero's death both fail. For the
    // others both are fine, and only the boss's death fails.
    EXPECT_EQ(decided && boss->IsDead(), beatable)
        << "the boss has " << boss->CurrentLife << " of " << boss->MaxLife;
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossPlaythrough, testing::ValuesIn(BOSSES),
                         [](const auto& info) { return info.param.name; });

using BossTest = FightTest;

TEST_F(BossTest, TheMinesMageFallsOnlyToHisGolemsLightning) {
    Enter(YARD + R"(
  - {name: Golem, base: bosses/crystal_golem, at: [7, 1.2, 0], AIController: {enabled: false}}
  - {name: Mage, base: bosses/mines_mage, at: [3, 1.2, 0], Special_VererudBossScript: {bossCC: "@Golem"}}
)");
    const auto golem = Find<CharController>("Golem");
    const auto mage = Find<CharController>("Mage");
    Hero().Object().SetLocalPosition({0, 1.2f, 0});
    EXPECT_EQ(Strike(&Hero(), *mage, AttackId::Superstrike), HitReaction::Blocked);

    // Each round wears the golem down to 100 life and waits until he is full again. By then his
    // bolt has cost the mage another 100, so the three rounds take 100, 200 and 300 in all.
    for (int bolt = 1; bolt <= 3; ++bolt) {
        for (int hit = 0; hit < 6; ++hit) Strike(&Hero(), *golem, AttackId::Strike1);
        EXPECT_EQ(golem->CurrentLife, 100);
        ASSERT_TRUE(RunUntil([&] { return golem->CurrentLife == golem->MaxLife; }));
        EXPECT_EQ(LifeLost(*mage), 100 * bolt);
        RunSeconds(3);
    }
    EXPECT_TRUE(mage->InState({"Special_VererudDie"}));
    EXPECT_EQ(LifeLost(Hero()), 0);
    // The whole map is compared, so any further message would fail the test as well.
    EXPECT_EQ(Yard().heard, (std::map<std::string, int>{{"EventFinish", 1}, {"OnBossHit", 3}}));
}

TEST_F(BossTest, AGolemWithNobodyToAimAtStillEndsItsCast) {
    Enter(YARD);
    const auto golem = SpawnBoss("crystal_golem");
    golem->myAIController->SetEnabled(false);
    RunSteps(2);
    for (int hit = 0; hit < 5; ++hit) Strike(&Hero(), *golem, AttackId::Strike1);
    // Emptied after the blows, which still need the hero, and before the cast, which must find
    // nobody.
    PlayerSpawnpoint::Instance->charControllers.clear();
    // Without this check a golem that had lost no life would pass the next line at once.
    ASSERT_EQ(golem->CurrentLife, 100);
    EXPECT_TRUE(RunUntil([&] { return golem->CurrentLife == golem->MaxLife; }));
}

TEST_F(BossTest, TheRunesingersShieldFallsWithASummonThatHasVanished) {
    Enter(YARD);
    // Keeps the hero out of the fight while the test waits for the chant to end.
    Hero().CantBeAttacked = true;
    const auto singer = SpawnBoss("runesinger");
    ASSERT_TRUE(RunUntil([&] { return Yard().heard.contains("OnChantingOver"); }, 20));
    RunSeconds(1);
    EXPECT_EQ(Strike(&Hero(), *singer, AttackId::Strike1), HitReaction::Blocked);
    // Removed outright rather than killed, so the shield has to notice that the summon is gone
    // without a death to tell it.
    World::Destroy(World::Find("skeleton"));
    RunSteps(3);
    EXPECT_EQ(Strike(&Hero(), *singer, AttackId::Strike1), HitReaction::Hit);
}

TEST_F(BossTest, ThePyromancerShedsAPartForEachLifeUnitAndEndsTheStageOnce) {
    Enter(YARD);
    const auto boss = SpawnBoss("pyromancer");
    boss->myAIController->SetEnabled(false);
    RunSteps(2);
    boss->DoDmg(1);
    // With the blow before it, this makes two life units and one point: enough to shed the helm
    // but not the boiler.
    boss->DoDmg(2 * boss->LifeUnit());
    EXPECT_FALSE(World::Find("Helm"));
    EXPECT_TRUE(World::Find("Boiler"));
    RunSeconds(4);
    const Vec3 helm = World::Find("loose_helm")->LocalPosition();
    EXPECT_NEAR(helm.y, 0.4f, 0.3f);
    EXPECT_NEAR(helm.x, 6, 6);

    // As much as his full life, so it is enough whatever he has left. The blow after it must not
    // end the stage again.
    boss->DoDmg(boss->MaxLife);
    boss->DoDmg(1);
    EXPECT_EQ(Yard().heard["EndEvent"], 1);
}

TEST_F(BossTest, APhantomDrawsItsSwordLastAndLosesItFirst) {
    Enter(YARD);
    const auto phantom = SpawnBoss("phantom")->GetComponent<Special_SkelwarScript>();
    const auto dissolved = [&] {
        const auto mesh = phantom->Object().FindDescendant("Mesh")->GetComponent<ModelRenderer>();
        return mesh->GetMaterial().GetVector("_DissolveParams").y;
    };
    // The steps add up: the sword is still hidden after 75 and drawn by 155. On the way back it is
    // gone within 20, while the body needs up to 155 to dissolve.
    RunSteps(75);
    EXPECT_NEAR(dissolved(), 0.5f, 0.1f);
    EXPECT_FALSE(phantom->sword->ActiveInHierarchy());
    RunSteps(80);
    EXPECT_TRUE(phantom->sword->ActiveInHierarchy());
    phantom->AppearBack();
    RunSteps(20);
    EXPECT_FALSE(phantom->sword->ActiveInHierarchy());
    RunSteps(135);
    EXPECT_GE(dissolved(), 1.5f);
}

TEST_F(BossTest, EachSpellWarnsAndThenHurtsAHeroInItsWayOnce) {
    const struct {
        const char* spell;
        Vec3 place;
        float warningSeconds;
    } cases[] = {
        {"bosses/meteor", {2, 0.06f, 0}, 2},
        {"bosses/eruption", {0, 0.06f, 0}, 0.9f},
        {"fx/magic_nova", {4, 0, 0}, 0.5f},
        {"fx/magic_train", {6, 0.5f, 0}, 0.5f},
    };
    // The yard is entered afresh for each spell, so neither hits nor leftovers carry over to the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spell);
        Enter(YARD);
        Hero().Object().SetLocalPosition({0, 1.2f, 0});
        int hits = 0;
        Hero().OnHit.Add(&Hero(), [&](int) { ++hits; });
        const auto spell = World::Instantiate(Template(c.spell), LevelSettings::SPT());
        spell->SetLocalPosition(c.place);
        // The quotient need not come out whole in floating point, so it is rounded to a number of
        // steps.
        RunSteps(RoundToInt(c.warningSeconds / Clock::STEP));
        EXPECT_EQ(hits, 0);
        // The reference turns false once the spell's object is destroyed, so the hits are counted
        // over its whole life.
        EXPECT_TRUE(RunUntil([&] { return !spell; }));
        EXPECT_EQ(hits, 1);
    }
}

}  // namespace
