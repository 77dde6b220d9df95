#include "ai/attacks/special_grenade.h"
#include "characters/char_states.h"
#include "characters/special_character_mage.h"
#include "combat_data/attack_id.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/scene/template.h"
#include "items/item_full_desc.h"
#include "items/weapon_full_desc.h"
#include "lab/bot/outfit.h"
#include "lab/bot/playthrough.h"
#include "modes/challenges/camp_traders.h"
#include "modes/challenges/scalable_npc.h"
#include "modes/scalable/scalable_level_script.h"
#include "players/player_spawnpoint.h"
#include "support/game_test.h"

namespace {

/// A hero of the bot's and one enemy, fought out in the yard.
class DuelPlaythrough : public GameTest, public testing::WithParamInterface<CharClass> {
protected:
    Ref<CharController> Enemy(const Ref<GameObject>& original) {
        return LevelSettings::SpawnAICharacter(original, LevelSettings::SPT()->TransformPoint({4, 1.2f, 1}))
            ->GetComponent<CharController>();
    }

    bool FightItOut(Playthrough& run, const CharController& hero, const CharController& enemy) {
        return RunUntil(
            [&] {
                run.Observe();
                run.PressButtons();
                return enemy.IsDead() || hero.IsDead();
            },
            240);
    }
};

class RosterPlaythrough : public DuelPlaythrough {};

TEST_P(RosterPlaythrough, AHeroOfLevel25BeatsEveryEnemyOnNormal) {
    for (int kind = 0; kind < ToInt(ScalableNPC::NUM); ++kind) {
        World::Reset();
        Playthrough run(
            {.from = "Yard", .charClass = GetParam(), .difficulty = 1, .seed = kind, .level = 25});
        RunFrames(1);
        const Ref<CharController> hero = CharController::All().front();
        const Ref<CharController> enemy =
            Enemy(QarnResources::GetScalableNPC(static_cast<ScalableNPC>(kind)));
        const bool over = FightItOut(run, *hero, *enemy);
        EXPECT_TRUE(over && enemy->IsDead())
            << enemy->Object().name << " has " << enemy->CurrentLife << " life left";
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, RosterPlaythrough,
                         testing::Values(CharClass::Warrior, CharClass::Rogue, CharClass::Mage,
                                         CharClass::Archer));

class BridgePlaythrough : public DuelPlaythrough {};

// The bridge's warden, at its level with a weapon that pierces shields, answers a blow that his guard turns.
// The hero crosses the whole bridge on one life bar, so he must come out of the fight with most of it.
TEST_P(BridgePlaythrough, AHeroOfTheBridgesLevelBeatsItsWardenWithLifeToSpareOnNormal) {
    Playthrough run({.from = "Yard", .charClass = GetParam(), .difficulty = 1, .seed = 3, .level = 16});
    RunFrames(1);
    const Ref<CharController> hero = CharController::All().front();
    const Ref<CharController> warden = Enemy(Template("bridge/bridge_warden"));
    EXPECT_TRUE(FightItOut(run, *hero, *warden) && warden->IsDead())
        << "the warden has " << warden->CurrentLife << " life left";
    EXPECT_GT(2 * hero->CurrentLife, hero->MaxLife);
}

INSTANTIATE_TEST_SUITE_P(Classes, BridgePlaythrough,
                         testing::Values(CharClass::Warrior, CharClass::Rogue, CharClass::Mage,
                                         CharClass::Archer));

class SpellPlaythrough : public DuelPlaythrough {};

// A book's reading pierces shields and armour no better than a swing of it, while the bolt goes through them
// at its full strength: against them a mage swings the book and keeps his mana for the bolt. Against bare
// life the reading is worth its mana.
TEST_F(SpellPlaythrough, AMageKeepsHisManaForTheBoltWhileShieldsOrArmourStand) {
    const struct {
        const char* enemy;
        bool armourBroken;
        bool keepsMana;
    } CASES[] = {
        {"bridge/shielded_golem", false, true},
        {"enemies/footman", false, true},
        {"enemies/footman", true, false},
    };
    for (const auto& c : CASES) {
        World::Reset();
        Playthrough run(
            {.from = "Yard", .charClass = CharClass::Mage, .difficulty = 1, .seed = 3, .level = 16});
        PersData& record = *Persistence::GetPData(0);
        if (record.weapons[0]->Skin != WeaponSkin::Book) std::swap(record.weapons[0], record.weapons[1]);
        RunFrames(1);
        const Ref<CharController> hero = CharController::All().front();
        ASSERT_TRUE(hero->Wields(WeaponSkin::Book));
        const Ref<CharController> enemy = Enemy(Template(c.enemy));
        if (c.armourBroken) enemy->CurrentLife = enemy->MaxLife - G::LIFE_MULT;
        const int life = enemy->CurrentLife;
        // Short of a bolt, he fights where he stands.
        hero->CurrentStamina = 2;
        int least = hero->CurrentStamina;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            run.Observe();
            run.PressButtons();
            RunFrames(1);
            least = std::min(least, hero->CurrentStamina);
        }
        EXPECT_LT(enemy->CurrentLife, life) << c.enemy << " was never struck";
        EXPECT_EQ(least == 2, c.keepsMana) << c.enemy << (c.armourBroken ? " past his armour" : "");
    }
}

// A mage low on life, with most of his bar gone, casts his healing spell before he thinks of his draught.
TEST_F(SpellPlaythrough, AHurtMageMendsHimselfWithHisSpell) {
    Playthrough run({.from = "Yard", .charClass = CharClass::Mage, .difficulty = 1, .seed = 3, .level = 25});
    RunFrames(1);
    const Ref<CharController> hero = CharController::All().front();
    ASSERT_TRUE(hero->PerkAllowed(Perks::Mag_HealSpell, true));
    Enemy(Template("bridge/bridge_warden"));
    const int unit = hero->LifeUnit();
    hero->CurrentLife = static_cast<int>(0.55f * static_cast<float>(hero->MaxLife)) / unit * unit + unit / 4;
    const int hurt = hero->CurrentLife;
    const bool mended = RunUntil(
        [&] {
            run.Observe();
            run.PressButtons();
            return hero->CurrentLife > hurt;
        },
        5);
    EXPECT_TRUE(mended);
    EXPECT_EQ(hero->ItemUsedTimes, 0);
    EXPECT_LT(hero->CurrentStamina, hero->MaxStamina);
}

// No blow passes through the protection spell's shield into the life behind it, so a mage who knows the
// spell raises the shield as soon as it is down, and spends nothing on it while it stands.
TEST_F(SpellPlaythrough, AMageRaisesHisShieldOnceItIsDown) {
    const struct {
        int shield;
        bool casts;
    } CASES[] = {{0, true}, {40, false}};
    for (const auto& c : CASES) {
        World::Reset();
        Playthrough run(
            {.from = "Yard", .charClass = CharClass::Mage, .difficulty = 1, .seed = 3, .level = 45});
        RunFrames(1);
        const Ref<CharController> hero = CharController::All().front();
        ASSERT_TRUE(hero->PerkAllowed(Perks::Mag_ProtectionSpell, true));
        Enemy(Template("enemies/footman"));
        hero->TempShields = c.shield;
        bool raised = false;
        bool castOverShield = false;
        bool casting = false;
        for (int frame = 0; frame < 2 * 60; ++frame) {
            const bool shielded = hero->TempShields > 0;
            const bool wasCasting = casting;
            run.Observe();
            run.PressButtons();
            RunFrames(1);
            casting = hero->InState({CharStates::AnimationHash_SpecialMageSpell3});
            castOverShield = castOverShield || (casting && !wasCasting && shielded);
            raised = raised || hero->TempShields > c.shield;
        }
        EXPECT_EQ(raised, c.casts) << "with a shield of " << c.shield;
        EXPECT_FALSE(castOverShield) << "with a shield of " << c.shield;
    }
}

// Where every blow taken counts ten times, the shield that takes any one blow whole is worth more than a
// bolt or the book's reading: a mage who knows the spell keeps his mana for it. Elsewhere he sends the bolt.
TEST_F(SpellPlaythrough, WhereEveryBlowCountsTenTimesAMageKeepsHisManaForHisShield) {
    for (const bool untouchable : {false, true}) {
        World::Reset();
        // The yard, as a mission whose challenges are set here.
        AddContent("scenes/MissionYard.yaml", R"(base: kits/yard
ScalableLevelScript: {}
LevelSettings: {DontSaveOnLevelEnter: true}
children:
  - {name: Start, base: markers/waypoint, at: [0, 3, 0], Waypoint: {Index: 0, BothWays: true}}
  - {name: End, base: markers/waypoint, at: [60, 3, 0], Waypoint: {Index: 1}}
  - {base: markers/respawn, at: [0, 1.2, 0]})");
        Playthrough run({.mode = Playthrough::Mode::Adventure,
                         .from = "MissionYard",
                         .charClass = CharClass::Mage,
                         .seed = 3,
                         .level = 45});
        RunFrames(1);
        const Ref<CharController> hero = CharController::All().front();
        ASSERT_TRUE(hero->PerkAllowed(Perks::Mag_ProtectionSpell, true));
        ASSERT_TRUE(RunUntil(
            [&] {
                run.Observe();
                run.PressButtons();
                return !LevelSettings::IsPaused();
            },
            30));
        LevelScript::Instance.As<ScalableLevelScript>()->Challenges =
            untouchable ? CGMChallenges::Untouchable : CGMChallenges::None;
        // His shield stands and no blow gets through it, so only a bolt or a reading would spend his mana.
        hero->CantBeHurt = true;
        hero->TempShields = hero->LifeUnit() - 1;
        hero->CurrentStamina = SpecialCharacterMage::FULL_MANA;
        Enemy(Template("enemies/footman"));
        int least = hero->CurrentStamina;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            run.Observe();
            run.PressButtons();
            RunFrames(1);
            least = std::min(least, hero->CurrentStamina);
        }
        EXPECT_EQ(least == SpecialCharacterMage::FULL_MANA, untouchable)
            << (untouchable ? "untouchable" : "plain");
    }
}

