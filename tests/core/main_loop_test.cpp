/*
 * Checks the main loop: the order in which component types get their turns, what happens when a
 * scene cannot be loaded, and whether drawing changes the course of a fight. Hooks are followed
 * through a journal that the probe keeps, and the fight is played twice from a reset world, with
 * the states of its fighters collected frame by frame.
 */
#include "characters/char_controller.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "engine/base/random.h"
#include "engine/platform/window.h"
#include "engine/render/rendering.h"
#include "engine/scene/probe.h"
#include "lab/bot/playthrough.h"

namespace {

/// Notes its start and its steps through the scene's probe.
class ScriptProbe : public LevelScript {
public:
    static void Describe(TypeInfo<ScriptProbe>& type) { type.Inherits<LevelScript>(); }
    void OnStart() override { World::FindComponent<Probe>()->Note("Script"); }
    void OnStep() override { World::FindComponent<Probe>()->Note("Script"); }
};
REGISTER_COMPONENT(ScriptProbe);

using MainLoopTest = ProbeTest;

TEST_F(MainLoopTest, TypesTakeTheirTurnsInTheDeclaredOrder) {
    // LS_TutorialScript goes with its base, and Probe with all that are not listed.
    const char* const turns[] = {
        "Persistence",      "LevelSettings",       "PlayerSpawnpoint", "LS_TutorialScript",
        "PlayerController", "CharController",      "AIController",     "Probe",
        "InclinedPhysics",  "CameraParentBehavior"};
    // Starting at -1 lets the first type pass. The exchange returns the previous turn and stores
    // this one, and the strict comparison also rejects two types with the same turn.
    int last = -1;
    for (const char* name : turns) {
        ASSERT_TRUE(ComponentType::Find(name)) << name;
        const int order = ComponentType::Find(name)->Order();
        EXPECT_GT(order, std::exchange(last, order)) << name;
    }
}

TEST_F(MainLoopTest, HooksRunByTypeBeforeTheyRunByPlace) {
    // The script sits on B, after A, yet notes first because its type has the earlier turn. It
    // writes through A's probe, which is why its notes carry A's name.
    LoadSceneText("children: [{name: A, Probe: }, {name: B, ScriptProbe: }]");
    EXPECT_EQ(Probe::Journal(), "A.Create A.Enable A.Script A.Start");
    RunSteps(2);
    EXPECT_EQ(Probe::Journal(), "A.Script A.Step A.Script A.Step");
}

TEST_F(MainLoopTest, ASceneThatCannotBeLoadedLeadsToTheMainMenu) {
    AddContent("scenes/Broken.yaml", "Prob: {}");
    AddContent("scenes/Empty.yaml", "");
    AddContent("scenes/Blank.yaml", "# All is yet to come.\n");
    AddContent("scenes/Bare.yaml", "{}");
    for (const char* scene : {"Broken", "Missing", "Empty", "Blank", "Bare"}) {
        World::LoadSceneNow("Yard");
        World::LoadScene(scene);
        RunSeconds(1);
        EXPECT_TRUE(TookError(fmt::format("cannot load the scene {}", scene)));
        EXPECT_EQ(World::SceneName(), "MainMenuScene");
        EXPECT_GT(Clock::Scale(), 0);
    }

    // With the menu itself empty there is nothing left to fall back on, so the load throws.
    AddContent("scenes/MainMenuScene.yaml", "");
    EXPECT_THROW(World::LoadSceneNow("MainMenuScene"), std::runtime_error);
    EXPECT_TRUE(TookError("scenes/MainMenuScene.yaml:1: the scene is empty"));
}

TEST_F(MainLoopTest, AFightGoesTheSameWayWhetherOrNotItIsDrawn) {
    Window::EnsureOffscreen();
    const auto play = [](bool drawn) {
        World::Reset();
        Playthrough run({.from = "Yard", .players = 2, .difficulty = 1, .level = 5});
        World::RunFrame();
        for (float x : {-4.f, 2.f, 5.f})
            LevelSettings::SpawnAICharacter(Template("enemies/infant"),
                                            LevelSettings::SPT()->TransformPoint({x, 1.2f, 0}));
        std::vector<Vec4> states;
        for (int frame = 0; frame < 900; ++frame) {
            run.PressButtons();
            World::RunFrame();
            run.Observe();
            // Just one of the two runs draws, after the step and before the states are noted, so a
            // change made by drawing shows at once or in a later frame.
            if (drawn && frame % 20 == 0) Rendering::DrawFrame();
            for (const Ref<CharController>& fighter : CharController::All())
                states.emplace_back(fighter->Object().Position(), fighter->CurrentLife);
        }
        // One more random number exposes a run that consumed a different count of them without any
        // effect on the fighters.
        states.emplace_back(Random::Value());
        return states;
    };
    EXPECT_TRUE(play(true) == play(false));
}

}  // namespace
