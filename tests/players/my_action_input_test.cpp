/*
 * Presses buttons on virtual devices and checks which player gets each device and what that player
 * then reads from it. A press shows only after a step or frame has run, so presses alternate with
 * RunSteps and RunFrames. Players are numbered from 0 in the calls. The last case drives SDL
 * itself, so that a pad also passes through the platform layer.
 */
#include "players/my_action_input.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/virtual_devices.h"
#include "engine/platform/input_devices.h"
#include "support/game_test.h"

namespace {

class MyActionInputTest : public GameTest {
protected:
    // The first step lets the tap be seen before the claim; the second moves on, so that a
    // following claim does not begin in the same step.
    bool Claim(int player, VirtualPad& pad) {
        pad.Tap(PadElement::Start);
        RunSteps(1);
        const bool claimed = MyActionInput::TryAssignControl(player);
        RunSteps(1);
        return claimed;
    }
    static bool Holds(int player, const VirtualPad& pad) {
        return Input::Player(player).Find(ControllerType::Joystick) == Input::FindPad(pad.Id());
    }
};

TEST_F(MyActionInputTest, StartClaimsAnUnclaimedPadOrTheKeyboardWithTheMouse) {
    VirtualPad pad;
    // Nothing is pressed yet, so there is nothing to claim.
    EXPECT_FALSE(MyActionInput::TryAssignControl(0));
    EXPECT_TRUE(Claim(0, pad));
    EXPECT_FALSE(Claim(1, pad)) << "it is player 1's";

    // Only Return is a claim; the mouse comes along with the keyboard, and so its button is down
    // for player 1 and not for player 0.
    VirtualKeyboard::Press("Return");
    VirtualMouse::Set(MouseButton::Right, true);
    RunSteps(1);
    EXPECT_TRUE(MyActionInput::TryAssignControl(1));
    EXPECT_TRUE(MyActionInput::IsPlayerKeyboard(1));
    EXPECT_TRUE(MyActionInput::GetMouseButtonDown(1, ToInt(MouseButton::Right)));
    EXPECT_FALSE(MyActionInput::GetMouseButtonDown(0, ToInt(MouseButton::Right)));
    EXPECT_EQ(MyActionInput::GetKeyCurrentMapping(0, KKeyRemappable::UseItem)->elementIdentifierName,
              "Left Shoulder");
    EXPECT_EQ(MyActionInput::GetKeyCurrentMapping(1, KKeyRemappable::Attack)->elementIdentifierName, "J");
    EXPECT_FALSE(MyActionInput::GetKeyCurrentRemappableMapping(1, KKeyRemappable::Start));

    MyActionInput::DiscardControllerForPlayer(1);
    EXPECT_FALSE(MyActionInput::PlayerHasController(1));
    EXPECT_TRUE(Holds(0, pad));
    // The reset also frees the pad that player 0 held, so the claim refused to player 1 above now
    // succeeds.
    MyActionInput::ResetInputControllers();
    EXPECT_TRUE(Claim(1, pad));
}

TEST_F(MyActionInputTest, TouchGoesOnlyToTheFirstPlayerAndIsMagnified) {
    MyActionInput::p1AssignTouch = true;
    EXPECT_FALSE(MyActionInput::TryAssignControl(1));
    EXPECT_TRUE(MyActionInput::TryAssignControl(0));
    EXPECT_FALSE(MyActionInput::TryAssignControl(0));
    EXPECT_TRUE(MyActionInput::GetKeyAllMappings(0, KKeyRemappable::Attack).empty());

    const int stickX = Elements::Find(ControllerType::Custom, "Stick X")->index;
    // Beyond the dead zone the tilt is multiplied by 1.25 and not capped: 0.4 gives 0.5 and -1
    // gives -1.25. A tilt of 0.1 gives 0, not 0.125.
    for (const auto& [tilt, expected] : {std::pair{0.1f, 0.0f}, {0.4f, 0.5f}, {-1.0f, -1.25f}}) {
        Input::Touch().Report(stickX, tilt);
        RunFrames(1);
        EXPECT_FLOAT_EQ(MyActionInput::GetHorizontalInput(0), expected);
        EXPECT_EQ(MyActionInput::GetKeyDownB(0, KKeyRemappable::Right), tilt > 0) << "keys have no dead zone";
        EXPECT_EQ(MyActionInput::GetKeyDownB(0, KKeyRemappable::Left), tilt < 0);
    }
}

TEST_F(MyActionInputTest, UnpluggedPadsReturnToTheirPlayersUnlessThoseTookAnother) {
    VirtualPad first("red");
    VirtualPad second("blue");
    ASSERT_TRUE(Claim(0, first) && Claim(1, second));
    first.Unplug();
    second.Unplug();
    VirtualPad spare("green");
    EXPECT_FALSE(MyActionInput::PlayerHasController(0));
    // Plugged in again in the opposite order, so handing pads to the first player without one
    // would swap them.
    second.Plug();
    first.Plug();
    EXPECT_TRUE(Holds(0, first));
    EXPECT_TRUE(Holds(1, second));

    first.Unplug();
    ASSERT_TRUE(Claim(0, spare));
    first.Plug();
    EXPECT_TRUE(Holds(0, spare));
    EXPECT_EQ(Input::Player(0).Controllers().size(), 1u);
}

TEST_F(MyActionInputTest, ARealPadPulledOutAndPluggedInAgainReturnsToItsPlayer) {
    // SDL drops joystick presses while no window has the focus, unless this hint is set.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    InputDevices devices;
    const auto pump = [&] {
        devices.Pump();
        RunSteps(1);
    };
    pump();
    MyActionInput::ResetInputControllers();
    const auto plugIn = [&] {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        pump();
        return index;
    };
    const int index = plugIn();
    ASSERT_GE(index, 0) << SDL_GetError();
    // SDL finds only opened joysticks by instance id, so the pump in plugIn must come first.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    pump();
    ASSERT_TRUE(MyActionInput::TryAssignControl(1));
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_FALSE(MyActionInput::PlayerHasController(1));

    // SDL gives the pad a new instance id, and Start is not pressed again, yet player 1 gets it
    // back.
    const int again = plugIn();
    ASSERT_GE(again, 0) << SDL_GetError();
    EXPECT_TRUE(Input::Player(1).Has(ControllerType::Joystick));
    EXPECT_FALSE(MyActionInput::PlayerHasController(0));
    // Virtual joysticks belong to SDL, not to the test, and would stay attached for later tests.
    SDL_JoystickDetachVirtual(again);
    pump();
}

}  // namespace