class GuardPlaythrough : public DuelPlaythrough {};

// A blow that goes through a raised guard is to be got out of the way of, not blocked: the last of a combo,
// the great weapons' crushing blows and a shooter's shot; a plain sword's first blow is blocked.
TEST_F(GuardPlaythrough, TheBotKnowsWhichBlowsGoThroughAGuard) {
    const struct {
        const char* enemy;
        int blow;
        bool throughGuard;
    } CASES[] = {
        {"enemies/footman", AttackId::Strike1, false},
        {"enemies/footman", AttackId::Strike4, true},
        {"enemies/heavy_knight", AttackId::Strike1, true},
        {"enemies/archer", AttackId::Strike1, true},
    };
    for (const auto& blow : CASES) {
        World::Reset();
        Playthrough run({.from = "Yard", .charClass = CharClass::Rogue, .seed = 3, .level = 45});
        RunFrames(1);
        const Ref<CharController> enemy = Enemy(Template(blow.enemy));
        Bot bot(0, 1);
        const bool seen = RunUntil(
            [&] {
                if (enemy->IsCanControl()) enemy->InputStrike(blow.blow);
                return enemy->IsAttackPrepare() || enemy->IsComboStriking();
            },
            3);
        ASSERT_TRUE(seen) << blow.enemy << " never struck";
        EXPECT_EQ(bot.CannotBlock(*enemy), blow.throughGuard) << blow.enemy << " blow " << blow.blow;
    }
}

