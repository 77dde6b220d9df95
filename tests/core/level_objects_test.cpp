/*
 * Builds small levels from text, puts heroes and enemies onto level objects and checks what these
 * do to them and to the script. Typically a test moves a player, taps a button or calls the object
 * directly, and then runs a number of steps, because fuses, fades and falls take time. Events
 * arrive in the script's heard list in the order they were raised, so comparing that list checks
 * both what happened and what did not.
 */
#include "camera_fx/pixel_snap.h"
#include "combat_data/attack_id.h"
#include "combat_data/hit_flags.h"
#include "core/objects/active_object.h"
#include "core/objects/breakable_object.h"
#include "core/objects/script_healing_station.h"
#include "core/objects/script_tween.h"
#include "core/objects/waypoint.h"
#include "core/props/special_activatable_column.h"
#include "core/props/special_cart_victim.h"
#include "core/props/special_firing_ship.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/model_renderer.h"
#include "items/item_full_desc.h"
#include "players/player_controller.h"
#include "support/level_test.h"

namespace {

class LevelObjectsTest : public LevelTest {
protected:
    // An offer is a callable held by the first player, so this is true while something can be
    // activated there. Being static, it can also be handed to RunUntil.
    static bool CanActivate() { return static_cast<bool>(PlayerSpawnpoint::GetPlayer(0)->OnActivate); }
};

TEST_F(LevelObjectsTest, ATriggerCountsOnlyWhomItIsFor) {
    AddSecondPlayer(CharClass::Archer);
    EnterYard(R"(
children:
  - {base: markers/tripwire, at: [2, 0, 0], ActiveObject: {OnlyFirstPlayer: true, EventOnEntered: Event1, EventOnLeft: Event2}}
  - {base: markers/tripwire, at: [2, 0, 0], ActiveObject: {allowedClasses: [Archer], EventOnEntered: Event3}}
)");
    // The dummy stands on both tripwires and must set off neither. The archer then raises Event3
    // alone, being the second player, and the first hero adds just Event1 on entering and Event2
    // on leaving.
    SpawnDummy(2);
    Place(2, 1, 1);
    EXPECT_EQ(Script().heard, Events({3}));
    Place(2);
    Place(5);
    EXPECT_EQ(Script().heard, Events({3, 1, 2}));
}

TEST_F(LevelObjectsTest, AnObjectIsHitOncePerSwingButByEveryProjectile) {
    EnterYard(
        "children: [{name: Target, at: [9, 0, 0], ActiveObject: {Hittable: true, EventOnHit: Event1}}]");
    HitReaction reaction{};
    // A projectile in between leaves the swing that has already landed refused.
    const std::pair<int, bool> hits[] = {{7, true},  {7, false}, {6, false}, {-1, true},
                                         {-1, true}, {7, false}, {8, true}};
    // Swing 7 lands once, and its repeats and the older 6 are refused, while -1 gets through both
    // times. With 8 that makes four hits taken, and the refused ones must raise no event.
    for (const auto& [swing, taken] : hits) {
        EXPECT_EQ(Find<ActiveObject>("Target")->ReceiveHit(0, 0, 4, swing, 1, reaction), taken) << swing;
    }
    EXPECT_EQ(Script().heard.size(), 4u);
}

TEST_F(LevelObjectsTest, APickupDestroyedOnActivationTakesBackItsOfferAndItsTip) {
    EnterYard("children: [{name: Root, base: pickups/healing_root, at: [2, 0, 0]}]");
    Hero().CurrentLife = 50;
    Place(2);
    // Held from before the tap, because a plain Find passes over inactive objects and could not
    // show afterwards that the tip still exists but is hidden.
    const Ref<GameObject> tip = World::Find("Tip1");
    ASSERT_TRUE(tip && CanActivate());
    pad.Tap(PadElement::A);
    RunSteps(5);
    EXPECT_EQ(Hero().CurrentLife, 150);
    EXPECT_FALSE(World::Find("Root") || CanActivate() || tip->ActiveSelf());
}

// A boss's reward lights up where he falls, and the hero who felled him may be standing on it.
TEST_F(LevelObjectsTest, AnObjectWokenUnderTheHerosFeetIsOfferedAtOnce) {
    EnterYard(
        "children: [{name: Reward, base: markers/tripwire, at: [2, 0, 0], "
        "ActiveObject: {currentlyActive: false, Activatable: true, EventOnActivate: Event1}}]");
    // The hero is in place before the object wakes, so no entering follows that could bring the
    // offer.
    Place(2);
    ASSERT_FALSE(CanActivate());
    Find<ActiveObject>("Reward")->currentlyActive = true;
    RunSteps(2);
    ASSERT_TRUE(CanActivate());
    pad.Tap(PadElement::A);
    RunSteps(2);
    EXPECT_EQ(Script().heard, Events({1}));
}

TEST_F(LevelObjectsTest, ArrowsAreLeftForAnArcherWhoNeedsThem) {
    AddSecondPlayer(CharClass::Archer);
    EnterYard("children: [{name: Quiver, base: pickups/arrows, at: [2, 0, 0]}]");
    Hero(1).CurrentStamina = Hero(1).MaxStamina = 10;
    Place(2);
    Place(2, 0, 1);
    // Stepping out makes the next approach a fresh entry. The quiver stays for an archer at 10 of
    // 10; at 1 it raises the stamina to 5 and is gone.
    Place(5, 0, 1);
    ASSERT_TRUE(World::Find("Quiver"));
    Hero(1).CurrentStamina = 1;
    Place(2, 0, 1);
    EXPECT_EQ(Hero(1).CurrentStamina, 5);
    EXPECT_FALSE(World::Find("Quiver", Search::IncludeInactive));
}

TEST_F(LevelObjectsTest, AWaveMixesTemplatesPlacedEnemiesAndThoseForTwoPlayers) {
    EnterYard(R"(
children:
  - {name: Sleeper, base: test/bystanding_enemy, at: [5, 1.2, 0], active: false}
  - {name: East, base: markers/spawn_right, at: [7, 1.2, 1]}
  - {name: Coop, base: markers/spawn_coop, at: [8, 1.2, 0]}
)");
    const Ref<GameObject> enemy = Template("test/bystanding_enemy");
    // Two templates meet two spawn points, but the one for two players is passed over in a game
    // for one, so one enemy is made. Sleeper was already placed: it is woken and is missing from
    // the returned list, yet counts among the two alive.
    const auto made = Waypoint::SpawnEnemies({enemy, enemy, World::Find("Sleeper", Search::IncludeInactive)},
                                             {World::Find("East"), World::Find("Coop")});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->LocalPosition().z, 1, 0.001f);
    EXPECT_FALSE(made[0]->GetComponent<CharController>()->TurnedRight);
    EXPECT_TRUE(World::Find("Sleeper"));
    EXPECT_EQ(LevelSettings::NumAlive(), 2);
}

