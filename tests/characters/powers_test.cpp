/*
 * Drives the heroes' special powers through scripted pad input and checks what they leave behind:
 * life lost, mana or arrows spent, effects, projectiles and helpers still in the world. A test
 * equips the hero first, then enters the level, and only after that sets fields on the hero or
 * adds dummies at a distance from him. CurrentStamina is the shared purse, read as mana for books
 * and staffs and as arrows for the bow. Table tests enter the level anew for each row, so one case
 * does not spend what the next one counts on.
 */
#include "characters/char_extension.h"
#include "characters/special_character_garcher.h"
#include "characters/special_falcon.h"
#include "characters/special_lightning_silhouette.h"
#include "characters/special_magic_trap.h"
#include "combat_data/projectile_emitter.h"
#include "combat_data/projectile_script.h"
#include "core/objects/active_object.h"
#include "engine/render/sprite_renderer.h"
#include "modes/challenges/cgm.h"
#include "support/fight_test.h"

namespace {

using enum Perks;
using enum WeaponSkin;

class Powers : public FightTest {
protected:
    // Indexes into the emitter of a dummy. The index belongs to the emitter that fires it: the
    // guided spell test passes 0 for a hero with a staff and gets his bolt instead.
    static constexpr int ARROW = 0, SPELL = 1;

    // Fires without playing any attack: the emitter among the shooter's children creates the
    // projectile in the direction he faces. The script is fetched from spawnedProjectile before
    // DetachProjectile, while the emitter still holds the shot. The returned Ref turns false once
    // the projectile is destroyed, and tests wait for that.
    static Ref<ProjectileScript> Shoot(Ref<CharController> shooter, int projectile) {
        const auto emitter = shooter->Object().GetComponentInChildren<ProjectileEmitter>();
        emitter->CreateProjectile(projectile, shooter->TurnedRight, &shooter->Object());
        const auto shot = emitter->spawnedProjectile->GetComponent<ProjectileScript>();
        emitter->DetachProjectile();
        return shot;
    }