// The temple's mage strikes the length of his lane with his lightning the moment it leaves his hand, so the
// hero in that lane steps out of it as soon as the wind-up shows. His blast lands about him by its reach, out
// of which the hero runs instead; a hero beside his lane, or behind him, has nothing to step out of.
TEST_F(GuardPlaythrough, TheBotStepsOutOfTheLaneOfAShotThatItsGuardDoesNotStop) {
    constexpr int SEED = 3;
    const struct {
        int blow;
        Vec3 heroFromMage;
        bool stepsAside;
    } CASES[] = {
        {AttackId::Strike2, {-6, 0, 0}, true},     {AttackId::Strike2, {-6, 0, 0.5f}, true},
        {AttackId::Strike2, {-6, 0, 1.5f}, false}, {AttackId::Strike2, {6, 0, 0}, false},
        {AttackId::Strike4, {-1.5f, 0, 0}, false},
    };
    for (const auto& shot : CASES) {
        World::Reset();
        Playthrough run(
            {.from = "Yard", .charClass = CharClass::Mage, .difficulty = 1, .seed = 3, .level = 18});
        RunFrames(1);
        const Ref<CharController> hero = CharController::All().front();
        const Ref<CharController> mage = Enemy(Template("temple/mage"));
        Bot bot(0, SEED);
        ASSERT_TRUE(bot.Notices(*mage));
        const Vec3 at = LevelSettings::SPT()->InverseTransformPoint(mage->Object().Position());
        hero->Object().SetPosition(LevelSettings::SPT()->TransformPoint(at + shot.heroFromMage));
        mage->TurnedRight = false;
        const bool woundUp = RunUntil(
            [&] {
                if (mage->IsCanControl()) mage->InputStrike(shot.blow);
                return mage->IsAttackPrepare();
            },
            3);
        ASSERT_TRUE(woundUp) << "the mage never began spell " << shot.blow;
        EXPECT_EQ(bot.LeaveLaneOfShot(), shot.stepsAside)
            << "spell " << shot.blow << " with the hero at " << shot.heroFromMage.x << ", "
            << shot.heroFromMage.z;
        EXPECT_TRUE(bot.CannotBlock(*mage));
    }
}