TEST_F(LevelObjectsTest, DebrisFliesAwayFromTheAttacker) {
    EnterYard("children: [{name: Barrel, base: props/barrel, at: [3, 0, 0]}]");
    Find<BreakableObject>("Barrel")->OnWpnHit(1, 1);
    RunSteps(30);
    EXPECT_LT(World::Find("Piece1")->Position().x, 2.5f);
}

TEST_F(LevelObjectsTest, KegsTickHurtAndSetEachOtherOff) {
    EnterYard(R"(
children:
  - {name: First, base: props/powder_keg, at: [-2, 0, 0], BreakableObject: {EvtToCallOnHit: Event1, EvtToCall: Event2}}
  - {base: props/powder_keg, at: [1, 0, 0], BreakableObject: {EvtToCall: Event3}}
)");
    Find<BreakableObject>("First")->OnWpnHit(1, 1);
    RunSteps(140);
    // A keg already ticking accepts another hit, but raises Event1 no second time and does not
    // start its fuse afresh: it held for 140 steps and now goes off within 20.
    EXPECT_TRUE(Find<BreakableObject>("First")->OnWpnHit(2, 1));
    EXPECT_EQ(Script().heard, Events({1}));
    RunSteps(20);
    EXPECT_EQ(Script().heard, Events({1, 2}));
    EXPECT_LT(Hero().CurrentLife, Hero().MaxLife);
    RunSteps(150);
    EXPECT_EQ(Script().heard, Events({1, 2, 3}));
}

