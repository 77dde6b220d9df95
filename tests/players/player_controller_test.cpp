/*
 * Plays levels through virtual devices and checks what the hero, the pause and the menus make of
 * the input. A case first fills the player's record and hands out devices, then calls Enter to
 * build the level, and only then presses keys and runs steps until the expected animation or state
 * appears. The same basic moves run on pad, keyboard and touch, while finer timing is tried mostly
 * on the pad. Menu keys are caught by small recording components placed in the scene. Where a case
 * enters several times, keys still held carry over into the new level, so they are released first
 * unless that is the point.
 */
#include "players/player_controller.h"

#include <gmock/gmock.h>

#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "engine/ui/rect_transform.h"
#include "players/map_pawn.h"
#include "players/my_action_input.h"
#include "support/player_test.h"

namespace {

using testing::ElementsAre;

enum class Device { Pad, Keyboard, Touch };

/// The same moves on each kind of controller, with its default bindings.
class DeviceTest : public PlayerTest, public testing::WithParamInterface<Device> {
protected:
    // Separate finger numbers let a button be tapped while the other finger still holds the stick.
    static constexpr int STICK_FINGER = 0;
    static constexpr int BUTTON_FINGER = 1;
    static constexpr Vec2 STICK_CENTRE{200, 200};

    // The pad needs no branch, because the fixture gives player 0 one from the start.
    DeviceTest() {
        if (GetParam() == Device::Keyboard) GiveKeyboard(0);
        if (GetParam() == Device::Touch) GiveTouch();
    }

    // Call it with false first and then with true: on touch only the walking call puts the finger
    // down, and the running call drags it further out, from 35 to 90. The pad and keyboard keep
    // their direction and add the run key. The slight tilt in depth checks that an unsteady thumb
    // still goes right.
    void GoRight(bool running) {
        switch (GetParam()) {
            case Device::Pad:
                pad.Tilt(1, 0.1f);
                pad.Set(PadElement::RightTrigger, running);
                break;
            case Device::Keyboard:
                VirtualKeyboard::Press("D");
                if (running) VirtualKeyboard::Press("Left Shift");
                break;
            case Device::Touch:
                if (!running) VirtualFinger::Down(STICK_FINGER, STICK_CENTRE);
                VirtualFinger::MoveTo(STICK_FINGER, STICK_CENTRE + Vec2(running ? 90 : 35, 8));
                break;
        }
    }

    // Only the argument that fits the current device is used. The touch button is looked up in the
    // scene at each call, so Enter must have run before.
    void Tap(PadElement button, std::string_view key, std::string_view touchButton) {
        if (GetParam() == Device::Pad) return pad.Tap(button);
        if (GetParam() == Device::Keyboard) return VirtualKeyboard::Tap(key);
        const Vec2 place = World::Find("TouchController")
                               ->FindChild(touchButton)
                               ->GetComponent<RectTransform>()
                               ->CanvasPosition();
        VirtualFinger::Down(BUTTON_FINGER, place);
        VirtualFinger::Up(BUTTON_FINGER, place);
    }

    // Average speed along x, signed. The first five steps are left out so that speeding up does
    // not lower the average; the distance of the next 25 is divided by the time they take.
    float Speed() {
        constexpr int STEPS = 25;
        RunSteps(5);
        const float from = Position().x;
        RunSteps(STEPS);
        return (Position().x - from) / (STEPS * Clock::STEP);
    }