class SharingPlaythrough : public DuelPlaythrough {};

// A pair shares the kills as two friends do: the warrior is behind in experience, so his partner leaves him
// the last blow of the enemies they fight together. On easy both go for every enemy, so without it the kills
// fall half and half. A hero who is badly hurt is left none: the one ahead then finishes the enemies himself.
TEST_F(SharingPlaythrough, TheHeroBehindLandsTheLastBlowWhileHeIsHale) {
    constexpr int ENEMIES = 6;
    for (const bool behindIsHurt : {false, true}) {
        World::Reset();
        Playthrough run({.from = "Yard",
                         .charClass = CharClass::Warrior,
                         .players = 2,
                         .difficulty = 0,
                         .seed = 9901,
                         .level = 16});
        RunFrames(1);
        Persistence::GetPData(1)->Exp += 500;
        std::array<int, 2> kills{};
        for (const int id : {0, 1}) {
            const Ref<CharController> hero = PlayerSpawnpoint::GetPlayerCC(id);
            hero->OnKill.Add(nullptr, [&kills, id] { ++kills[id]; });
        }
        const Ref<CharController> behind = PlayerSpawnpoint::GetPlayerCC(0);
        for (int i = 0; i < ENEMIES; ++i) {
            const Ref<CharController> enemy = Enemy(Template("enemies/footman"));
            const bool over = RunUntil(
                [&] {
                    if (behindIsHurt)
                        behind->CurrentLife = std::min(behind->CurrentLife, behind->MaxLife / 4);
                    run.Observe();
                    run.PressButtons();
                    return enemy->IsDead();
                },
                60);
            ASSERT_TRUE(over) << "enemy " << i << " has " << enemy->CurrentLife << " life left";
        }
        if (behindIsHurt) {
            EXPECT_GT(kills[1], 0) << "the hero ahead left every kill to a hurt partner";
        } else {
            EXPECT_LE(kills[1], 1) << "the hero ahead took kills from the one behind";
            EXPECT_GE(kills[0], ENEMIES / 2);
        }
    }
}