    // The game mode and the weapon are set before Enter, the skill's rank and the bar after it,
    // because they belong to the record and the hero of the level just entered.
    void EnterChallenges(CGM::VezidevudaSkills skill, int rank, WeaponSkin skin = Sword) {
        Persistence::Instance->gameMode = GameMode::Challenges;
        Equip(skin);
        Enter();
        Record().proc.DovirezizSkills.at(ToInt(skill)) = rank;
        // Enough for one full skill with a rest that tells the prices apart: the storm or a dash
        // that catches somebody takes 40 and leaves 15, a dash that misses takes 10 and leaves 45.
        Hero().DovirezizBar = 55;
    }
};

TEST_F(Powers, EachBookCastsItsSpellAfterItsSyllables) {
    using enum WeaponPerk;
    // Distance is where the dummy stands, chosen per spell: 1.5 for Blaze and Leech, 7 for
    // WrathOfNature. A row without an effect gets the zero enumerator, which the check below takes
    // to be None.
    const struct {
        WeaponPerk spell;
        int syllables;
        float mana;
        float distance;
        int damage;
        CharacterEffect effect;
    } books[] = {
        {BookSpell_Blaze, 1, 0.5f, 1.5f, 10, CharacterEffect::Burning},
        {BookSpell_Firefly, 2, 1.4f, 5, 20},
        {BookSpell_MagicTrap, 3, 1.8f, 2, 20},
        {BookSpell_PoisonSpear, 2, 1.4f, 5, 20, CharacterEffect::Poisoned},
        {BookSpell_SoulOrb, 3, 2.1f, 5, 25},
        {BookSpell_Firefly2, 3, 2.4f, 5, 20},
        {BookSpell_Leech, 3, 2.4f, 1.5f, 20},
        {BookSpell_WrathOfNature, 3, 3, 7, 20, CharacterEffect::Electrocuted},
    };
    for (const auto& book : books) {
        // The row's index, worked out from its address. This holds only while book is a reference
        // into the array; a copy would break the subtraction.
        SCOPED_TRACE(&book - books);
        Equip(Book).Perks = {book.spell};
        Enter();
        // Mana that grew back during the cast would spoil the sum checked below.
        Hero().CalculatedStaminaRegen = 0;
        Hero().CurrentLife = 100;
        const auto dummy = AddDummy(book.distance);

        // One press per syllable must do no harm yet; the further press after the loop casts the
        // spell. A book of three syllables thus takes four presses.
        for (int syllable = 0; syllable < book.syllables; ++syllable) Play("block 28");
        EXPECT_EQ(LifeLost(*dummy), 0);
        Play("block");
        EXPECT_TRUE(RunUntil([&] { return LifeLost(*dummy) > 0; }, 3));
        EXPECT_EQ(LifeLost(*dummy), book.damage);
        // The mana left is the sum of both fields, so prices may be fractions: Blaze leaves 4 -
        // 0.5 = 3.5 and Leech 4 - 2.4 = 1.6.
        EXPECT_NEAR(Hero().CurrentStamina + Hero().StaminaTimer, 4 - book.mana, 0.01);
        EXPECT_TRUE(book.effect == CharacterEffect::None || dummy->HasEffect(book.effect));
        // Leech alone gives life back, 25 on top of the 100 set above.
        EXPECT_EQ(Hero().CurrentLife, book.spell == BookSpell_Leech ? 125 : 100);
        RunSeconds(11);
        EXPECT_FALSE(World::FindComponent<ProjectileScript>());
    }
}

TEST_F(Powers, UtilitySpellsCostManaOnlyWhenTheyHelp) {
    // Mana starts at 4. Healing from 250 adds 50 and takes all of it, while at 200 the same spell
    // does nothing and is free, as is a direction with no spell learnt. Protection and the bolt
    // cost 3 and leave 1.
    const struct {
        std::vector<Perks> perks;
        const char* direction;
        int life, lifeAfter, shieldAfter, manaAfter;
    } casts[] = {
        {{Mag_HealSpell}, "down", 250, 300, 0, 0},
        {{Mag_HealSpell}, "down", 200, 200, 0, 4},
        {{}, "down", 250, 250, 0, 4},
        {{Mag_ProtectionSpell}, "right", 250, 250, 99, 1},
        {{Mag_BoltSpell, Mag_ChainLightningSpell}, "up", 250, 250, 0, 1},
    };
    for (const auto& cast : casts) {
        SCOPED_TRACE(&cast - casts);
        Equip(Staff, cast.perks);
        Enter();
        Hero().CurrentLife = cast.life;
        // The direction is pressed while utility is held, and that picks the spell; the closing
        // wait lets the cast finish.
        Play(fmt::format("+utility 2 {} -utility 60", cast.direction));
        EXPECT_EQ(Hero().CurrentLife, cast.lifeAfter);
        EXPECT_EQ(Hero().TempShields, cast.shieldAfter);
        EXPECT_EQ(Hero().CurrentStamina, cast.manaAfter);
        // Matters most for the last row: chain lightning is learnt there, but a bolt cast through
        // utility brings no fatigue, unlike one cast as a super.
        EXPECT_FALSE(Hero().HasEffect(CharacterEffect::SoulboltFatigue));
    }
}

TEST_F(Powers, MasteryAndChainingPriceTheBolt) {
    // Mastery raises the bolt's damage from 40 to 60 and its price from 3 to 4. With chain
    // lightning the super drops to 44 and brings fatigue, yet the same perks cast through utility
    // and up still strike for 60 without it.
    const struct {
        std::vector<Perks> perks;
        const char* cast;
        int damage, manaAfter;
        bool fatigue;
    } bolts[] = {
        {{Mag_BoltSpell}, "super 100", 40, 1, false},
        {{Mag_BoltSpell, Mag_BoltMastery}, "super 100", 60, 0, false},
        {{Mag_BoltSpell, Mag_BoltMastery, Mag_ChainLightningSpell}, "super 100", 44, 0, true},
        {{Mag_BoltSpell, Mag_BoltMastery, Mag_ChainLightningSpell},
         "+utility 2 up -utility 100",
         60,
         0,
         false},
    };
    for (const auto& bolt : bolts) {
        SCOPED_TRACE(&bolt - bolts);
        Equip(Staff, bolt.perks);
        Enter();
        Hero().CalculatedStaminaRegen = 0;
        const auto dummy = AddDummy(5);
        Play(bolt.cast);
        EXPECT_EQ(LifeLost(*dummy), bolt.damage);
        EXPECT_EQ(Hero().CurrentStamina, bolt.manaAfter);
        EXPECT_EQ(Hero().HasEffect(CharacterEffect::SoulboltFatigue), bolt.fatigue);
    }
}

TEST_F(Powers, TheManaLightsShowEveryChangeForASecond) {
    Equip(Staff);
    Enter();
    const auto lights = Hero().Object().FindDescendant("Mana")->GetComponentsInChildren<SpriteRenderer>();
    ASSERT_EQ(lights.size(), 4u);
    // Lets the lights of the level's start fade, so the alpha of 0 below is their resting state.
    // With mana full they keep the lit sprite even while hidden.
    RunSteps(50);
    const Asset<Sprite> lit = lights[0]->Sprite;
    for (const auto& light : lights) {
        EXPECT_EQ(light->Sprite, lit);
        EXPECT_EQ(light->Tint.a, 0);
    }

    Hero().CalculatedStaminaRegen = 0;
    // Mana falls from 4 to 1, so three lights change sprite and index 3 stays lit. All four must
    // show themselves, including the one that did not change.
    Hero().CurrentStamina = 1;
    RunSteps(1);
    // The last light is the last to go out.
    for (size_t i = 0; i < lights.size(); ++i) {
        EXPECT_EQ(lights[i]->Sprite == lit, i == 3) << i;
        EXPECT_GT(lights[i]->Tint.a, 0.5f) << i;
    }
    // Counts from the change: after 1 + 30 = 31 steps the light is still nearly opaque, and after
    // 21 more, 52 in all, it is gone.
    RunSteps(30);
    EXPECT_GT(lights[3]->Tint.a, 0.9f);
    RunSteps(21);
    EXPECT_EQ(lights[3]->Tint.a, 0);
}

TEST_F(Powers, TheLightningDodgeLeavesAShockForOneEnemy) {
    for (const bool learnt : {false, true}) {
        SCOPED_TRACE(learnt);
        // Mag_Dodge is present in both runs, so the shock and its price of one mana can come only
        // from Mag_LightningDodge.
        Equip(Staff, learnt ? std::vector{Mag_Dodge, Mag_LightningDodge} : std::vector{Mag_Dodge});
        Enter();
        Hero().CalculatedStaminaRegen = 0;
        const auto near = AddDummy(0.4f);
        const auto nearer = AddDummy(0.2f);
        Play("dodge 60");
        EXPECT_TRUE(statesSeen.contains(CharStates::AnimationHash_Dodge));

        // The losses are added because the test does not care which of the two is struck. Adding
        // the two HasEffect results below counts the shocked ones, and exactly one is wanted.
        EXPECT_EQ(LifeLost(*near) + LifeLost(*nearer), learnt ? 3 * BASE_DAMAGE : 0);
        EXPECT_EQ(
            near->HasEffect(CharacterEffect::Electrocuted) + nearer->HasEffect(CharacterEffect::Electrocuted),
            learnt ? 1 : 0);
        EXPECT_EQ(Hero().CurrentStamina, learnt ? 3 : 4);
        EXPECT_FALSE(World::FindComponent<SpecialLightningSilhouette>());
    }
}

TEST_F(Powers, AMagicTrapBlastsEveryNewcomerUntilItFades) {
    Equip(Book).Perks = {WeaponPerk::BookSpell_MagicTrap};
    Enter();
    const auto first = AddDummy(2);
    // Three syllables and the casting press. The first dummy stands at 2, the distance at which
    // the trap's row in the book table is tried.
    Play("block 28 block 28 block 28 block 20");
    ASSERT_EQ(LifeLost(*first), 2 * BASE_DAMAGE);
    const auto trap = World::FindComponent<SpecialMagicTrap>();
    ASSERT_TRUE(trap);

    // Newcomers walk onto it one after another; the mage may stand on it unharmed.
    const Vec3 onTrap = first->Object().LocalPosition();
    Hero().Object().SetLocalPosition(onTrap);
    for (int newcomer = 0; newcomer < 2; ++newcomer) {
        // A newcomer appears at 9, away from the trap, and is then moved onto it, so the moment of
        // entry is known and three steps are enough for the blast.
        const auto other = AddDummy(9);
        other->Object().SetLocalPosition(onTrap);
        RunSteps(3);
        EXPECT_EQ(LifeLost(*other), 2 * BASE_DAMAGE) << newcomer;
    }
    // The first victim must not be struck a second time by the blasts meant for the newcomers.
    EXPECT_EQ(LifeLost(*first), 2 * BASE_DAMAGE);
    EXPECT_EQ(LifeLost(Hero()), 0);

    // Ten seconds outlast the trap. Somebody put on the spot afterwards keeps his life, and the
    // Ref to the trap has turned false.
    RunSeconds(10);
    const auto late = AddDummy(9);
    late->Object().SetLocalPosition(onTrap);
    RunSeconds(1);
    EXPECT_EQ(LifeLost(*late), 0);
    EXPECT_FALSE(trap);
}

TEST_F(Powers, TheChainedBoltStrikesEverybodyOnceFromWhereItComes) {
    Equip(Staff, {Mag_BoltSpell, Mag_ChainLightningSpell});
    Enter();
    const auto ahead = AddDummy(6);
    const auto behind = AddDummy(-4);
    Play("super 250");

    // A loss of exactly 24 shows a single hit; a bolt that came back to the same target would show
    // more.
    EXPECT_EQ(LifeLost(*ahead), 24);
    EXPECT_EQ(LifeLost(*behind), 24);
    // Both are pushed away from the hero, from 6 to beyond 7 and from -4 to beyond -5, so the blow
    // counts as coming from his side even for the one behind him.
    EXPECT_GT(ahead->Object().LocalPosition().x - Position().x, 7);
    EXPECT_LT(behind->Object().LocalPosition().x - Position().x, -5);
    // Mana is refilled first, so the refusal of another superstrike cannot be put down to an empty
    // purse.
    Hero().CurrentStamina = 4;
    EXPECT_FALSE(Hero().SuperstrikeStaminaCondition(false));
}

TEST_F(Powers, AGuidedSpellGivesUpOnWhomItCannotReach) {
    Equip(Staff, {Mag_BoltSpell, Mag_ChainLightningSpell});
    Enter();
    const auto dummy = AddDummy(6);
    // Shoot skips the superstrike itself, so the hook that runs before one is called by hand ahead
    // of the shot.
    Hero().GetExt()->OnBeforeSuperstrike();
    const auto bolt = Shoot(&Hero(), 0);
    // Raised by 3, the bolt cannot come down to its target. The assertion on currentTarget makes
    // sure it really is guided at the dummy, so that its end without damage means it gave up.
    bolt->Object().SetLocalPosition(bolt->Object().LocalPosition() + 3.f * Axis::Up);
    ASSERT_EQ(bolt->currentTarget, dummy);
    EXPECT_TRUE(RunUntil([&] { return !bolt; }));
    EXPECT_EQ(LifeLost(*dummy), 0);
}

TEST_F(Powers, ArrowsRunOutAndTheFalconBringsMore) {
    Equip(Shortbow, {Gar_Shoot, Gar_CallFalcon});
    Enter();
    Play("super 60 super 60 super 60");
    EXPECT_EQ(Hero().CurrentStamina, 0);
    // With no arrows left, a further super must not create a projectile.
    Play("super 30");
    EXPECT_FALSE(World::FindComponent<ProjectileScript>());

    // Utility is played twice in quick succession, but the second call must not add another
    // falcon.
    Play("+utility 5 -utility 5 +utility 5 -utility");
    EXPECT_EQ(World::FindComponents<SpecialFalcon>().size(), 1u);
    // Waits for the delivery, then walks right over it; the arrows count only once picked up.
    Play("200 +right 100");
    EXPECT_GT(Hero().CurrentStamina, 0);
    EXPECT_FALSE(World::FindComponent<SpecialFalcon>());
}

TEST_F(Powers, TheFalconBringsWhatTheArcherNeedsOrStrikesForHim) {
    // Collects EventOnEntered from all active objects in the world, so comparing whole sets also
    // catches a gift that should not be there.
    const auto gifts = [] {
        std::set<std::string> names;
        for (const auto& pickup : World::FindComponents<ActiveObject>()) names.insert(pickup->EventOnEntered);
        return names;
    };
    // The choice depends on the perks and the arrows left. With FalconHeal, 2 arrows bring health
    // but 1 brings arrows; with the attack perks, 0 brings arrows and 1 already sends the falcon
    // to strike. An empty set marks the strike, which must cost the prey 100 life and blind it.
    const struct {
        std::vector<Perks> perks;
        int arrows;
        std::set<std::string> brings;
    } cases[] = {
        {{Gar_CallFalcon, Gar_FalconHeal}, 2, {"OnHealthPickup"}},
        {{Gar_CallFalcon, Gar_FalconHeal}, 1, {"OnArrowsPickup"}},
        {{Gar_CallFalcon, Gar_FalconAttack, Gar_FalconBlindAttack}, 0, {"OnArrowsPickup"}},
        {{Gar_CallFalcon, Gar_FalconAttack, Gar_FalconBlindAttack}, 1, {}},
    };
    for (const auto& [perks, arrows, brings] : cases) {
        SCOPED_TRACE(arrows);
        Equip(Shortbow, perks);
        Enter();
        const auto prey = AddDummy(4);
        Hero().CurrentStamina = arrows;
        Play("+utility 5 -utility 5");
        ASSERT_EQ(World::FindComponents<SpecialFalcon>().size(), 1u);
        EXPECT_EQ(gifts(), brings);

        EXPECT_TRUE(RunUntil([] { return !World::FindComponent<SpecialFalcon>(); }));
        EXPECT_EQ(LifeLost(*prey), brings.empty() ? 100 : 0);
        EXPECT_EQ(prey->HasEffect(CharacterEffect::Blind), brings.empty());
    }
}

TEST_F(Powers, AFalconThatFindsNoPreyFliesOnAndIsSoonBack) {
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone);
        Equip(Shortbow, {Gar_CallFalcon, Gar_FalconAttack});
        Enter();
        const auto prey = AddDummy(4);
        Play("+utility 5 -utility 5");
        ASSERT_TRUE(World::FindComponent<SpecialFalcon>());
        if (gone) {
            World::Destroy(&prey->Object());
        } else {
            // Still getting up when the falcon arrives.
            prey->AverageGetupSpeed = 100;
            // Zero time since getting up, against a getup speed of 100, keeps the prey in that
            // state for as long as the falcon needs.
            prey->timeSinceGetup = 0;
        }