    float PeakUntilLanding() {
        float peak = Position().y;
        // Right after the tap the hero still stands on the ground. Without these steps the wait
        // below would end at once and report the ground as the peak.
        RunSteps(5);
        EXPECT_TRUE(RunUntil([&] {
            peak = std::max(peak, Position().y);
            return Hero().IsGrounded();
        }));
        return peak;
    }
};

TEST_P(DeviceTest, WalksAndRuns) {
    Enter();
    EXPECT_NEAR(Speed(), 0, 0.01);
    GoRight(false);
    EXPECT_NEAR(Speed(), 3, 0.1);
    EXPECT_TRUE(Hero().IsWalking());
    // He goes from walking to running without stopping, so the direction stays held throughout.
    GoRight(true);
    EXPECT_NEAR(Speed(), 6, 0.1);
    EXPECT_TRUE(Hero().IsRunning());
}

TEST_P(DeviceTest, JumpsAndDoubleJumps) {
    Record().SetClass(CharClass::Rogue);
    Record().AddPerk(Perks::Rog_DoubleJump);
    Enter();
    const float ground = Position().y;
    Tap(PadElement::Y, "Space", "Jump");
    EXPECT_NEAR(PeakUntilLanding() - ground, 1.75, 0.1);

    // Time to settle after landing, so that the next tap starts a new jump from the ground.
    RunSteps(20);
    Tap(PadElement::Y, "Space", "Jump");
    RunSteps(25);
    Tap(PadElement::Y, "Space", "Jump");
    // A single jump rises about 1.75, so a height above 2.5 can only come from the second tap in
    // the air.
    EXPECT_GT(PeakUntilLanding() - ground, 2.5);
}

TEST_P(DeviceTest, StrikesWhatStandsInFront) {
    // The target is a hero without player control and with its AI switched off, so it stays where
    // it is put and the blow cannot miss because it moved.
    Enter(R"(
base: kits/yard
children:
  - {name: Target, base: heroes/rogue, at: [-2.7, 1.2, 0], turn: 90, PlayerController: remove, AIController: {enabled: false}}
)");
    const Ref<CharController> target = Find<CharController>("Target");
    // Read before the tap, as the blow may land at any step after it.
    const int life = target->CurrentLife;
    Tap(PadElement::A, "J", "Attack");
    EXPECT_TRUE(Reaches(CharController::AnimationHash_Strike1));
    EXPECT_TRUE(RunUntil([&] { return target->CurrentLife < life; }, 1));
    EXPECT_TRUE(Reaches(CharController::AnimationHash_Idle, 0, 2));
}

INSTANTIATE_TEST_SUITE_P(Players, DeviceTest, testing::Values(Device::Pad, Device::Keyboard, Device::Touch));

using PlayerControllerTest = PlayerTest;

TEST_F(PlayerControllerTest, KeyboardAndPadPlayTogetherAndAnUnpluggedPadComesBack) {
    AddSecondPlayer(CharClass::Archer);
    GiveKeyboard(1);
    Enter();
    const Vec3 first = Position(0);
    const Vec3 second = Position(1);
    // The two go opposite ways, so a device that moved the wrong hero, or both, would fail one of
    // the checks.
    pad.Tilt(1, 0);
    VirtualKeyboard::Press("Left Arrow");
    RunSteps(25);
    EXPECT_GT(Position(0).x, first.x + 1);
    EXPECT_LT(Position(1).x, second.x - 1);

    // The pad is pulled out while tilted: the hero has to stop and not walk on with the last value
    // read.
    pad.Unplug();
    EXPECT_TRUE(Reaches(CharController::AnimationHash_Idle));
    // No Start is pressed after this; the pad belongs to its old player at once.
    pad.Plug();
    pad.Tilt(1, 0);
    EXPECT_TRUE(Reaches(CharController::AnimationHash_Walk));
}

TEST_F(PlayerControllerTest, OnlyAQuickSecondTapRunsAndGoingInDepthEndsTheRun) {
    Enter();
    // Counted in steps between the two taps: 9 is too slow and gives a walk, 4 is quick enough for
    // a run. The running round comes last because the check after the loop needs him running.
    for (const auto& [gap, runs] : {std::pair{9, false}, {4, true}}) {
        pad.ReleaseAll();
        // The pause keeps the presses of the round before from counting as the first tap of this
        // one.
        RunSteps(20);
        pad.Tap(PadElement::DPadRight);
        RunSteps(gap);
        pad.Press(PadElement::DPadRight);
        EXPECT_EQ(Reaches(CharController::AnimationHash_Run, 0, 0.4f), runs) << gap;
    }
    // Right is still held from the last round, so it is the press in depth that turns the run into
    // a walk.
    pad.Tap(PadElement::DPadUp);
    EXPECT_TRUE(Reaches(CharController::AnimationHash_Walk));
}

TEST_F(PlayerControllerTest, KeyCombinationsChooseTheMove) {
    using enum PadElement;
    struct Press {
        PadElement button;
        // Steps to run before the next press; 0 puts the next press in the same step.
        int stepsAfter;
    };
    struct Move {
        // Pressed in this order and not released before the next move, so later presses join those
        // already down.
        std::vector<Press> held;
        Name state;
    };
    // Order and delay matter here. B alone blocks, but A three steps after it still makes the
    // superstrike. A strikes in the air ten steps after Y. X alone dodges, while the same X after
    // fifteen steps of running slides.
    const Move moves[] = {
        {{{B, 0}}, CharController::AnimationHash_Block1},
        {{{A, 0}, {B, 0}}, CharController::AnimationHash_Superstrike},
        {{{B, 3}, {A, 0}}, CharController::AnimationHash_Superstrike},
        {{{B, 0}, {RightShoulder, 0}}, CharController::AnimationHash_DoubleStrike},
        {{{RightShoulder, 0}}, CharController::AnimationHash_Finisher},
        {{{Y, 10}, {A, 0}}, CharController::AnimationHash_JumpStrike},
        {{{X, 0}}, CharController::AnimationHash_Dodge},
        {{{RightTrigger, 0}, {DPadRight, 15}, {X, 0}}, CharController::AnimationHash_Slide},
        {{{RightTrigger, 0}, {DPadRight, 15}, {A, 0}}, CharController::AnimationHash_Tackle},
    };
    // Added before the loop, since a hero without these perks lacks the moves they unlock.
    for (const Perks perk : {Perks::War_Superstrike, Perks::War_Evade, Perks::War_Slide})
        Record().AddPerk(perk);
    for (const Move& move : moves) {
        pad.ReleaseAll();
        Enter();
        // Filled up so that no move fails for want of stamina.
        Hero().CurrentStamina = Hero().MaxStamina;
        for (const Press& press : move.held) {
            pad.Press(press.button);
            RunSteps(press.stepsAfter);
        }
        EXPECT_TRUE(Reaches(move.state)) << move.state.View();
    }
}

TEST_F(PlayerControllerTest, AWarriorsTwoBlocksArmHisSuperstrikeOnTheKeyboard) {
    GiveKeyboard(0);
    Record().AddPerk(Perks::War_Superstrike);
    // Either the single key R or J and K together must do; the trace shows 1 or 2 to tell which of
    // them failed.
    for (const auto& keys : {std::vector<std::string_view>{"R"}, {"J", "K"}}) {
        SCOPED_TRACE(keys.size());
        Enter();
        // Each block he takes gives him one point; after two both of his pips are lit.
        Hero().AddStamina(1);
        Hero().AddStamina(1);
        for (const std::string_view key : keys) VirtualKeyboard::Press(key);
        EXPECT_TRUE(Reaches(CharController::AnimationHash_Superstrike));
        // Released only after the move has appeared, and before the next round, which would
        // otherwise begin with the key down.
        for (const std::string_view key : keys) VirtualKeyboard::Release(key);
    }
}

TEST_F(PlayerControllerTest, OnlyALongHeldAttackEndsInAnAdvanceStrike) {
    Enter();
    // The length of hold that counts as long lies between these two: released after 35 steps the
    // attack ends as usual, after 45 an advance strike follows.
    for (const auto& [steps, advances] : {std::pair{35, false}, {45, true}}) {
        pad.Press(PadElement::A);
        RunSteps(steps);
        pad.Release(PadElement::A);
        EXPECT_EQ(Reaches(CharController::AnimationHash_StrikeAdvance), advances) << steps;
    }
}

TEST_F(PlayerControllerTest, AJumpRightAfterAFallGetsTheHeroUpSooner) {
    for (const CharClass charClass :
         {CharClass::Warrior, CharClass::Rogue, CharClass::Mage, CharClass::Archer}) {
        SCOPED_TRACE(ToInt(charClass));
        Record().SetClass(charClass);
        // Counts frames from the fall until the hero can act and can be hit again, with jump
        // tapped the given number of steps after the fall. Each call enters a fresh level, so it
        // does not matter which of the two calls in the comparison runs first.
        const auto framesDown = [&](int stepsBeforeJump) {
            Enter();
            const int fell = Clock::FrameCount();
            Hero().SetStatus(CharStatus::Down);
            RunSteps(stepsBeforeJump);
            pad.Tap(PadElement::Y);
            EXPECT_TRUE(RunUntil([] { return Hero().IsIdle() && Hero().IsCanControl(); }, 5));
            // Being idle is not the end of it: protection after getting up counts as time down
            // too.
            EXPECT_TRUE(RunUntil([] { return Hero().IsAttackable() && !Hero().IsInvulnerable(); }, 2));
            return Clock::FrameCount() - fell;
        };
        // A jump after 10 steps must save more than 15 frames over one after 15 steps. If the
        // early one takes 60 frames, the late one must take at least 76.
        EXPECT_LT(framesDown(10) + 15, framesDown(15));
    }
}

TEST_F(PlayerControllerTest, AttackActivatesWhatIsInReachAndDoesNotStrike) {
    Enter(R"(
base: kits/yard
children:
  - {name: Lever, base: markers/tripwire, at: [-4, 0, 0], ActiveObject: {Activatable: true}}
)");
    int activations = 0;
    const Ref<ActiveObject> lever = Find<ActiveObject>("Lever");
    // Returning the lever tells the caller that something was activated, and so the press is used
    // up and no strike follows.
    PlayerSpawnpoint::GetPlayer(0)->OnActivate.Add(lever.Get(), [&](Ref<CharController>) {
        ++activations;
        return lever;
    });
    pad.Tap(PadElement::A);
    EXPECT_FALSE(Reaches(CharController::AnimationHash_Strike1));
    // Checked after the wait above, so a second activation from the same press would be counted as
    // well.
    EXPECT_EQ(activations, 1);
}

TEST_F(PlayerControllerTest, AScriptedSceneStopsTheHeroUntilItEnds) {
    Enter();
    pad.Tilt(1, 0);
    ASSERT_TRUE(Reaches(CharController::AnimationHash_Walk));
    // The stick stays tilted through the whole scene. The hero stops although he is still being
    // steered, and walks on afterwards without a new movement of the stick.
    LevelSettings::BeginScript();
    EXPECT_TRUE(Reaches(CharController::AnimationHash_Idle));
    LevelSettings::EndScript();
    EXPECT_TRUE(Reaches(CharController::AnimationHash_Walk));
}

TEST_F(PlayerControllerTest, StartTogglesThePauseAndKeysHeldInTheMenuDoNotFight) {
    Enter();
    pad.Tap(PadElement::Start);
    RunFrames(3);
    ASSERT_TRUE(LevelSettings::IsPaused());
    // Y goes down in the menu and is still down when the pause ends; he must not leave the ground
    // because of it.
    pad.Press(PadElement::Y);
    RunFrames(3);
    pad.Tap(PadElement::Start);
    RunFrames(3);
    ASSERT_FALSE(LevelSettings::IsPaused());
    EXPECT_FALSE(RunUntil([] { return !Hero().IsGrounded(); }, 0.5f));
}

TEST_F(PlayerControllerTest, OnAKeyboardEscapeTogglesThePauseAndTheClaimingReturnDoesNot) {
    // Player 0 has to be without a device and waiting for one, so that the first Return is spent
    // on claiming the keyboard.
    MyActionInput::ResetInputControllers();
    Persistence::Instance->DebugListeningToPlayerInput = 0;
    Enter();
    // Each row gives the pause expected after the key. The first Return only claims, whereas the
    // later one, on a keyboard already owned, pauses like Escape.
    for (const auto& [key, paused] : {std::pair{"Return", false},
                                      {"Escape", true},
                                      {"Escape", false},
                                      {"Return", true},
                                      {"Escape", false}}) {
        VirtualKeyboard::Tap(key);
        RunFrames(5);
        EXPECT_EQ(LevelSettings::IsPaused(), paused) << key;
    }
}

TEST_F(PlayerControllerTest, TheClickThatClosesAMenuDoesNotStrike) {
    // The keyboard's player also owns the mouse, so the click on the menu could reach the hero as
    // an attack.
    GiveKeyboard(0);
    Enter();
    LevelSettings::SetPaused(true);
    RunFrames(3);
    VirtualMouse::Click(
        World::Find("RealButton_Close")->GetComponent<RectTransform>()->CanvasBounds().Center());
    RunFrames(1);
    ASSERT_FALSE(LevelSettings::IsPaused());
    EXPECT_FALSE(Reaches(CharController::AnimationHash_Strike1));
}

/// Stands in for everything that receives menu keys.
class KeyListener : public MapPawn {
public:
    std::vector<MenuKey> keys;