class ChopPlaythrough : public DuelPlaythrough {
protected:
    /// The life that the hero of this class loses to the heavy knight's first chop, from a step and a half
    /// in front of him, fighting with care or not, and with his mana or without it.
    int LifeLostToTheChop(CharClass charClass, bool careful, bool outOfMana = false) {
        // The bot of this seed notices the first blow that it sees: it misses one in four.
        constexpr int SEED = 3;
        Playthrough run({.from = "Yard", .charClass = charClass, .seed = SEED, .level = 45});
        RunFrames(1);
        if (careful) Persistence::Instance->gameMode = GameMode::Challenges;
        const Ref<CharController> hero = CharController::All().front();
        EXPECT_TRUE(Bot(0, SEED).Notices(*hero));
        const Ref<CharController> knight = Enemy(Template("enemies/heavy_knight"));
        const Vec3 at = LevelSettings::SPT()->InverseTransformPoint(knight->Object().Position());
        hero->Object().SetPosition(LevelSettings::SPT()->TransformPoint(at - Vec3(1.5f, 0, 0)));
        if (outOfMana) hero->CurrentStamina = 0;
        const int life = hero->CurrentLife;
        bool woundUp = false;
        const bool fallen = RunUntil(
            [&] {
                woundUp = woundUp || knight->IsAttackPrepare();
                run.Observe();
                run.PressButtons();
                return woundUp && Bot::SecondsToBlow(*knight).value_or(0) < -0.2f;
            },
            6);
        EXPECT_TRUE(fallen) << "the knight never chopped";
        return life - hero->CurrentLife;
    }
};

// The heavy knight's chop goes through a guard and reaches three units, further than a dodge's hop carries
// a hero out of it: taken as the wind-up shows, the dodge is over before the blade comes down. Rolled just
// before the blow lands, it lets the blow pass through.
TEST_P(ChopPlaythrough, ADodgeTimedToTheHeavyKnightsChopLetsItPassThrough) {
    EXPECT_EQ(LifeLostToTheChop(GetParam(), true), 0) << EnumName(GetParam()) << " was struck";
}

// A mage in cloth has no life to trade for a crushing blow, so he keeps out of the chop in the story too,
// even when he is out of mana and fights where he stands rather than stand off to send his bolt.
TEST_F(ChopPlaythrough, AMageKeepsOutOfTheChopInTheStoryToo) {
    EXPECT_EQ(LifeLostToTheChop(CharClass::Mage, false, true), 0);
}

INSTANTIATE_TEST_SUITE_P(Classes, ChopPlaythrough,
                         testing::Values(CharClass::Warrior, CharClass::Rogue, CharClass::Mage,
                                         CharClass::Archer));

class ShotPlaythrough : public DuelPlaythrough {};

// Where one shot costs a life bar, a shot drawn on the hero is got out of the lane of: with his back to the
// fence the hero crosses the lane rather than press against the fence, and from right on a golem's line of
// aim he keeps to one side of it rather than turn back at every step. Across the open ground he fights on
// through the draw and steps aside in time.
TEST_F(ShotPlaythrough, TheBotGetsOutOfTheLaneOfAShotDrawnOnIt) {
    // The bot of this seed notices the first blow that it sees: it misses one in four.
    constexpr int SEED = 3;
    const struct {
        const char* shooter;
        float heroZ, laneZ, apart;
    } CASES[] = {
        {"enemies/archer_lieutenant", 2.5f, 2, 3},
        {"enemies/arbalist", -2.5f, -2.1f, 6},
        {"enemies/archer_lieutenant", 0, -0.4f, 6},
        {"enemies/crystal_golem_mage", 0, 0, 6},
    };
    for (const auto& shot : CASES) {
        World::Reset();
        Playthrough run({.from = "Yard", .charClass = CharClass::Warrior, .seed = SEED, .level = 45});
        RunFrames(1);
        Persistence::Instance->gameMode = GameMode::Challenges;
        const Ref<CharController> hero = CharController::All().front();
        ASSERT_TRUE(Bot(0, SEED).Notices(*hero));
        const Ref<CharController> shooter = Enemy(Template(shot.shooter));
        const Ref<GameObject> level = LevelSettings::SPT();
        const Vec3 at = level->InverseTransformPoint(hero->Object().Position());
        hero->Object().SetPosition(level->TransformPoint({at.x, at.y, shot.heroZ}));
        shooter->Object().SetPosition(level->TransformPoint({at.x + shot.apart, at.y, shot.laneZ}));
        shooter->TurnedRight = false;
        const int life = hero->CurrentLife;
        bool drawn = false;
        const bool over = RunUntil(
            [&] {
                if (!drawn && shooter->IsCanControl()) shooter->InputStrike(AttackId::Strike1);
                drawn = drawn || shooter->IsAttackPrepare() || shooter->IsAttacking();
                run.Observe();
                run.PressButtons();
                return hero->CurrentLife < life ||
                       (drawn && !shooter->IsAttackPrepare() && !shooter->IsAttacking());
            },
            8);
        ASSERT_TRUE(over && drawn) << shot.shooter << " never shot";
        RunSeconds(1);
        EXPECT_EQ(hero->CurrentLife, life) << shot.shooter << " struck the hero at z " << shot.heroZ;
    }
}