        EXPECT_TRUE(RunUntil([] { return !World::FindComponent<SpecialFalcon>(); }));
        const float cooldown = Hero().GetComponent<SpecialCharacterGarcher>()->FalconCooldown;
        // Only a prey that still exists can be asked for its losses. When it was destroyed, the
        // test asks no more than that the falcon leaves.
        if (!gone) {
            EXPECT_EQ(LifeLost(*prey), 0);
            EXPECT_LT(cooldown, 5);
        }
    }
}

TEST_F(Powers, ATacklingArcherCatchesWhatIsShotAtHim) {
    for (const int projectile : {ARROW, SPELL}) {
        Equip(Shortbow, {Gar_CatchArrow, Gar_CatchMagic});
        Enter();
        // Starting from zero makes a caught arrow readable as 1. A caught spell adds no arrow and
        // gives the MagicArrows effect instead.
        Hero().CurrentStamina = 0;
        const auto shot = Shoot(AddDummy(9), projectile);
        // An attack pressed during a run is the tackle, and it has to meet the shot on its way.
        Play("+run +right 12 attack -right -run 40");
        EXPECT_FALSE(shot);
        EXPECT_EQ(LifeLost(Hero()), 0);
        EXPECT_EQ(Hero().CurrentStamina, projectile == ARROW ? 1 : 0);
        EXPECT_EQ(Hero().HasEffect(CharacterEffect::MagicArrows), projectile == SPELL);
    }
}

