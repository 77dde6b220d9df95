/*
 * Begins a record for one warrior who holds the virtual pad, lets a test add a second player or
 * swap controllers, then loads a scene and steps it until the heroes settle.
 */
#include "support/player_test.h"

#include "engine/input/input.h"
#include "lab/bot/outfit.h"
#include "players/my_action_input.h"

namespace {

constexpr int STEPS_TO_SETTLE = 30;

}  // namespace

PlayerTest::PlayerTest() {
    BeginNewRecord(1).SetClass(CharClass::Warrior);
    MyActionInput::AssignGamepadToPlayer(Input::Player(0), *Input::FindPad(pad.Id()));
}

void PlayerTest::AddSecondPlayer(CharClass charClass) {
    Record().SetNumOfPlayers(2);
    Record(1).SetClass(charClass);
}

void PlayerTest::GiveKeyboard(int player) {
    MyActionInput::DiscardControllerForPlayer(player);
    MyActionInput::AssignKeyboardAndMouseToPlayer(Input::Player(player));
}

void PlayerTest::GiveTouch() {
    MyActionInput::DiscardControllerForPlayer(0);
    MyActionInput::AssignTouchToPlayer(Input::Player(0));
}

void PlayerTest::Enter(const std::string& scene) {
    LoadSceneText(scene);
    RunSteps(STEPS_TO_SETTLE);
}

bool PlayerTest::Reaches(Name state, int player, float seconds) {
    // The hero is looked up anew at each check, so no reference is held across steps.
    return RunUntil([&] { return Hero(player).GetCurrentAnimationHash() == state; }, seconds);
}