class MissilePlaythrough : public DuelPlaythrough {
protected:
    /// Sets the hero before one shooter in his lane, where every blow counts as in a mission. The shooter
    /// takes no harm, so that the hero does not bring him down before he shoots, and it only closes in.
    void FaceShooter(const char* shooter, float distance) {
        run.emplace(Playthrough::Options{.from = "Yard", .charClass = GetParam(), .seed = SEED, .level = 45});
        RunFrames(1);
        Persistence::Instance->gameMode = GameMode::Challenges;
        hero = CharController::All().front();
        enemy = Enemy(Template(shooter));
        enemy->Invulnerable = true;
        const Vec3 at = LevelSettings::SPT()->InverseTransformPoint(enemy->Object().Position());
        hero->Object().SetPosition(LevelSettings::SPT()->TransformPoint(at - Vec3(distance, 0, 0)));
        life = hero->CurrentLife;
    }

    /// Plays on until `done`, which is asked in every frame with how far aside of the shooter's lane the
    /// hero stands.
    [[nodiscard]] bool PlayUntil(const std::function<bool(float)>& done, float seconds) {
        return RunUntil(
            [&] {
                run->Observe();
                run->PressButtons();
                const Vec3 aside = hero->Object().Position() - enemy->Object().Position();
                return done(std::abs(aside.z));
            },
            seconds);
    }

    // The bot of this seed notices the first blow that it sees: it misses one in four.
    static constexpr int SEED = 3;
    std::optional<Playthrough> run;
    Ref<CharController> hero;
    Ref<CharController> enemy;
    int life = 0;
};

// The arbalist winds up for more than a second and cranks for longer after his bolt has gone: a hero who
// stepped out of his lane at the first sight of it would hardly fight him. The bot stays in the lane until
// the bolt is about to leave, and is out of it when the bolt comes by.
TEST_P(MissilePlaythrough, TheBotStepsOutOfABoltsLaneOnlyAsItComes) {
    FaceShooter("enemies/arbalist", 3);
    int framesEarly = 0;
    int framesAsideEarly = 0;
    bool woundUp = false;
    const bool shot = PlayUntil(
        [&](float aside) {
            const std::optional<float> leavesIn =
                Bot::LoosesMissile(*enemy) ? Bot::SecondsToBlow(*enemy) : std::nullopt;
            woundUp = woundUp || leavesIn.has_value();
            if (leavesIn.value_or(0) > 0.6f) {
                ++framesEarly;
                if (aside > 0.6f) ++framesAsideEarly;
            }
            // Long enough after the bolt has left for it to have come by.
            return woundUp && leavesIn.value_or(-1) < -0.5f;
        },
        8);
    ASSERT_TRUE(shot) << "the arbalist never shot";
    EXPECT_EQ(hero->CurrentLife, life) << EnumName(GetParam()) << " was shot";
    EXPECT_GT(framesEarly, 0);
    EXPECT_LT(framesAsideEarly, framesEarly / 4) << "it left the lane at the first sight of the wind-up";
}