TEST_F(Powers, AnArrowPassesItsOwnSideAndCanBeStruckBack) {
    for (const auto& [skin, perk] : {std::pair{Sword, War_Deflect}, {Saber, Rog_Deflect}}) {
        Equip(skin, {perk});
        Enter();
        const auto comrade = AddDummy(4);
        const auto shot = Shoot(AddDummy(8), ARROW);
        // The arrow comes from 8 and has to pass the comrade at 4 before it is within 2.8 of the
        // hero. Only then does he strike, so the comrade's later loss can come only from the
        // returned arrow.
        ASSERT_TRUE(RunUntil([&] { return shot->Object().Position().x < Position().x + 2.8f; }));
        EXPECT_EQ(LifeLost(*comrade), 0);
        Play("attack 60");
        EXPECT_EQ(LifeLost(Hero()), 0);
        EXPECT_EQ(LifeLost(*comrade), 2 * BASE_DAMAGE);
    }
}

const WeaponSkin EACH_CLASS[] = {Sword, Knife, Staff, Shortbow};

TEST_F(Powers, TheStormStrikesOnceMoreThanItsRank) {
    for (const WeaponSkin skin : EACH_CLASS) {
        SCOPED_TRACE(ToInt(skin));
        EnterChallenges(CGM::VezidevudaSkills::MagAOE, 1, skin);
        const auto dummy = AddDummy(6);
        // Cast in mid-air; the hero has to hang there, invulnerable, while the storm lasts.
        Play("jump 20 super 100");
        EXPECT_TRUE(Hero().IsInvulnerable());
        EXPECT_FALSE(Hero().IsGrounded());
        Play("250");
        // Rank 1 means two strikes, which together take 200.
        EXPECT_EQ(LifeLost(*dummy), 200);
        EXPECT_EQ(Hero().DovirezizBar, 15);
        EXPECT_TRUE(IsFree(Hero()));
    }
}