TEST_F(LevelObjectsTest, VolumesPressBurnAndKill) {
    EnterYard(R"(
children:
  - {base: volumes/pressure_plate, at: [0, 0, 0]}
  - {base: volumes/burning, at: [4, 0, 0]}
  - {base: volumes/spike_pit, at: [8, 0, 0]}
)");
    Place(0);
    EXPECT_LT(World::Find("Plate")->LocalPosition().y, 0);
    Place(4);
    EXPECT_FLOAT_EQ(World::Find("Plate")->LocalPosition().y, 0);
    EXPECT_TRUE(Hero().HasEffect(CharacterEffect::Burning));
    // The pit must kill him whatever shields he carries.
    Hero().TempShields = 200;
    Place(8);
    EXPECT_TRUE(Hero().IsDead());
}

TEST_F(LevelObjectsTest, AHealingStationOffersItsRootsOnlyOnceTheyHaveGrown) {
    EnterYard("children: [{name: Station, base: props/healing_station, at: [2, 0, 0]}]");
    Place(1.3f);
    Find<Script_HealingStation>("Station")->PlayCinematic();
    // He stands beside the station before the roots grow and does not move again, so the offer has
    // to appear by itself between step 145 and step 155.
    RunSteps(145);
    EXPECT_FALSE(CanActivate());
    RunSteps(10);
    EXPECT_TRUE(CanActivate());
}

TEST_F(LevelObjectsTest, APlatformCarriesItsRidersAndOutlivesThem) {
    EnterYard("children: [{name: Raft, base: props/platform, at: [-4, 0.03, 0]}]");
    const Ref<CharController> enemy = SpawnDummy(-3);
    RunSteps(20);
    // A rider vanishes while still aboard, and the raft must go on without it. It then covers 100
    // times 0.05, from -4 to 1, and the hero has to end within 0.3 of that.
    World::Destroy(&enemy->Object());
    const Ref<GameObject> raft = World::Find("Raft");
    for (int step = 0; step < 100; ++step) {
        raft->SetLocalPosition(raft->LocalPosition() + Vec3(0.05f, 0.01f, 0));
        RunSteps(1);
    }
    EXPECT_NEAR(Position().x, 1, 0.3f);
}

TEST_F(LevelObjectsTest, ASackBecomesAPickupOnceItLiesStill) {
    EnterYard("children: [{base: props/sack, at: [-4, 3, 0]}]");
    EXPECT_FALSE(CanActivate());
    EXPECT_TRUE(RunUntil(CanActivate, 3));
}

TEST_F(LevelObjectsTest, ABystanderRunsUntilTheCartKnocksItDown) {
    EnterYard(R"(
children:
  - {name: Victim, base: props/bystander, at: [8, 1.2, 2], Special_CartVictim: {TurnedRight: false}}
  - {base: props/cart, at: [0, 0, 2]}
)");
    // He faces left and starts at 8, with the cart at 0, and is to be knocked down near 3. The
    // fall shows itself as a logged error naming OnVictimFell, and his collider is down to a
    // height of 1.1 afterwards.
    Find<Special_CartVictim>("Victim")->Run();
    RunSteps(100);
    EXPECT_TRUE(TookError("OnVictimFell"));
    EXPECT_NEAR(World::Find("Victim")->Position().x, 3, 0.3f);
    EXPECT_FLOAT_EQ(Find<CapsuleCollider>("Victim")->GetHeight(), 1.1f);
}

TEST_F(LevelObjectsTest, AWarshipAnnouncesItsShotBeforeFiringIt) {
    EnterYard("children: [{name: Ship, base: props/warship, at: [0, 0, 9]}]");
    Find<SpecialFiringShip>("Ship")->ForceFire();
    Find<SpecialFiringShip>("Ship")->SetFiring(true);
    RunSteps(120);
    EXPECT_TRUE(TookError("ProjectileEvent"));
    EXPECT_FALSE(World::Find("warship_shot"));
    RunSteps(10);
    EXPECT_TRUE(World::Find("warship_shot"));
}

