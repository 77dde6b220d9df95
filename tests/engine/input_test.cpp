/*
 * Follows input from keys, pads and the mouse to what players read from their actions, and back
 * into the file that keeps changed bindings. Most of it uses virtual devices, whose input takes
 * effect only as frames or steps run; the last test goes through SDL's own virtual joystick. The
 * fixture gives the keyboard to player 0, and a test that needs a pad connects one and assigns it
 * itself. Capture starts listening for a new binding, which a later key or stick movement then
 * fills.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include "engine/input/input_config.h"
#include "engine/input/input_mapper.h"
#include "engine/input/pointers.h"
#include "engine/input/virtual_devices.h"
#include "engine/platform/input_devices.h"
#include "engine/resources/content_node.h"
#include "support/game_test.h"

namespace {

/// Counts the presses of "Attack" that a component polling in steps, and one polling in frames, would see.
class PressCounter : public Component {
public:
    int inSteps = 0;
    int inFrames = 0;

    static void Describe(TypeInfo<PressCounter>&) {}
    void OnStep() override {
        const bool held = Input::Player(0).GetButton(Input::Action("Attack"));
        // A step sees only whether the button is held, so a press is the change from up to down.
        // Two taps with no step between them that sees the button up would count as one.
        inSteps += held && !wasHeld;
        wasHeld = held;
    }
    void OnFrame() override { inFrames += Input::Player(0).GetButtonDown(Input::Action("Attack")); }

private:
    bool wasHeld = false;
};
REGISTER_COMPONENT(PressCounter);

class InputTest : public GameTest {
protected:
    InputTest() { Input::Assign(Input::Keyboard(), Input::Player(0)); }

    static float Axis(int player, std::string_view action) {
        return Input::Player(player).GetAxis(Input::Action(action));
    }
    static std::string KeyOf(int player, std::string_view action) {
        // Throws if the action has no binding, which fails the test at that point.
        return Input::Player(player).FirstBinding(Input::Action(action)).value().elementIdentifierName;
    }
    void Capture(int player, std::string_view action, ControllerType type) {
        const ActionId id = Input::Action(action);
        // The action's present first binding goes along with the request, so that the new one can
        // take its place.
        mapper.Start({player, id, type, Input::Player(player).FirstBinding(id)});
    }

    InputMapper mapper;
};

TEST_F(InputTest, TapsShorterThanAStepAreSeenOnceAtAnyTimeScale) {
    // The scales give no steps at all, fewer steps than frames, and several steps in a frame. Both
    // taps come before any frame runs, and still each must be seen as a press of its own.
    for (const float scale : {0.0f, 0.4f, 0.9f, 1.2f, 3.0f}) {
        const Ref<PressCounter> counter = World::CreateObject("Counter")->AddComponent<PressCounter>();
        Clock::SetScale(scale);
        RunFrames(1);
        VirtualKeyboard::Tap("J");
        VirtualKeyboard::Tap("J");
        RunFrames(20);
        EXPECT_EQ(counter->inFrames, 2) << scale;
        // At scale 0 no step runs, so the polling in steps counts nothing while the frames still
        // see both taps.
        EXPECT_EQ(counter->inSteps, scale > 0 ? 2 : 0) << scale;
        EXPECT_EQ(Axis(0, "Attack"), 0) << scale;
    }
}

TEST_F(InputTest, PlayersReadOnlyTheirOwnControllers) {
    VirtualPad pad;
    Input::Assign(*Input::FindPad(pad.Id()), Input::Player(1));
    // Two keys for the same direction: the axis must stay at -1 and not add up to -2.
    VirtualKeyboard::Press("A");
    VirtualKeyboard::Press("Left Arrow");
    pad.Tilt(1, 0.25f);
    // As the checks show, a trigger works like a button here: 0.8 reads as a full 1 and 0.2 as 0.
    pad.Set(PadElement::RightTrigger, 0.8f);
    pad.Set(PadElement::LeftTrigger, 0.2f);
    RunFrames(1);
    EXPECT_EQ(Axis(0, "Horizontal"), -1);
    EXPECT_EQ(Axis(0, "Accellerate"), 0);
    EXPECT_EQ(Axis(1, "Horizontal"), 1);
    EXPECT_EQ(Axis(1, "Vertical"), 0) << "a slight slant is inside the dead zone";
    EXPECT_EQ(Axis(1, "Accellerate"), 1);
    EXPECT_EQ(Axis(1, "Utility"), 0);
}

TEST_F(InputTest, CaptureSkipsRefusedKeysAndLetsItsOwnerSwapAConflict) {
    ControllerMap& map = Input::Player(0).Map(ControllerType::Keyboard);
    const ElementMap old = *Input::Player(0).FirstBinding(Input::Action("Attack"));
    mapper.IsElementAllowed = [](const ElementMap& pressed) { return pressed.elementIdentifierName != "W"; };
    mapper.OnConflictFound = [&](const ElementMap&, const std::vector<ElementMap>& conflicts) {
        // F belongs to Finisher. That binding is first given the old key of Attack, J, and only
        // then does Add let F go to Attack, so neither action is left without a key.
        ElementMap swapped = conflicts.at(0);
        swapped.SetElement(old.elementIndex, old.range);
        map.ReplaceOrCreateElementMap(swapped);
        return InputMapper::ConflictResponse::Add;
    };
    // Held before the capture begins, and so not to be taken as the answer.
    VirtualKeyboard::Press("Space");
    RunSteps(1);
    Capture(0, "Attack", ControllerType::Keyboard);
    VirtualKeyboard::Tap("W");
    RunSteps(3);
    EXPECT_TRUE(mapper.IsListening()) << "neither a key held from before nor a refused one counts";

    VirtualKeyboard::Tap("F");
    RunSteps(1);
    EXPECT_FALSE(mapper.IsListening());
    EXPECT_EQ(KeyOf(0, "Attack"), "F");
    EXPECT_EQ(KeyOf(0, "Finisher"), "J");
}

TEST_F(InputTest, CaptureGivesUpWhenTimeRunsOutOrThePadIsGone) {
    VirtualPad pad;
    Input::Assign(*Input::FindPad(pad.Id()), Input::Player(1));
    int canceled = 0;
    mapper.OnCanceled = [&] { ++canceled; };
    Capture(1, "Jump", ControllerType::Joystick);
    RunSeconds(InputMapper::TIMEOUT + 1);
    EXPECT_EQ(canceled, 1);
    Capture(1, "Jump", ControllerType::Joystick);
    // The second capture has plenty of time left, so only the lost pad can end it.
    pad.Unplug();
    RunFrames(2);
    EXPECT_EQ(canceled, 2);
}

TEST_F(InputTest, ChangedMapsSurviveARestartAndADamagedFileDoesNoHarm) {
    // Resets the world and gives out the controllers anew, so that bindings afterwards come from
    // the file. The pad is connected under the same name each time and is found again as number 0.
    const auto restart = [] {
        World::Reset();
        Input::Assign(Input::Keyboard(), Input::Player(0));
        Input::Assign(*Input::FindPad(Input::ConnectPad("Pad", "pad")), Input::Player(1));
    };
    restart();
    Capture(0, "Jump", ControllerType::Keyboard);
    VirtualKeyboard::Tap("'");
    RunSteps(2);
    Capture(1, "Dodge", ControllerType::Joystick);
    // Pushes the stick fully to its negative side, which is captured as that half of the axis
    // alone, "Right Stick Y -".
    Input::FindPad(0)->Report(ToInt(PadElement::RightStickY), -1);
    RunSteps(2);
    Input::SaveUserMaps();

    restart();
    EXPECT_EQ(KeyOf(0, "Jump"), "'");
    EXPECT_EQ(KeyOf(1, "Dodge"), "Right Stick Y -");
    // Horizontal was never changed, so this shows that saving one new key keeps the other
    // bindings.
    VirtualKeyboard::Press("A");
    Input::FindPad(0)->Report(ToInt(PadElement::RightStickY), -1);
    RunFrames(1);
    EXPECT_EQ(Axis(0, "Horizontal"), -1);
    // The negative half is bound, so -1 on the stick reads as a positive 1 for the action.
    EXPECT_EQ(Axis(1, "Dodge"), 1);

    // An alias or a large file could take all memory, however well the rest were written.
    const std::string good = "Player 1 Keyboard: {Jump: [Q]}\n";
    // In turn: an unknown key, broken YAML, text that is no map, an alias, and a file whose good
    // first line is followed by 300,000 signs. Each must bring back the default key, Space, as a
    // whole.
    const std::string damagedFiles[] = {
        "Player 1 Keyboard: {Jump: [Pedal]}",
        "[1, 2",
        "just words",
        "jump: &jump [Q]\nPlayer 1 Keyboard: {Jump: *jump}",
        good + std::string(300'000, '#'),
    };
    for (const std::string& damaged : damagedFiles) {
        Storage::Write("keymaps.yaml", damaged);
        restart();
        EXPECT_EQ(KeyOf(0, "Jump"), "Space") << damaged.substr(0, 60);
    }
    // The same good line without the ballast is accepted, so it was the size that had it refused.
    Storage::Write("keymaps.yaml", good);
    restart();
    EXPECT_EQ(KeyOf(0, "Jump"), "Q");
}

/// The player may have written it by hand, and would lose the lot for one wrong letter.
TEST_F(InputTest, AFileThatWasRefusedIsKeptAsideBeforeChangedMapsReplaceIt) {
    const std::string damaged = "Player 1 Keyboard: {Jump: [Pedal], Attack: [K]}\n";
    Storage::Write("keymaps.yaml", damaged);
    World::Reset();
    Input::Assign(Input::Keyboard(), Input::Player(0));
    ASSERT_EQ(KeyOf(0, "Jump"), "Space");
    Capture(0, "Jump", ControllerType::Keyboard);
    VirtualKeyboard::Tap("Q");
    RunSteps(2);
    Input::SaveUserMaps();
    // The first save moves the refused file aside. The second finds a file the game wrote itself,
    // which must not be kept aside as well.
    Input::SaveUserMaps();

    EXPECT_EQ(Storage::Read("keymaps.yaml.unreadable"), damaged);
    EXPECT_FALSE(Storage::Exists("keymaps.yaml.2.unreadable")) << "the game's own file is simply replaced";
    World::Reset();
    Input::Assign(Input::Keyboard(), Input::Player(0));
    EXPECT_EQ(KeyOf(0, "Jump"), "Q");
}

TEST_F(InputTest, BadBindingsAreRefused) {
    // An unknown action, an unknown element, a half given for a button, and a dead zone that would
    // swallow the whole range.
    for (const char* map :
         {"Fly: [A]", "Jump: [Pedal]", "Jump: [A +]", "Jump: [{element: A, deadZone: 1}]"}) {
        EXPECT_THROW(InputConfig::Get().ReadMap(ContentNode::Parse(map, "test"), ControllerType::Joystick),
                     ContentError)
            << map;
    }
}

TEST_F(InputTest, AHiddenCursorPointsAtNothingButItsButtonsWork) {
    Input::Assign(Input::Mouse(), Input::Player(0));
    Cursor::SetVisible(false);
    RunFrames(1);
    // The click has a position, yet with the cursor hidden it must not become a pointer event; as
    // a button it still counts for Attack.
    VirtualMouse::Set(MouseButton::Left, true, {10, 10});
    RunFrames(1);
    EXPECT_TRUE(Pointers::Events().empty());
    EXPECT_EQ(Axis(0, "Attack"), 1);
}

TEST_F(InputTest, ASystemPadIsReadAndKeepsItsIdWhenPluggedInAgain) {
    // Without this hint SDL drops joystick events while the program has no window in focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    InputDevices devices;
    // Pump fetches what SDL has, and the step lets the players see it, so both are needed after
    // every change to the joystick.
    const auto pump = [&] {
        devices.Pump();
        RunSteps(1);
    };
    pump();  // Any pads that this machine has.
    std::vector<int> ids;
    // Set only after the first pump, so that the list holds just the pads plugged in below.
    Input::SetConnectedHandler([&](Controller& pad) {
        ids.push_back(pad.id);
        Input::Assign(pad, Input::Player(1));
    });

    for (int plugging = 0; plugging < 2; ++plugging) {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        pump();
        // In the second round this matters: the button was still down when the joystick was
        // detached in the first.
        EXPECT_EQ(Axis(1, "Jump"), 0) << "nothing stays held from before the plug was pulled";
        // SDL finds a joystick by its instance only once it has been opened, so the pump above has
        // to come first.
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
        // SDL's vertical axis grows downwards, so its minimum is the stick pushed up, which the
        // game reads as +1.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
        pump();
        EXPECT_EQ(Axis(1, "Jump"), 1);
        EXPECT_EQ(Axis(1, "Vertical"), 1);

        SDL_JoystickDetachVirtual(index);
        pump();
        EXPECT_TRUE(Input::Player(1).Controllers().empty());
    }
    ASSERT_EQ(ids.size(), 2u);
    // SDL gives each plugging a new instance number, so the id must come from something that stays
    // the same.
    EXPECT_EQ(ids[0], ids[1]);
}

}  // namespace