// A bomb bursts where it comes to rest, a moment after its fuse shows: the bot runs out of the blast rather
// than go on facing the thrower beside it.
TEST_P(MissilePlaythrough, TheBotRunsOutOfABombsBlast) {
    FaceShooter("enemies/grenadier_fire", 1.5f);
    const Ref<GameObject> bomb = World::Instantiate(Template("enemies/fire_grenade"), LevelSettings::SPT());
    bomb->SetPosition(hero->Object().Position() + Vec3(0, 0.3f, 0));
    const Ref<SpecialGrenade> fuse = bomb->GetComponent<SpecialGrenade>();
    // Dropped at the hero's feet rather than thrown.
    fuse->initialPulse = {};
    fuse->initialTorque = {};
    fuse->SetOwner(&enemy->Object());
    fuse->OnDetach();
    int framesSinceBurst = 0;
    const bool burst = PlayUntil(
        [&](float) {
            if (framesSinceBurst > 0 || fuse->explosionCollider->ActiveSelf()) ++framesSinceBurst;
            return framesSinceBurst > 5;
        },
        4);
    ASSERT_TRUE(burst) << "the bomb never burst";
    EXPECT_EQ(hero->CurrentLife, life) << EnumName(GetParam()) << " was caught in the blast";
}

INSTANTIATE_TEST_SUITE_P(Classes, MissilePlaythrough,
                         testing::Values(CharClass::Warrior, CharClass::Rogue, CharClass::Mage,
                                         CharClass::Archer));

class MagePerks : public GameTest {};

// Alone in the story a mage lives by his healing spell: he saves his points for it rather than spend them on
// the cheaper perks beside it, which the Adventure's mage still takes first.
TEST_F(MagePerks, AStoryMageSavesForHisHealingSpell) {
    struct Case {
        GameMode mode;
        int level;
        bool heals;
        int perks;
    };
    const Case cases[] = {{GameMode::Classic, 6, false, 2},
                          {GameMode::Classic, 7, true, 3},
                          {GameMode::Challenges, 7, false, 5}};
    for (const Case& c : cases) {
        PersData& record = BeginNewRecord(1);
        Persistence::Instance->gameMode = c.mode;
        record.SetClass(CharClass::Mage);
        OutfitForLevel(record, c.level);
        EXPECT_EQ(record.HasPerk(Perks::Mag_HealSpell), c.heals) << c.level;
        EXPECT_EQ(std::popcount(record.perks), c.perks) << c.level;
    }
}

class TradersPlaythrough : public GameTest {};

TEST_F(TradersPlaythrough, TheBotImprovesAPieceWithAGemAtEachTrader) {
    Playthrough run({.from = "TradersYard", .level = 30});
    RunFrames(1);
    PersData& record = *Persistence::GetPData(0);
    record.chosenWpn = record.chosenItm = 0;
    record.GetWeapons()[0] = WeaponFullDesc::Roll(record.charClass, {}, 30, 0, 0);
    record.GetItems()[0] = ItemFullDesc::Roll(record.charClass, {}, 30, 0, 0, {ItemSubtypes::LuckyCharm});
    Persistence::SetVar("CGM.blue", 2);
    ASSERT_EQ(World::SceneName(), "TradersYard");
    int frames = 0;
    const bool done = RunUntil(
        [&] {
            run.Observe();
            run.PressButtons();
            ++frames;
            return Persistence::GetVar("CGM.blue") == 0 && !LevelSettings::IsPaused() &&
                   record.GetCurrentWeaponDesc()->Rating == 1 && record.GetCurrentItemDesc()->Rating == 1;
        },
        120);
    EXPECT_TRUE(done) << run.Failure();
    EXPECT_GT(frames, 100);
}

}  // namespace