TEST_F(LevelObjectsTest, ABrazierLightsForAPlayerOnly) {
    EnterYard("children: [{base: props/brazier, at: [4, 0, 2.5]}]");
    // The dummy gets the same 60 steps as the player, so a light still at 0 means that it was
    // ignored and not that the fade was too short.
    SpawnDummy(4);
    RunSteps(60);
    EXPECT_EQ(Find<Light>("Light")->Intensity, 0);
    Place(4);
    RunSteps(60);
    EXPECT_EQ(Find<Light>("Light")->Intensity, 1);
}

TEST_F(LevelObjectsTest, AColumnGlowsUntilItIsBroken) {
    EnterYard("children: [{name: Column, base: props/column, at: [4, 0, 2.5]}]");
    // Looks the renderer up on each call. The comparisons with 1 and 0 are exact, which requires
    // each fade to have finished within its 105 steps.
    const auto glow = [] { return Find<ModelRenderer>("Ruin")->GetMaterial().GetColor("_ColorB").b; };
    Find<Special_ActivatableColumn>("Column")->FadeIn();
    RunSteps(105);
    EXPECT_TRUE(glow() == 1 && World::Find("Tip"));
    Find<Special_ActivatableColumn>("Column")->Break();
    RunSteps(105);
    EXPECT_TRUE(glow() == 0 && World::Find("Ruin") && !World::Find("Tip"));
}

TEST_F(LevelObjectsTest, ZonesChargeTheArrowsOfAnArcherWhoHasLearntHow) {
    const struct {
        const char* zone;
        Perks perk;
        CharacterEffect effect;
    } cases[] = {{"fire_zone", Perks::Gar_FireArrows, CharacterEffect::FireArrows},
                 {"magic_zone", Perks::Gar_CatchMagic, CharacterEffect::MagicArrows}};
    AddSecondPlayer(CharClass::Archer);
    for (const auto& [zone, perk, effect] : cases) {
        // The round without the perk comes first, because a perk once added stays in the record
        // across scenes. The first hero enters the zone too and must stay uncharged in both
        // rounds.
        for (const bool learnt : {false, true}) {
            if (learnt) Record(1).AddPerk(perk);
            EnterYard(fmt::format("children: [{{base: volumes/{}, at: [2, 0, 0]}}]", zone));
            Place(2);
            Place(2, 0, 1);
            EXPECT_FALSE(Hero().HasEffect(effect));
            EXPECT_EQ(Hero(1).HasEffect(effect), learnt) << zone;
        }
    }
}

TEST_F(LevelObjectsTest, ABerserkHasHadEnoughAfterFiveBlowsOrAWholeLifeUnit) {
    // Either five blows with no life lost beforehand, or a single one after 99 lost, which
    // completes a unit of 100. The event must come with the last blow and not before: in the first
    // row the list is still empty after four.
    for (const auto& [lifeLost, blows] : {std::pair{0, 5}, {99, 1}}) {
        EnterYard(
            "children: [{name: Berserk, base: test/bystanding_enemy, at: [5, 1.2, 0], Special_Berserk: {}}]");
        const Ref<CharController> berserk = Find<CharController>("Berserk");
        berserk->MaxLife = 1000;
        berserk->CurrentLife = 1000 - lifeLost;
        for (int blow = 1; blow <= blows; ++blow) {
            EXPECT_TRUE(Script().heard.empty()) << blow;
            HitReaction reaction{};
            berserk->ReceiveHit(&Hero(), 0, AttackId::Strike1, UNNUMBERED_HIT, 1, HitFlags::None, reaction);
            ASSERT_TRUE(RunUntil([&] { return berserk->IsAttackable(); }));
        }
        EXPECT_EQ(Script().heard, Events({LS_Recorder::BERSERK_HIT}));
    }
}

