/*
 * Loads small scenes written as text, advances them by fixed steps, and compares what the effect
 * components did with values known in advance. The fixture turns a string of keys into a scene
 * with one object, and each test then reads that object's transform, material parameters or
 * children. Time moves on just when a test runs steps, so every expected value belongs to a
 * definite moment after loading. Where scripts are driven from outside, the tests send messages by
 * name or set fields between runs.
 */
#include "camera_fx/pixel_snap.h"
#include "camera_fx/special_animation_ghost.h"
#include "camera_fx/special_dissolve_magic_crystal.h"
#include "camera_fx/special_zeru_army_controller.h"
#include "camera_fx/sprite_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_test.h"

namespace {

class Animators : public GameTest {
protected:
    /// A level with one object "It", written as a flow map without its braces.
    Ref<GameObject> Show(const std::string& keys) {
        // The keys are spliced into a flow map, so they may hold several components or a nested
        // children list, separated by commas.
        LoadSceneText("base: kits/screen\nchildren: [{name: It, " + keys + "}]");
        return World::Find("It");
    }

    // Rounding to the nearest step keeps a float quotient that falls just below a whole number
    // from losing a step.
    void RunScaled(float seconds) { RunSteps(RoundToInt(seconds / Clock::STEP)); }

    // Searches the object and its children, so an effect whose renderer sits on a child can be
    // read through its root.
    static Vec4 Parameter(Ref<GameObject> object, Name name) {
        return object->GetComponentInChildren<Renderer>()->GetMaterial().GetVector(name);
    }
};

TEST_F(Animators, MaterialParametersFollowTheirCurves) {
    const struct {
        std::string component;
        Name parameter;
        // Index into the parameter's four components, so 3 is the alpha of a colour such as
        // _TintColor.
        int channel;
        /// Seconds and values.
        std::vector<Vec2> course;
    } cases[] = {
        {"SfxShaderWrapper: {fadeDir: 1, roundTrip: true}",
         "_Params",
         0,
         {{1, 0.5f}, {2, 1}, {3.04f, 0.5f}, {6, 0}}},
        {"SfxShaderWrapper: {fadeDir: -1, maxFade: 0.5}", "_Params", 0, {{0.02f, 0.5f}, {1, 0.25f}}},
        {"SfxShaderWrapper: {fadeDir: 1, fadeTime: 0}", "_Params", 0, {{0.02f, 1}}},
        {"SfxShaderWrapper: {fadeDir: 1}", "_Params", 1, {{1, 5}}},
        {"TraceShaderWrapper: {}", "_Params", 2, {{2, 6}}},
        {"SeaScript: {}", "_Blend", 0, {{0.2f, 1}, {1.3f, 0.5f}, {2.5f, 0}, {4.3f, 0.75f}}},
        {"Special_Burnout: {}", "_BurnoutParams", 0, {{0.4f, 2}, {2, 0.5f}}},
        {"Special_ExplosionDistortion: {}", "_Fade", 0, {{0.1f, 0.8f}}},
        {"ParticleMatOpacitySetter: {opacities: [0, 1], opacityTimes: [0, 0.51]}",
         "_TintColor",
         3,
         {{0.26f, 0.51f}, {0.9f, 0.98f}, {1.1f, 0.2f}}},
        {"Special_DissolveMagicCrystal: {}", "_DissolveParams", 0, {{1, 3.78f}, {4, 9}}},
    };
    for (const auto& c : cases) {
        // The model renderer gives each component a material to write to, whatever that component
        // is.
        const auto object = Show("ModelRenderer: {Model: fx/tube, Material: fx/stream}, " + c.component);
        float now = 0;
        for (const Vec2& moment : c.course) {
            // Course times count from loading, so each run covers just the difference.
            // std::exchange hands back the old time while storing the new one: moments 1, 2, 3.04
            // and 6 give runs of 1, 1, 1.04 and 2.96 seconds.
            RunScaled(moment.x - std::exchange(now, moment.x));
            EXPECT_NEAR(Parameter(object, c.parameter)[c.channel], moment.y, 0.02f)
                << c.component << " at " << now;
        }
    }
}

TEST_F(Animators, EffectsRemoveThemselvesOnTime) {
    const std::pair<const char*, float> cases[] = {
        {"base: fx/burning_remains", 3.5f},
        {"base: fx/shock_wave", 0.5f},
        {"base: fx/resurrection", 1.52f},
        {"base: fx/broken_arrow", 0.45f},
        {"base: fx/magic_shield_flash", 0.5f},
        {"base: fx/lightning", 0.4f},
        {"base: fx/flames, ParticleSystemTimeout: {}", 6},
        {"Special_DeleteAfterDelay: {time: 2}", 2},
        {"Special_DeleteAfterDelay: {time: 2, manualTimer: true}", 2},
    };
    // Each lifetime is bracketed by 0.07 s on both sides: for 2 s the object must exist at 1.93 s
    // and be gone at 2.07 s. The reference turns false once its object is destroyed, so it serves
    // as the check itself.
    for (const auto& [keys, seconds] : cases) {
        const auto object = Show(keys);
        RunScaled(seconds - 0.07f);
        EXPECT_TRUE(object) << keys;
        RunScaled(0.14f);
        EXPECT_FALSE(object) << keys;
    }
}

TEST_F(Animators, AHiddenObjectHidesAgainAfterEachActivation) {
    const auto object = Show("Special_DeleteAfterDelay: {time: 1, justhide: true}");
    RunScaled(0.6f);
    // Switching off after 0.6 s must drop the time already counted. Were it kept, the object would
    // hide 0.4 s into the next activation, well before the check at 0.9 s. The second round
    // repeats this after the component has hidden the object by itself.
    object->SetActive(false);
    for (int round = 0; round < 2; ++round) {
        object->SetActive(true);
        RunScaled(0.9f);
        EXPECT_TRUE(object->ActiveSelf());
        RunScaled(0.2f);
        EXPECT_FALSE(object->ActiveSelf());
    }
}

TEST_F(Animators, TweensGoThereAndBack) {
    // The first component names its destination, [3, 1, 0], and the second an offset, [0, 1, 0],
    // yet from [3, 0, 0] both reach height 1. Each takes 2 s up and 2 s down, so the fifth sample,
    // at 5 s, shows the next cycle under way.
    for (const char* keys :
         {"Special_TransformTween: {position: true, destPos: [3, 1, 0], time: 2, Looping: true}",
          "SpecialTweenMovement: {pos: true, FluctiationPos: [0, 1, 0], cycleTime: 4}"}) {
        const auto object = Show(std::string("at: [3, 0, 0], ") + keys);
        for (const float height : {0.5f, 1.f, 0.5f, 0.f, 0.5f}) {
            RunScaled(1);
            EXPECT_LT(Distance(object->LocalPosition(), {3, height, 0}), 0.05f) << keys;
        }
    }
}

TEST_F(Animators, JitterStaysNearItsPlaceFromTheFirstStep) {
    const auto object = Show("at: [9, 0, 0], JitterController: {jitter: 0.1, scaleFluct: 0.1}");
    // Checking after every single step catches a jump on the first one and offsets that add up,
    // which a check at the end could miss. The extra 0.001 allows for float error.
    for (int step = 0; step < 30; ++step) {
        RunSteps(1);
        ASSERT_NEAR(object->LocalPosition().x, 9, 0.101f);
        ASSERT_NEAR(object->LocalScale().x, 1, 0.101f);
    }
    // Without this, a component that never moved the object would pass the bounds above.
    EXPECT_NE(object->LocalPosition().x, 9);
}

// Starts recolouring, breaking and shaking together, because all three work on one object and none
// may cancel another. A later "Appear" must then bring the dissolve parameter back to its initial
// value.
TEST_F(Animators, TheCrystalRecoloursCracksAndTremblesOnTheGridAllAtOnce) {
    const auto object = Show("base: fx/cracking_crystal, at: [1.01, 0, 2]");
    const auto crystal = object->GetComponent<Special_DissolveMagicCrystal>();
    object->Send("StartColorize");
    object->Send("BreakApart");
    crystal->shake = true;
    RunScaled(3.1f);
    EXPECT_NEAR(Parameter(object->Child(2), "_ColorB").g, crystal->newColorB.g, 1e-4f);
    EXPECT_NEAR(object->Child(0)->LocalEulerAngles().z, 38, 0.1f);
    // A position equals its nearest grid point just when it lies on the grid. The next check keeps
    // the trembling close to where the crystal was placed.
    EXPECT_LT(Distance(object->Position(), PixelSnap::Nearest(object->Position())), 1e-4f);
    EXPECT_LT(Distance(object->Position(), {1.01f, 0, 2}), 0.12f);

    object->Send("Appear", -1);
    RunScaled(2.6f);
    EXPECT_FLOAT_EQ(Parameter(object, "_DissolveParams").x, crystal->initValue);
}

TEST_F(Animators, TheColumnGoesDarkAndComesBackAsItWas) {
    const auto column = Show("base: fx/mana_column");
    // Read before the fade starts, since the colour is compared exactly afterwards: coming back
    // must restore this very value, not one close to it.
    const Vec4 lit = Parameter(column, "_ColorB");
    column->Send("StartFade");
    RunScaled(0.4f);
    EXPECT_EQ(Parameter(column, "_ColorB"), Colors::Black.ToVec4());
    EXPECT_FALSE(World::Find("Stream"));
    column->Send("FadeIn");
    RunScaled(0.4f);
    EXPECT_EQ(Parameter(column, "_ColorB"), lit);
    EXPECT_TRUE(World::Find("Stream"));
}

TEST_F(Animators, TilesCoverTheirSpriteFromTheTopLeft) {
    const auto pane = Show("base: fx/rune_seal");
    // The 64 tiles form 8 rows of 8, so an outer tile's centre lies half the sprite minus half a
    // tile from the middle: 1/2 - 1/16 = 7/16 of the size. The width serves for both axes, which
    // needs a square sprite. Counted from the top left, Tile_7 ends the first row at the top right
    // and Tile_56 begins the last at the bottom left.
    const float corner = pane->GetComponent<SpriteRenderer>()->Size().x * 7 / 16;
    EXPECT_EQ(pane->ChildCount(), 64);
    EXPECT_LT(Distance(pane->FindChild("Tile_7")->LocalPosition(), {corner, corner, 0}), 1e-4f);
    EXPECT_LT(Distance(pane->FindChild("Tile_56")->LocalPosition(), {-corner, -corner, 0}), 1e-4f);
}

TEST_F(Animators, LinesRunBetweenTheirEnds) {
    const auto bolt = Show("base: fx/lightning, FXLightningEffect: {target: [10.2, 0, 0], step: 1}");
    RunSteps(1);
    // The target at 10.2 is no whole number of steps away, yet the line has 11 points and its last
    // one must still land on the target.
    EXPECT_EQ(bolt->GetComponent<LineRenderer>()->Points.size(), 11u);
    EXPECT_LT(
        Distance(bolt->GetComponent<LineRenderer>()->Points.back(), bolt->TransformPoint({10.2f, 0, 0})),
        1e-4f);

    const auto rod = Show("base: fx/fishing_rod, FishingRodTrailController: {count: 3}");
    const auto at = [&](const char* name) { return rod->FindChild(name)->Position(); };
    // With three points, index 1 is the middle of the curve. A quadratic Bezier curve at one half
    // weighs its ends by 1/4 each and its control point by 1/2, so Tip bends the line that runs
    // between Sag and Float.
    EXPECT_LT(Distance(rod->GetComponent<LineRenderer>()->Points.at(1),
                       at("Tip") / 2.f + (at("Sag") + at("Float")) / 4.f),
              1e-4f);
}

// So that it lights a dark cave along its way.
TEST_F(Animators, TheGolemsBoltCarriesItsLightAtItsMiddle) {
    const auto bolt = Show("base: enemies/beam, FXLightningEffect: {start: [2, 1, 0], target: [10, 3, 0]}");
    RunSteps(1);
    // The middle is (2 + 10) / 2 = 6 and (1 + 3) / 2 = 2 in the bolt's own space, hence the
    // conversion to world space.
    EXPECT_LT(Distance(bolt->FindChild("Flash")->Position(), bolt->TransformPoint({6, 2, 0})), 1e-4f);
}

// Bones are matched by name. The two Arms differ in x, 1 and 2, so the ghost's Arm tells which
// skeleton was copied, while Tail exists in the ghost alone and must stay at 7.
TEST_F(Animators, AGhostCopiesTheChosenSkeletonAndKeepsBonesThatItLacks) {
    LoadSceneText(R"(
children:
  - {name: A, children: [{name: BodyA, model: fx/cube}, {name: Spine, children: [{name: Arm, at: [1, 0, 0]}]}]}
  - {name: B, children: [{name: BodyB, model: fx/cube}, {name: Spine, children: [{name: Arm, at: [2, 0, 0]}]}]}
  - name: Ghost
    children:
      - {name: Body, model: fx/cube, SpecialAnimationGhost: {reference: "@BodyA", reference2: "@BodyB"}}
      - {name: Spine, children: [{name: Arm}, {name: Tail, at: [7, 0, 0]}]}
)");
    const auto ghost = World::Find("Ghost");
    RunSteps(1);
    EXPECT_EQ(ghost->FindDescendant("Arm")->LocalPosition().x, 1);
    // Selects reference2; the pose follows when the next step runs.
    Find<SpecialAnimationGhost>("Body")->Switch = 1;
    RunSteps(1);
    EXPECT_EQ(ghost->FindDescendant("Arm")->LocalPosition().x, 2);
    EXPECT_EQ(ghost->FindDescendant("Tail")->LocalPosition().x, 7);
}

TEST_F(Animators, AnArmyMarchesOutOfStepStrikesNearTheClashAndLosesItsShare) {
    const auto object = Show("base: fx/empire_army");
    const auto army = object->GetComponent<Special_ZeruArmyController>();
    const auto soldiers = object->GetComponentsInChildren<SpriteAnimationController>();
    const auto x = [&](int index) { return soldiers.at(index)->Object().LocalPosition().x; };
    // Measured before the teleport, so that the check after it shows the formation kept its
    // spacing.
    const float gap = x(7) - x(0);
    army->Teleport(9);
    EXPECT_NEAR(x(7), 9 + gap, 1e-4f);

    army->SetActive(true);
    RunScaled(1);
    // One second of marching takes the first soldier from 9 to 7.5.
    EXPECT_NEAR(x(0), 7.5f, 0.04f);
    const auto phase = [&](int index) { return soldiers[index]->GetComponent<Animator>()->NormalizedTime(); };
    EXPECT_LT(phase(0), phase(1));
    EXPECT_LT(phase(1), phase(2));

    RunScaled(9);
    EXPECT_NEAR(x(7), 0.8f, 0.06f);
    EXPECT_LT(soldiers[7]->Object().LocalScale().x, 0);
    for (const auto& soldier : soldiers)
        EXPECT_EQ(soldier->GetComponent<Animator>()->CurrentState(), Name("StrikeAnim"));

    army->KillRatio(0.4f);
    // The soldiers are queried again because the list above was taken before any were removed.
    EXPECT_EQ(object->GetComponentsInChildren<SpriteAnimationController>().size(), 14u);
    army->KillRatio(1);
    EXPECT_FALSE(object->GetComponentInChildren<SpriteAnimationController>());
}

TEST_F(Animators, ChildrenKeepToTheGridTheirPoseOrTheVerticalWhileTheirParentMoves) {
    // Snapped and Loose start at the same local place, so Loose shows where Snapped would be
    // without rounding.
    const auto carrier = Show(R"(SnapChildren: {keepRelative: true}, children: [
        {name: Snapped, tag: Snappable, at: [1, 0, 0]}, {name: Loose, at: [1, 0, 0]},
        {name: Pinned, at: [0, 2, 0], Special_PersistentRigidbody: {}}, {name: Smoke, ParticleSystemPointUp: {}}])");
    for (int frame = 0; frame < 50; ++frame) {
        carrier->SetLocalPosition({0.013f * frame, 0.007f * frame, 0});
        carrier->SetLocalEulerAngles({0, 0, 3.f * frame});
        // Displaces Pinned before every step, so its component has to restore the local pose each
        // time.
        World::Find("Pinned")->SetLocalPosition({});
        RunSteps(1);
    }
    EXPECT_EQ(World::Find("Loose")->LocalPosition(), Vec3(1, 0, 0));
    // Flooring the exact position once must give the same result as 50 frames of snapping. If each
    // frame started from the rounded place of the last, the error would grow and the two would
    // part.
    EXPECT_LT(
        Distance(World::Find("Snapped")->Position(), PixelSnap::Floor(World::Find("Loose")->Position())),
        1e-4f)
        << "rounding has not added up";
    EXPECT_EQ(World::Find("Pinned")->LocalPosition(), Vec3(0, 2, 0));
    EXPECT_LT(Distance(World::Find("Smoke")->Rotation() * Axis::Forward, Axis::Up), 1e-4f);
}

}  // namespace