TEST_F(Powers, ADashThatCatchesNobodyCostsLittle) {
    for (const WeaponSkin skin : EACH_CLASS) {
        SCOPED_TRACE(ToInt(skin));
        EnterChallenges(CGM::VezidevudaSkills::MagATK, 1, skin);
        Play("+run +right 12 super -right -run 100");
        EXPECT_EQ(Hero().DovirezizBar, 45);
        EXPECT_TRUE(IsFree(Hero()));
    }
}

TEST_F(Powers, APossessedBodyObeysThePadUntilItIsLost) {
    // Three ways to lose the body: the time runs out, it dies, or its object vanishes.
    const std::function<void(CharController&)> endings[] = {
        [&](CharController&) { RunSeconds(24); },
        [](CharController& body) { body.DoDmg(body.CurrentLife); },
        [](CharController& body) { World::Destroy(&body.Object()); },
    };
    for (const WeaponSkin skin : EACH_CLASS) {
        for (const auto& end : endings) {
            SCOPED_TRACE(ToInt(skin));
            EnterChallenges(CGM::VezidevudaSkills::MagATK, 1, skin);
            const auto body = AddDummy(3);
            const auto comrade = AddDummy(6);
            Play("+run +right 12 super -right -run 50");
            ASSERT_TRUE(body->IsPossessed());
            EXPECT_EQ(Hero().DovirezizBar, 15);

            // The same pad input now moves the body, which walks up to the comrade and attacks him
            // while the hero stays possessing.
            Play("+right 30 -right attack 60");
            EXPECT_EQ(LifeLost(*comrade), 2 * (20 + 16));

            // One ending destroys the body, so it must not be touched after this call; the checks
            // below look at the hero alone.
            end(*body);
            EXPECT_TRUE(RunUntil([] { return !Hero().IsPossessing() && IsFree(Hero()); }));
            EXPECT_NEAR(Position().x, -1, 0.2);
        }
    }
}

TEST_F(Powers, ALevelCanEndDuringAPossession) {
    EnterChallenges(CGM::VezidevudaSkills::MagATK, 1);
    // Possesses directly, without the dash, and enters the next level before the body is lost.
    // Nothing of the possession may tie up the hero there.
    Hero().DovirezizPossess(AddDummy(3));
    Enter();
    EXPECT_TRUE(IsFree(Hero()));
}

}  // namespace