TEST_F(LevelObjectsTest, AScriptedFigureWearsTheArmourThatItNames) {
    EnterYard(R"(
children: [{name: Guard, base: test/bystanding_enemy, at: [5, 1.2, 0], SpecialAttachArmor: {armorPath: Armors/itemBeltArmor_0}}]
)");
    EXPECT_TRUE(World::Find("Guard")->FindDescendant("itemBeltArmor_0"));
}

TEST_F(LevelObjectsTest, ACrystalShieldsMoreWithTheRightItemAndInTheChallenges) {
    // An absorption of 50 adds half to the crystal's 20, which gives 30. LifeMultiplicator is 2 in
    // every row, yet only the Challenges row comes out doubled, at 60.
    const struct {
        GameMode mode;
        int absorption;
        int shields;
    } cases[] = {{GameMode::Classic, 0, 20}, {GameMode::Classic, 50, 30}, {GameMode::Challenges, 50, 60}};
    for (const auto& [mode, absorption, shields] : cases) {
        EnterYard("children: [{base: pickups/power_crystal, at: [2, 0, 0]}]");
        const auto item = std::make_shared<ItemFullDesc>();
        item->Perk = ItemPerk::CrystalAbsorption;
        item->PerkValue = absorption;
        Record().items[0] = item;
        Record().chosenItm = 0;
        Persistence::Instance->gameMode = mode;
        Hero().LifeMultiplicator = 2;
        Place(2);
        EXPECT_EQ(Hero().TempShields, shields);
        Record().items[0] = nullptr;
    }

    Persistence::Instance->gameMode = GameMode::Classic;
    EnterYard(
        "children: [{base: pickups/power_crystal, at: [6, 0, 0], with: {Trigger: {ActiveObject: {AllowNPC: "
        "true}}}}]");
    const Ref<CharController> enemy = SpawnDummy(6);
    RunSteps(2);
    EXPECT_EQ(enemy->TempShields, 20) << "an enemy has no item of its own to read";
}

TEST_F(LevelObjectsTest, ABookOpensItsNoteAndPaysWithOneMessage) {
    EnterYard("children: [{base: props/book, at: [2, 0, 0], ActiveObject: {EventOnActivate: Exp100Event}}]");
    // Pairs compare the level first, so a gain still shows if a level-up lowers Exp: level 2 with
    // 10 is more than level 1 with 90.
    const auto progress = [] { return std::pair(Record().charLevel, Record().Exp); };
    const auto before = progress();
    Place(2, -0.8f);
    pad.Tap(PadElement::A);
    EXPECT_TRUE(RunUntil(LevelSettings::IsPaused, 1));
    EXPECT_GT(progress(), before);
}

TEST_F(LevelObjectsTest, SlidesStopAtTheirEndsOnThePixelGrid) {
    LoadSceneText(R"(
base: kits/screen
children:
  - {name: Slide, at: [1, 0, 0], Script_Tween: {offset: [1, 0, 0], time: 2}}
  - {name: Jump, Script_Tween: {offset: [0, 1, 0], snapping: true}}
  - {name: Island, at: [10, 0, 0], Script_IslandFlythrough: {speedX: -2, maxPos: 5}}
)");
    // Fifty steps make one second. Slide is then halfway through its two seconds, at 1.5, and
    // Island has gone from 10 to 8. After 250 steps its speed alone would have taken it to 0, so
    // the 5 shows that maxPos stopped it.
    RunSteps(50);
    EXPECT_NEAR(World::Find("Slide")->Position().x, 1.5f, 0.02f);
    EXPECT_EQ(World::Find("Jump")->Position().y, PixelSnap::Nearest(1));
    EXPECT_NEAR(World::Find("Island")->Position().x, 8, 0.08f);
    RunSteps(200);
    EXPECT_EQ(World::Find("Slide")->Position().x, 2);
    EXPECT_EQ(World::Find("Island")->Position().x, 5);
    Find<Script_Tween>("Slide")->Restart();
    RunSteps(1);
    EXPECT_NEAR(World::Find("Slide")->Position().x, 1, 0.03f);
}

}  // namespace
