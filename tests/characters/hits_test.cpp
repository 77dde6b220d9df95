/*
 * Pits the hero against a dummy and checks what a hit does: its damage, what stops it, who is
 * credited with a kill and how a fighter gets out of a stun, throw or fall. Begin equips the hero,
 * enters a new yard and places the dummy, so tests call it again for each case to start from full
 * life. Blows come either straight from Strike or ReceiveHit, which tests the rules alone, or from
 * the pad through Play, which also tests timing and reach. The last tests cover missing table
 * entries, the attack table's totals and the log.
 */
#include "characters/framerater.h"
#include "characters/inclined_physics.h"
#include "combat_data/data_set.h"
#include "combat_data/projectile_emitter.h"
#include "items/item_full_desc.h"
#include "support/fight_test.h"

namespace {

using enum Perks;
using enum WeaponSkin;
using namespace AttackId;

class Hits : public FightTest {
protected:
    // The order matters: the hero enters with the weapon and perks already equipped, and the dummy
    // can only be added to a yard that exists.
    void Begin(WeaponSkin skin = Sword, const std::vector<Perks>& perks = {}) {
        weapon = &Equip(skin, perks);
        Enter();
        dummy = AddDummy(1.4f);
    }

    WeaponFullDesc* weapon = nullptr;
    Ref<CharController> dummy;
};

TEST_F(Hits, APlayersDamageFollowsWeaponProtectionAndDifficulty) {
    // The numbers are for difficulty 2 unless arrange lowers it; there a plain Strike1 costs 10.
    // So a shield halves it to 5, a backstab makes it 15, and Strike4 rises from 20 to 30 with
    // adrenaline. The dummy stands to the right of the hero, so turning it right shows him its
    // back.
    const struct {
        const char* name;
        int attack;
        std::function<void()> arrange;
        int damage;
    } cases[] = {
        {"easy", Strike1, [] { Record().difficulty = 0; }, 25},
        {"normal", Strike1, [] { Record().difficulty = 1; }, 15},
        {"shield", Strike1, [&] { dummy->ShieldPoints = 1; }, 5},
        {"superstrike pierces a shield", Superstrike, [&] { dummy->ShieldPoints = 1; }, 40},
        {"but not armour that the weapon cannot harm", Superstrike, [&] { dummy->ArmorPoints = 1; }, 0},
        {"critical", Strike1, [&] { weapon->RollableParams->Set(WeaponAttribute::CritChance, 99); }, 25},
        {"adrenaline", Strike4, [] { Hero().Adrenaline(); }, 30},
        {"no adrenaline in the air", JumpStrike, [] { Hero().Adrenaline(); }, 14},
        {"backstab", Strike1, [&] { weapon->Perks = {WeaponPerk::Backstab}, dummy->TurnedRight = true; }, 15},
        {"backstab from the front", Strike1, [&] { weapon->Perks = {WeaponPerk::Backstab}; }, 10},
        {"capped at the life unit", Strike4, [&] { dummy->LifeMultiplicator = 0.1f; }, 10},
        {"a superstrike takes one more", Superstrike, [&] { dummy->LifeMultiplicator = 0.1f; }, 20},
        {"enraged", Superstrike, [&] { dummy->LifeMultiplicator = 1, dummy->Enrage(); }, 5},
    };
    for (const auto& test : cases) {
        // Set before arrange runs, so that the first two cases can replace it.
        Record().difficulty = 2;
        Begin();
        test.arrange();
        Strike(&Hero(), *dummy, test.attack);
        EXPECT_EQ(LifeLost(*dummy), test.damage) << test.name;
    }
}

TEST_F(Hits, AnEnemysDamageComesFromTheTableAndStopsAtOnePool) {
    // The same blow on the hero gets harder with the difficulty, unlike his own, which gets
    // weaker.
    for (const auto& [difficulty, damage] : {std::pair{0, 6}, {1, 15}, {2, 20}}) {
        Record().difficulty = difficulty;
        Begin();
        Strike(dummy, Hero(), Strike1);
        EXPECT_EQ(LifeLost(Hero()), damage);
    }

    Begin();
    Hero().AddShield(3);
    Hero().CurrentMagicLife = 4;
    Strike(dummy, Hero(), Strike1);
    // Even the weakest blow in the list above, 6, is more than the three shields. They are used
    // up, but the rest of the blow reaches neither the magic life nor the life.
    EXPECT_EQ(Hero().TempShields, 0);
    EXPECT_EQ(Hero().CurrentMagicLife, 4);
    EXPECT_EQ(LifeLost(Hero()), 0);

    Hero().Spike(0);
    // Spikes kill at once, although full life and 4 points of magic life were left.
    EXPECT_TRUE(Hero().IsDead());
}

TEST_F(Hits, ASwingLandsOnceEvenWithAHazardInBetween) {
    Begin();
    HitReaction reaction;
    // The id numbers the swing. Swing 5 is still remembered after two unnumbered hits, so its
    // second arrival is refused, while unnumbered hits land every time and a new number lands
    // again.
    const auto hit = [&](int id) {
        return dummy->ReceiveHit(&Hero(), 0, Strike1, id, -1, HitFlags::None, reaction);
    };
    EXPECT_TRUE(hit(5));
    EXPECT_TRUE(hit(UNNUMBERED_HIT));
    EXPECT_TRUE(hit(UNNUMBERED_HIT));
    EXPECT_FALSE(hit(5));
    EXPECT_TRUE(hit(6));
}

TEST_F(Hits, AStanceStopsOnlySomeAttacks) {
    // Strike4 goes through a plain stance. War_BlockReds stops it, and also stops blows from
    // behind, but the same attack as a projectile needs War_BlockArrows. A dodge strike lands in
    // spite of War_BlockReds.
    const struct {
        int attack;
        HitFlags flags;
        bool fromBehind;
        std::vector<Perks> perks;
        bool blocked;
    } cases[] = {
        {Strike1, HitFlags::None, false, {}, true},
        {Strike1, HitFlags::None, true, {}, false},
        {Strike1, HitFlags::None, true, {War_BlockReds}, true},
        {Strike4, HitFlags::None, false, {}, false},
        {Strike4, HitFlags::None, false, {War_BlockReds}, true},
        {Strike4, HitFlags::Projectile, false, {War_BlockReds}, false},
        {Strike4, HitFlags::Projectile, false, {War_BlockArrows}, true},
        {Superstrike, HitFlags::None, false, {}, false},
        {Tackle, HitFlags::None, false, {}, false},
        {DodgeStrike, HitFlags::None, false, {War_BlockReds}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Begin(Sword, test.perks);
        // The dummy is on the right, so a hero turned left has it behind him.
        Hero().TurnedRight = !test.fromBehind;
        Play("block 4");
        EXPECT_EQ(Strike(dummy, Hero(), test.attack, test.flags) == HitReaction::Blocked, test.blocked);
        EXPECT_EQ(LifeLost(Hero()) == 0, test.blocked);
        // A successful block earns one point of stamina; a blow that lands earns none.
        EXPECT_EQ(Hero().CurrentStamina, test.blocked ? 1 : 0);
    }
}

TEST_F(Hits, BlockingAnEnemysSwingOpensARiposteThatReachesHim) {
    const std::pair<WeaponSkin, float> reaches[] = {{Sword, 0.7f}, {Sword, 1.2f}, {Saber, 1},
                                                    {Knife, 0.7f}, {Staff, 1},    {Wand, 0.8f},
                                                    {Shortbow, 1}, {Bladebow, 1}};
    for (const auto& [skin, reach] : reaches) {
        // Eight weapons, three distances and two answers make 48 fights, and each must end with
        // the same damage.
        for (const float distance : {0.8f, 1.5f, 1.9f}) {
            // The second answer waits 18 more steps, so the riposte has to work late in its
            // opening as well as at once.
            for (const char* answer : {"attack 60", "18 attack 60"}) {
                SCOPED_TRACE(
                    fmt::format("weapon {} of reach {} from {}: {}", ToInt(skin), reach, distance, answer));
                // The reach is replaced before the yard is entered, to cover short and long
                // examples of a weapon.
                Equip(skin).UnrollableParams = std::make_shared<WeaponUnrollableParams>(reach, 1.f);
                Enter();
                dummy = AddDummy(distance);
                dummy->InputStrike(Strike1);
                dummy->InputStrike(None);
                dummy->InputStrike(None);
                Play("12 block");
                // A recent block is awaited, not just the stance, because the riposte depends on
                // the blow having been caught.
                ASSERT_TRUE(RunUntil([] { return Hero().timeSinceBlock < 1; }, 1));
                Play(answer);
                EXPECT_EQ(LifeLost(Hero()), 0);
                EXPECT_EQ(LifeLost(*dummy), 25);
            }
        }
    }
}

TEST_F(Hits, ADodgeProtectsOnlyWhileItLasts) {
    // The first ending lets the dodge run its course. The others break it off by a strike, a
    // status, a stun or a forced clip, where the dodge clip may never reach its own closing
    // events.
    const std::function<void()> endings[] = {
        [] {},
        [&] { Play("12 attack"); },
        [] { Hero().SetStatus(CharStatus::AnimNewSpn, 0.5f, false); },
        [] { Hero().AddEffect(CharacterEffect::Stunned, false, 0.5f); },
        [] { Hero().ForcePlayAnimation("Idle"); },
    };
    for (const auto& end : endings) {
        SCOPED_TRACE(&end - endings);
        Begin(Sword, {War_Evade, War_EvadeStrike});
        Play("dodge");
        // The ending must come while the protection is on, or there would be nothing to clear.
        ASSERT_TRUE(RunUntil([] { return Hero().IsInvulnerable(); }, 0.3f));
        end();
        EXPECT_TRUE(RunUntil([] { return IsFree(Hero()); }, 3));
    }
}

TEST_F(Hits, AFinisherStrikesOnlyTheLying) {
    for (const WeaponSkin skin : {Sword, Mace, Boomerang, Knife, Wand, Longbow}) {
        SCOPED_TRACE(ToInt(skin));
        Begin(skin);
        // Against a standing enemy the move must do nothing, so the later damage can only come
        // from the finisher on the fallen one.
        Play("finish 70");
        EXPECT_EQ(LifeLost(*dummy), 0);
        dummy->ForceKnockdown(-1, 0);
        ASSERT_TRUE(RunUntil([&] { return dummy->GetStatus() == CharStatus::Down; }));
        Play("finish 60");
        EXPECT_EQ(LifeLost(*dummy), FINISHER_DAMAGE);
    }

    // The book is tried apart from the others because it is given a perk for its finisher and does
    // 30 damage.
    Begin(Book, {Mag_MagicFinisher});
    dummy->ForceKnockdown(-1, 0);
    ASSERT_TRUE(RunUntil([&] { return dummy->GetStatus() == CharStatus::Down; }));
    Play("finish 70");
    EXPECT_EQ(LifeLost(*dummy), 30);
}

TEST_F(Hits, AKillIsCreditedAtOnceAndTheDeathComesOnTheGround) {
    for (const bool beheaded : {false, true}) {
        Record().Exp = 0;
        Begin();
        int deaths = 0;
        dummy->OnDie.Add(nullptr, [&] { ++deaths; });
        // Less than any Strike1 of the hero takes, so the next blow kills.
        dummy->CurrentLife = 5;
        if (beheaded) dummy->severedHead = Template("fx/severed_head");

        Strike(&Hero(), *dummy, Strike1);
        // Experience and the bar are paid at the blow, while OnDie has not been called yet; it
        // follows once the body is down.
        EXPECT_EQ(Record().Exp, dummy->Exp);
        EXPECT_EQ(Hero().DovirezizBar, 10);
        EXPECT_EQ(dummy->IsBeheaded, beheaded);
        EXPECT_EQ(deaths, 0);

        RunSeconds(15);
        // Exactly one call in 15 seconds: neither the landing nor the lying may report the death
        // again.
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(dummy->GetStatus(), CharStatus::Down);
        EXPECT_FALSE(dummy->Enabled());
    }
}

// The hero who empties an enemy's life has the kill, whatever blow or fire does it; so does the hero who
// throws him down to his death, since the fall is the thrower's doing. A fall out of the level is nobody's.
TEST_F(Hits, EveryWayAHeroKillsIsCreditedToHim) {
    const struct {
        const char* way;
        std::vector<Perks> perks;
        std::function<void()> kill;
        bool credited;
    } cases[] = {
        {"blow", {}, [this] { Strike(&Hero(), *dummy, Strike1); }, true},
        {"finisher",
         {},
         [this] {
             dummy->ForceKnockdown(-1, 0);
             ASSERT_TRUE(RunUntil([&] { return dummy->GetStatus() == CharStatus::Down; }));
             Play("finish 60");
         },
         true},
        {"burn", {}, [this] { dummy->AddEffect(CharacterEffect::Burning, true, 3, &Hero()); }, true},
        {"throw", {War_Throw}, [this] { Play("+run +right 11 block -right -run 150"); }, true},
        {"fall",
         {},
         [this] {
             dummy->Object().SetPosition({0, -21, 0});
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Counting from zero makes the comparison below also catch a kill that is credited twice.
        Record().Exp = 0;
        Begin(Sword, c.perks);
        int kills = 0;
        Hero().OnKill.Add(nullptr, [&] { ++kills; });
        dummy->CurrentLife = 5;
        c.kill();
        // Burns, throws and falls kill some time after they begin, so the counts are read only
        // once the death has happened.
        ASSERT_TRUE(RunUntil([&] { return dummy->bDied; }, 15));
        EXPECT_EQ(kills, c.credited ? 1 : 0);
        EXPECT_EQ(Record().Exp, c.credited ? dummy->Exp : 0);
    }
}

TEST_F(Hits, SomebodyKilledWhileStunnedFallsAndDies) {
    Begin();
    // The effect would last 10 seconds, but death must come within 3, so it may not hold the dying
    // body up.
    dummy->AddEffect(CharacterEffect::Electrocuted, false, 10);
    dummy->DoDmg(dummy->CurrentLife);
    EXPECT_TRUE(RunUntil([&] { return dummy->bDied; }, 3));
}

TEST_F(Hits, AThrownBodyBowlsOthersOver) {
    Begin(Sword, {War_Throw});
    // Far enough to be out of the throw itself; only the flying body can reach it, and both lose
    // 20.
    const auto bystander = AddDummy(4.5f);
    Play("+run +right 11 block -right -run 150");
    EXPECT_EQ(LifeLost(*dummy), 20);
    EXPECT_EQ(LifeLost(*bystander), 20);
}

TEST_F(Hits, AThrowerWhoIsInterruptedLetsGo) {
    const std::function<void()> interruptions[] = {
        [&] { dummy->ForceKnockdown(1, 1); },
        [&] { dummy->AddEffect(CharacterEffect::Stunned, false, 3); },
        [&] { dummy->ForcePlayAnimation("Idle"); },
        [&] { World::Destroy(&dummy->Object()); },
    };
    for (const auto& interrupt : interruptions) {
        Begin();
        dummy->InputThrow(2, 1, 1, true, {}, {}, 0.2f, 0, 1);
        RunSteps(10);
        // The hero must already be in the thrower's hands, or the interruption would prove
        // nothing.
        ASSERT_EQ(Hero().GetStatus(), CharStatus::BeingThrowed);
        interrupt();
        // In the last case the thrower no longer exists, so the hero has to come free without any
        // further event from its clip.
        EXPECT_TRUE(RunUntil([] { return IsFree(Hero()); }, 5));
    }
}

TEST_F(Hits, FireAndPoisonTickAndDamageEndsAStun) {
    Begin();
    dummy->AddEffect(CharacterEffect::Burning, true, 3.5f, &Hero());
    dummy->AddEffect(CharacterEffect::Poisoned, true, 8, &Hero());
    dummy->AddEffect(CharacterEffect::Stunned, true, 60);
    // After 40 steps the stun still holds; 30 steps later the first tick of damage has ended it,
    // long before its 60 seconds are over.
    RunSteps(40);
    EXPECT_EQ(dummy->GetStatus(), CharStatus::UnderEffect);
    RunSteps(30);
    EXPECT_TRUE(IsFree(*dummy));
    RunSteps(350);
    // The burn of 3.5 seconds ticks three times for 15 and the poison of 8 seconds once for 10, 55
    // in all.
    EXPECT_EQ(LifeLost(*dummy), 3 * 15 + 10);
    EXPECT_TRUE(dummy->GetCharacterEffects().empty());
    EXPECT_EQ(dummy->GetVelocityMultiplier(), 1);

    dummy->CurrentLife = 5;
    // A dummy that cannot be knocked down must still die from a tick, without the usual fall.
    dummy->KnockdownImmunity = true;
    dummy->AddEffect(CharacterEffect::Burning, true, 3, &Hero());
    EXPECT_TRUE(RunUntil([&] { return dummy->bDied; }));
    EXPECT_EQ(Record().Exp, dummy->Exp);
}

TEST_F(Hits, AFallCostsLifeOrKills) {
    Enter(R"(
base: kits/yard
children: [{name: Respawn, at: [0, 1.3, 0], FallRespawnPoint: {}}]
)");
    // Knocked down first, so the respawn has to end this state too.
    Hero().ForceKnockdown(1, 1);
    Hero().Object().SetPosition({0, -21, 0});
    EXPECT_TRUE(RunUntil([] { return IsFree(Hero()); }));
    EXPECT_EQ(LifeLost(Hero()), 100);

    // The fall costs 100, which is now all he has, so the same drop kills him instead of putting
    // him back.
    Hero().CurrentLife = 100;
    Hero().Object().SetPosition({0, -21, 0});
    RunSteps(2);
    EXPECT_TRUE(Hero().bDied);
}

TEST_F(Hits, APotionHealsOnce) {
    for (const WeaponSkin skin : {Sword, Knife, Staff, Longbow}) {
        SCOPED_TRACE(ToInt(skin));
        Equip(skin);
        Record().SetHealing(
            0, ItemFullDesc::Roll(Record().charClass, {}, 1, 0, 0, {ItemSubtypes::HealingDraft}));
        Enter();
        Hero().CurrentLife = 1;
        Play("potion 100 potion 100");
        // The second press adds nothing: from 1 life he gains the potion's value once.
        EXPECT_EQ(Hero().CurrentLife, 1 + Record().GetCurrentHealingDesc()->PerkValue);
        EXPECT_TRUE(IsFree(Hero()));
    }
}

TEST_F(Hits, AnAttackThatTheMovesetLacksLandsNowhere) {
    Begin();
    // The archers' rows end before the second blow of a double strike.
    Hero().CurrentWeapon = 29;
    // The clip event, the sound and the hit each ask for the missing entry; all must return
    // normally and leave only a logged error.
    Hero().AttackEvent(DoublestrikeBack, true);
    Hero().PlayBattleSound(DoublestrikeBack, 1);
    HitReaction reaction;
    EXPECT_FALSE(
        dummy->ReceiveHit(&Hero(), 29, DoublestrikeBack, UNNUMBERED_HIT, -1, HitFlags::None, reaction));
    EXPECT_EQ(LifeLost(*dummy), 0);
    EXPECT_TRUE(TookError("moveset 29 has no attack 17"));
}

TEST_F(Hits, AClipEventForWhatTheFighterLacksIsLoggedAndSkipped) {
    // Each event names an index that does not exist. Begin gives a new hero each time, and the
    // attack afterwards shows that he can still act.
    const struct {
        std::function<void()> send;
        const char* error;
    } events[] = {
        {[] { Hero().GetFramerater()->EmitWeaponTrailEvent(3); }, "no trail colour pair 3"},
        {[] { Hero().ApplyCharFX(7, true); }, "no shader look 7"},
        {[] { Hero().ApplyCharFX(106, true); }, "no shader look 106"},
        {[] {
             Hero().Object().GetComponentInChildren<ProjectileEmitter>()->CreateProjectile(9, true,
                                                                                           &Hero().Object());
         },
         "no projectile 9"},
    };
    for (const auto& event : events) {
        SCOPED_TRACE(event.error);
        Begin(Shortbow);
        event.send();
        Play("attack 60");
        EXPECT_TRUE(TookError(event.error));
        EXPECT_TRUE(IsFree(Hero()));
    }
}

// The totals pin the whole table, so adding, dropping or altering an entry means updating them.
// Sounds are compared by address: an equal copy of the standard list would not be counted.
TEST(AttackTable, HoldsEveryMoveset) {
    int entries = 0, standardSounds = 0, usualDepth = 0;
    for (const auto& row : DataSet::attackCollisions) {
        for (const AttackCollision& entry : row) {
            ++entries;
            standardSounds += entry.audioSounds == &DataSet::ACAS_Standard;
            usualDepth += entry.size.z == 0.45f;
        }
    }
    EXPECT_EQ(DataSet::attackCollisions.size(), 39u);
    EXPECT_EQ(entries, 581);
    EXPECT_EQ(standardSounds, 496);
    EXPECT_EQ(usualDepth, 538);
    // A direct lookup throws, unlike the fighter's own calls, which log the same gap and go on.
    EXPECT_THROW(DataSet::GetAttack(29, DoublestrikeBack), std::out_of_range);
}

TEST_F(Hits, AFightWritesNothingToTheUsualLog) {
    Begin();
    // Lowered to Info so that such messages would appear in the captured text; it goes back to
    // Error before the checks.
    Log::SetThreshold(LogLevel::Info);
    testing::internal::CaptureStderr();
    Play("attack 12 attack 12 attack 12 attack 60");
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetThreshold(LogLevel::Error);
    // Without damage the empty log could just mean that no fight took place.
    EXPECT_GT(LifeLost(*dummy), 0);
    EXPECT_EQ(log, "");
}

}  // namespace
