/*
 * Drops harmful and helpful effects near a hero and checks whom they touch, how much life changes
 * and when they disappear. The fixture enters a level once per test and places effects relative to
 * the hero's ground position. Tests then run steps or wait for a condition, often until the
 * reference to the effect turns false. The last two drive the hero's effect spawner instead and
 * look at what it spawned last and under which parent.
 */
#include "camera_fx/fx_spawner.h"
#include "camera_fx/reset_rotation_fx_script.h"
#include "camera_fx/special_lightbeam_fx.h"
#include "camera_fx/test_fx_spawner.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "engine/render/projector.h"
#include "support/fight_test.h"

namespace {

class Hazards : public FightTest {
protected:
    Hazards() { Enter(); }

    /// At an offset from the ground under the hero.
    static Ref<GameObject> Put(Ref<GameObject> original, const Vec3& offset) {
        const auto effect = World::Instantiate(original, LevelSettings::SPT());
        // The hero's height is left out, so offset.y counts from the ground at 0 even while he
        // stands higher.
        effect->SetLocalPosition(Vec3(Position().x, 0, Position().z) + offset);
        return effect;
    }
};

TEST_F(Hazards, EachKnocksAStandingHeroDownAndThenGoes) {
    const struct {
        const char* path;
        Vec3 offset;
    } cases[] = {
        {"fx/chain_lightning", {2.8f, 1, 0}}, {"fx/light_beam", {6, 14.06f, 2}},
        {"fx/guided_ball", {6, 1.2f, 1}},     {"fx/guided_ball", {-6, 1.2f, -1}},
        {"fx/magic_nova", {4, 0.1f, 0}},      {"fx/magic_train", {10, 0.5f, 2}},
    };
    for (const auto& [path, offset] : cases) {
        SCOPED_TRACE(path);
        // Life lost is measured against the maximum, so damage from the previous effect would hide
        // an effect that does none.
        Hero().CurrentLife = Hero().MaxLife;
        const auto effect = Put(Template(path), offset);
        EXPECT_TRUE(RunUntil([] { return Hero().GetStatus() == CharStatus::HurtFall; }, 4));
        EXPECT_GT(LifeLost(Hero()), 0);
        // The next case needs a standing hero and no leftover effect, so both are awaited. An
        // assertion is used because going on without them would spoil the cases that follow.
        ASSERT_TRUE(RunUntil([&] { return !effect && IsFree(Hero()); }, 20));
    }
}

TEST_F(Hazards, TheBeamCanBeSteppedOutOfAndTheBallSparesEnemies) {
    const auto beam = Put(Template("fx/light_beam"), {6, 14.06f, 0});
    // The beam starts about where it knocked a standing hero down in the test above. Here he moves
    // left before it strikes.
    Play("15 +left 35 -left");
    ASSERT_TRUE(RunUntil([&] { return !beam; }));
    EXPECT_EQ(LifeLost(Hero()), 0);

    const auto dummy = AddDummy(3);
    const auto ball = Put(Template("fx/guided_ball"), {6, 1.2f, 0});
    ASSERT_TRUE(RunUntil([&] { return !ball; }));
    EXPECT_EQ(LifeLost(*dummy), 0);
    EXPECT_GT(LifeLost(Hero()), 0);
}

TEST_F(Hazards, TheBlessingLandsAtTheHerosFeetAndDoesNoHarm) {
    // Adding the hero's own height starts the light 2 units above him, as offsets count from the
    // ground.
    const auto light = Put(QarnResources::GetFX(LibFX::DovirezizLightFX), {0, Position().y + 2, 0});
    light->GetComponent<Special_LightbeamFX>()->TargetOn(&Hero());
    // No step has run since TargetOn, so the call itself has to move the light down to the ground.
    EXPECT_LT(Distance(light->LocalPosition(), {Position().x, 0, Position().z}), 0.1f);
    EXPECT_TRUE(RunUntil([&] { return !light; }));
    EXPECT_EQ(LifeLost(Hero()), 0);
}

TEST_F(Hazards, TheHealingAreaHealsOnlyPlayersWhoAreInIt) {
    const auto dummy = AddDummy(1);
    Put(Template("fx/healing_area"), {});
    Hero().CurrentLife -= 70;
    dummy->CurrentLife -= 70;
    RunSteps(210);
    // 40 of the 70 missing points have come back. The dummy, hurt equally, gets none.
    EXPECT_EQ(LifeLost(Hero()), 30);
    EXPECT_EQ(LifeLost(*dummy), 70);

    // Five units to the side is outside the area, so the same number of steps again must change
    // nothing.
    Hero().Object().SetLocalPosition(Position() + 5.f * Axis::Right);
    RunSteps(210);
    EXPECT_EQ(LifeLost(Hero()), 30);
}

TEST_F(Hazards, TheSpikeBoardKillsOneFlyingEnemyAndSparesWalkers) {
    Put(Template("fx/spike_board"), {3.4f, 0, 0});
    const auto walker = AddDummy(3.2f);
    const std::array flyers{AddDummy(1.6f), AddDummy(1.6f)};
    // Both flyers are launched from the same spot towards the board, which may take just one of
    // them. The walker near it shows that contact on foot does no harm.
    for (const auto& flyer : flyers) Strike(&Hero(), *flyer, AttackId::Superstrike);
    RunSteps(40);
    EXPECT_EQ(LifeLost(*walker), 0);
    EXPECT_EQ(std::ranges::count_if(flyers, [](auto flyer) { return flyer->CurrentLife <= 0; }), 1);
}

TEST_F(Hazards, AStainDriesAndGoesWhenItIsFarFromTheCamera) {
    const auto stain = Put(Template("fx/bloodstain"), {});
    // Gone after the same 250 steps in which the near stain is still drying, so distance, not age,
    // removes it.
    const auto distant = Put(Template("fx/bloodstain"), {35, 0, 0});
    RunSteps(250);
    EXPECT_NEAR(stain->GetComponent<Projector>()->GetMaterial().GetFloat("_Params"), 0.55f, 0.01f);
    EXPECT_FALSE(distant);
}

TEST_F(Hazards, ARequestIsRemappedOnceAndStaysOnlyInASocketThatExists) {
    const auto spawner = Hero().Object().GetComponentInChildren<FXSpawner>();
    spawner->fxToSpawn = {Template("fx/absorb"), Template("fx/broken_arrow"), {}};
    spawner->overrides = {{1, 2}, {5, 1}};
    // None of these may spawn: -1 and 3 lie outside the list, 1 is remapped to 2, and slot 2 is
    // empty.
    for (const int number : {-1, 1, 2, 3}) spawner->SpawnFXEvent({number, 0, ""});
    EXPECT_FALSE(spawner->lastSpawned);

    // 5 becomes 1, which holds the broken arrow. Were the result remapped again, 1 would lead to
    // the empty slot 2 and nothing would appear.
    spawner->SpawnFXEvent({5, 0, "LeftHandSocket"});
    EXPECT_EQ(spawner->lastSpawned->name, "broken_arrow");
    EXPECT_EQ(spawner->lastSpawned->Parent()->name, "LeftHandSocket");

    // With an unknown socket the effect still spawns, but under the level's common parent and
    // unrotated.
    spawner->SpawnFXEvent({0, 0, "Nowhere"});
    EXPECT_EQ(spawner->lastSpawned->Parent(), LevelSettings::SPT());
    EXPECT_EQ(spawner->lastSpawned->LocalRotation(), Quat());
}

TEST_F(Hazards, TheDevelopersSpawnerFiresOnceAnIntervalAndItsEffectLinesUpWithTheLevel) {
    AddContent("templates/test/upright.yaml", "ResetRotationFXScript: {}");
    const auto spawner = Hero().Object().GetComponentInChildren<FXSpawner>();
    spawner->fxToSpawn = {Template("test/upright")};
    Hero().Object().AddComponent<TestFXSpawner>()->interval = 1;
    RunSteps(130);
    // Two effects after 130 steps show that the interval spaces them out, rather than one spawning
    // per step.
    EXPECT_EQ(World::FindComponents<ResetRotationFXScript>().size(), 2u);
    EXPECT_EQ(spawner->lastSpawned->LocalRotation(), Quat());
}

}  // namespace
