/*
 * Turns stored orders into character inputs. Goto, Rotate and Strike set the order that OnStep
 * carries out, while Block, Dodge and Superjump act at once and leave it alone. A walk runs
 * through Approach each step until Arrive clears the order and broadcasts its event. Only one
 * order is held, so a new one replaces the last.
 */
#include "core/objects/script_controller.h"

#include "characters/char_controller.h"
#include "core/level_events.h"
#include "core/level_settings.h"

namespace {

constexpr float ARRIVAL_X = 0.2f;
constexpr float ARRIVAL_Z = 0.3f;
// Horizontal inputs. The smallest only turns the character.
constexpr float TURN = 0.000001f;
constexpr float WALK = 1;
constexpr float RUN = 1.5f;
constexpr int NO_STRIKE = -1;

}  // namespace

REGISTER_COMPONENT(ScriptController);

void ScriptController::OnCreate() {
    myCharController = GetComponent<CharController>();
}

void ScriptController::Goto(ScriptTarget targ, const Vec3& targPos, int sigID) {
    scrTarget = targ;
    targetPos = targPos;
    signalID = sigID;
}

void ScriptController::Rotate(int dir) {
    scrTarget = ScriptTarget::Rotate;
    // The target doubles as a direction here: only the sign of its x is read, and 0 turns left.
    targetPos = Vec3(dir, 0, 0);
}

void ScriptController::Strike(int id) {
    myCharController->InputStrike(id);
    scrTarget = ScriptTarget::Strike;
}

void ScriptController::Block() {
    myCharController->ForceBlock();
}

void ScriptController::Dodge() {
    myCharController->InputDodge();
}

void ScriptController::Superjump(float val) {
    if (myCharController->CanJump()) myCharController->InputJump(val);
}

void ScriptController::OnStep() {
    CharController& character = *myCharController;
    // A strike's input stands for one step: the first OnStep after Strike skips this line and
    // drops the order, and the next one clears the input.
    if (scrTarget != ScriptTarget::Strike) character.InputStrike(NO_STRIKE);
    switch (scrTarget) {
        case ScriptTarget::Goto:
        case ScriptTarget::Runto: Approach(); break;
        case ScriptTarget::Rotate:
            character.InputMoveRight(targetPos.x > 0 ? TURN : -TURN);
            scrTarget = ScriptTarget::None;
            break;
        case ScriptTarget::Strike: scrTarget = ScriptTarget::None; break;
        case ScriptTarget::None:
            character.InputMoveRight(0);
            character.InputMoveUp(0);
            break;
    }
}

void ScriptController::Approach() {
    const Vec3 way = targetPos - Object().LocalPosition();
    const bool needsX = std::abs(way.x) > ARRIVAL_X;
    const bool needsZ = std::abs(way.z) > ARRIVAL_Z;
    // Only the last, straight stretch is run.
    const float pace = scrTarget == ScriptTarget::Runto && !needsZ ? RUN : WALK;
    // With 5 to go in x and 1 in z, Runto moves at 1 on both axes; once z is within 0.3, the x
    // input rises to 1.5.
    myCharController->InputMoveRight(needsX ? Sign(way.x) * pace : 0);
    myCharController->InputMoveUp(needsZ ? Sign(way.z) : 0);
    if (!needsX && !needsZ) Arrive();
}

void ScriptController::Arrive() {
    // Cleared before the broadcast, because a handler may store a new order, which clearing
    // afterwards would wipe out.
    scrTarget = ScriptTarget::None;
    if (signalID >= 0) LevelSettings::SPT()->Broadcast(EventName(signalID), {}, Delivery::Optional);

    // The handler may have given a new order, and then the character faces that.
    const bool right =
        scrTarget == ScriptTarget::Rotate ? targetPos.x > 0 : Object().LocalPosition().x < targetPos.x;
    if (right != myCharController->TurnedRight) myCharController->InputMoveRight(right ? TURN : -TURN);
}