    // A menu key can arrive in two ways: as the message UserInput, bound here to Interrupt, or
    // through the virtual call made on a map pawn. Both write to the same list, so one class
    // serves in either role, and a key delivered both ways would show up twice.
    static void Describe(TypeInfo<KeyListener>& type) { type.Handler("UserInput", &KeyListener::Interrupt); }
    void UserInput(int, MenuKey key) override { keys.push_back(key); }
    void Interrupt(const PlayerMenuKey& input) { keys.push_back(input.key); }
};
REGISTER_COMPONENT(KeyListener);

// Records the keys a level script receives in raw mode. Its handler takes the bare key, without
// the player data that KeyListener's message carries.
class RawKeyScript : public LevelScript {
public:
    std::vector<MenuKey> keys;

    static void Describe(TypeInfo<RawKeyScript>& type) {
        type.Inherits<LevelScript>();
        type.Handlers(MEMBER(UserInput));
    }
    void UserInput(MenuKey key) { keys.push_back(key); }
};
REGISTER_COMPONENT(RawKeyScript);

class MenuKeyTest : public PlayerTest {
protected:
    // Each button stays down for four frames, so a key that was sent again while held would appear
    // more than once. The two frames after it keep the presses apart.
    void PressEach(std::initializer_list<PadElement> buttons) {
        for (const PadElement button : buttons) {
            pad.Press(button);
            RunFrames(4);
            pad.Release(button);
            RunFrames(2);
        }
    }
};

TEST_F(MenuKeyTest, AnInterrupterGetsEachPressOnceAndBlocksThePause) {
    Enter("{base: kits/yard, children: [{name: Menu, KeyListener: {}}]}");
    LevelSettings::Instance->inputInterrupter = World::Find("Menu");
    LevelSettings::SetPausedNoMenu(true);
    PressEach(
        {PadElement::DPadDown, PadElement::A, PadElement::Start, PadElement::RightShoulder, PadElement::B});
    // Five buttons give four keys: Start sends nothing to the interrupter, and the level stays
    // paused.
    EXPECT_THAT(Find<KeyListener>("Menu")->keys,
                ElementsAre(MenuKey::Down, MenuKey::Accept, MenuKey::NextTab, MenuKey::Back));
    EXPECT_TRUE(LevelSettings::IsPaused());
}

// Whatever opened the window, the press that did it is no answer to it: only a new press is.
TEST_F(MenuKeyTest, AKeyHeldAsAWindowOpensIsNoPressOfItsOwn) {
    Enter("{base: kits/yard, children: [{name: Menu, KeyListener: {}}]}");
    // Pressed one after another and all still held when the menu takes over the input.
    for (const PadElement button : {PadElement::A, PadElement::B, PadElement::RightShoulder}) {
        pad.Press(button);
        RunFrames(2);
    }
    LevelSettings::Instance->inputInterrupter = World::Find("Menu");
    LevelSettings::SetPausedNoMenu(true);
    RunFrames(4);
    pad.ReleaseAll();
    RunFrames(2);
    PressEach({PadElement::A});
    EXPECT_THAT(Find<KeyListener>("Menu")->keys, ElementsAre(MenuKey::Accept));

    // Nor is one held from the scene before, as the death screen comes up.
    pad.Press(PadElement::A);
    RunFrames(2);
    // A is still down while the new scene is built, so its controller starts with a key already
    // held.
    Enter(
        "{base: kits/screen, RawKeyScript: {}, children: [{name: Keys, PlayerController: {RawMode: true}}]}");
    RunFrames(4);
    pad.Release(PadElement::A);
    RunFrames(2);
    PressEach({PadElement::A});
    EXPECT_THAT(World::FindComponent<RawKeyScript>()->keys, ElementsAre(MenuKey::Accept));
}

TEST_F(MenuKeyTest, TheMapPawnIsSteeredAndGetsEachPressOnce) {
    Enter("{base: kits/screen, children: [{name: Pawn, KeyListener: {}, PlayerController: {}}]}");
    const Ref<KeyListener> pawn = Find<KeyListener>("Pawn");
    PressEach({PadElement::A, PadElement::B, PadElement::Start});
    pad.Tilt(-0.6f, 0);
    RunSteps(2);
    // A tilt of -0.6 counts both as one press of Left and as full steering, -1. Start reaches the
    // pawn as a key and does not pause the level.
    EXPECT_THAT(pawn->keys, ElementsAre(MenuKey::Accept, MenuKey::Back, MenuKey::Pause, MenuKey::Left));
    EXPECT_EQ(pawn->moveRight, -1);
    EXPECT_FALSE(LevelSettings::IsPaused());
}

TEST_F(MenuKeyTest, TheReturnThatClaimsTheKeyboardOnTheMapIsNoKeyOfTheMap) {
    MyActionInput::ResetInputControllers();
    Persistence::Instance->DebugListeningToPlayerInput = 0;
    Enter("{base: kits/screen, children: [{name: Pawn, KeyListener: {}, PlayerController: {}}]}");
    // The first Return claims the keyboard and the second is an ordinary key, so exactly one Pause
    // must arrive.
    for (int press = 0; press < 2; ++press) {
        VirtualKeyboard::Tap("Return");
        RunFrames(3);
    }
    EXPECT_THAT(Find<KeyListener>("Pawn")->keys, ElementsAre(MenuKey::Pause));
}

TEST_F(MenuKeyTest, RawModeSendsKeysToTheLevelScriptAndReturnAccepts) {
    GiveKeyboard(0);
    Enter(
        "{base: kits/screen, RawKeyScript: {}, children: [{name: Keys, PlayerController: {RawMode: true}}]}");
    // In raw mode Return means Accept, where the map pawn gets Pause for it; Space accepts as
    // well.
    for (const char* key : {"Down Arrow", "Return", "Backspace", "Space"}) {
        VirtualKeyboard::Tap(key);
        RunFrames(3);
    }
    EXPECT_THAT(World::FindComponent<RawKeyScript>()->keys,
                ElementsAre(MenuKey::Down, MenuKey::Accept, MenuKey::Back, MenuKey::Accept));
}

}  // namespace
