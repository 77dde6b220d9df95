/*
 * Runs one step of play, from key readings to commands for the fighter. The order carries meaning:
 * the last press is taken before the movement and fighting keys enter the history, movement then
 * settles the run flags, and jump, strikes and dodge read them. A jump or a superstrike shuts out
 * the ordinary strikes of its step, and a jump also ends the run before the dodge is looked at.
 * During possession the checks and commands are split between charCtrl and the character that
 * ActingCharacter returns.
 */
#include <algorithm>
#include <cmath>

#include "characters/char_controller.h"
#include "characters/char_extension.h"
#include "combat_data/attack_id.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "items/perks.h"
#include "modes/challenges/in_challenges.h"
#include "players/my_action_input.h"
#include "players/player_controller.h"
#include "players/vesk_vibrator.h"
#include "ui/gui_driver.h"

namespace {

using Key = KKeyRemappable;

constexpr float WALK = 1;
constexpr float RUN = 2;
constexpr float JUMP = 1;
constexpr float RUNNING_JUMP = 1.4f;
/// On the magnified axis of the touch stick.
constexpr float TOUCH_RUN_THRESHOLD = 0.93f;
constexpr int PULSE_MILLISECONDS = 50;

// Seconds.
constexpr double COMBINATION_WINDOW = 0.1;
constexpr double ADVANCE_STRIKE_HOLD = 0.8;
constexpr float RIPOSTE_WINDOW = 0.5f;
constexpr float RIPOSTE_SPENT = 5;
constexpr float QUICK_GET_UP_WINDOW = 0.25f;
constexpr float PAST_TIME_DOWN = 0.1f;

bool AnyPerkAllowed(CharController& fighter, std::initializer_list<Perks> perks) {
    return std::ranges::any_of(perks, [&](Perks perk) { return fighter.PerkAllowed(perk, true); });
}

/// In simulation time, so it widens with the game speed to stay the same for the fingers.
double DoubleTapWindow() {
    // An interval of 0.3 becomes 0.6 at double speed, but stays 0.3 at half speed because the
    // factor is at least 1.
    return Persistence::GetGameOptionsExt().doubletapInterval *
           std::max(1.0f, Persistence::GetGameOptions().GetGameSpeed());
}

}  // namespace

void PlayerController::StepFighter() {
    // Taken before any input, since the steps below may change the status.
    const bool wasSliding = charCtrl->GetStatus() == CharStatus::Sliding;
    const Ref<CharController> actor = ActingCharacter();
    fullTime += Clock::STEP;
    keysAreForMenus = false;

    const bool utilityHeld = StepUtility();
    // Read after the utility key is recorded but before the other keys, so that a new press can be
    // compared with the one before it. Until the first press this is None with time 0, and its age
    // equals fullTime.
    const auto lastKey = static_cast<Key>(KeyQueue.GetLastKey());
    const LastPress last{lastKey, fullTime - KeyQueue.PressTime(lastKey)};
    const float horizontal = MyActionInput::GetHorizontalInput(PlayerID);
    const bool accelerating = ReadAcceleration(horizontal);
    StepMovement(horizontal, MyActionInput::GetVerticalInput(PlayerID), accelerating, last);
    // Movement still works while the utility key is held. The fighting keys are not recorded, so
    // one pressed meanwhile and still held afterwards counts as a new press.
    if (utilityHeld) return;

    // Has to precede StepJump and StepStrikes, which record these keys and so use up their
    // presses.
    if (MyActionInput::IsPlayerTouch(PlayerID) && IsAnyFightingKeyPressed()) Pulse();
    const bool jumped = StepJump(*actor);
    // On touch this state comes from the stick, and recording it gives the history a press all the
    // same.
    Record(Key::Acceleration, accelerating);
    StepStrikes(*actor, last, jumped);
    StepDodge(wasSliding);
    if (ReadAndRecord(Key::UseItem).pressed) charCtrl->InputUseItem();
}

Ref<CharController> PlayerController::ActingCharacter() const {
    return charCtrl->IsPossessing() ? charCtrl->GetPossessor() : charCtrl;
}

void PlayerController::StopRunning() {
    boostLeft = false;
    boostRight = false;
}

bool PlayerController::StepUtility() {
    const KeyState utility = ReadAndRecord(Key::UtilityButton);
    // Sent only on the two edges, with true for the press and false for the release.
    if (utility.pressed || utility.released) {
        GUIDriver::ProcessUtilityButton(PlayerID, utility.held);
        charCtrl->ProcessUtilityButton(utility.held);
    }
    return utility.held;
}

bool PlayerController::ReadAcceleration(float horizontal) {
    const bool touch = MyActionInput::IsPlayerTouch(PlayerID);
    const bool accelerating =
        touch ? std::abs(horizontal) > TOUCH_RUN_THRESHOLD : Read(Key::Acceleration).held;
    // One pulse as the stick crosses the threshold, not one for each step beyond it. A raw 0.1 is
    // magnified to 1 and runs; 0.09 gives 0.9 and walks.
    if (touch && accelerating && !lastAccel) Pulse();
    lastAccel = accelerating;
    return accelerating;
}

void PlayerController::StepMovement(float horizontal, float vertical, bool accelerating, LastPress last) {
    // A run lasts for as long as the key pressed last stays down.
    const auto runs = [&](Key direction, bool wasRunning) {
        // A second tap of Right finds Right as the last key, now up and recent, and starts the
        // run. From the next step on Right is down, so the run carries itself. Tapping Attack
        // meanwhile makes Attack the last key, and its release ends the run unless acceleration is
        // held.
        const bool tapped =
            KeyQueue.IsDown(last.key) ? wasRunning : last.key == direction && last.age < DoubleTapWindow();
        return (tapped || accelerating) && vertical == 0;
    };
    boostRight = horizontal > 0 && runs(Key::Right, boostRight);
    boostLeft = horizontal < 0 && runs(Key::Left, boostLeft);
    // Recorded after the run check: with the second tap already down, it would only repeat the old
    // flag and no run could start.
    Record(Key::Left, horizontal < 0);
    Record(Key::Right, horizontal > 0);
    // Only the sign of the stick survives: 0.4 walks at 1, and -0.4 in a run gives -2.
    charCtrl->InputMoveRight(horizontal == 0 ? 0 : std::copysign(IsBoosted() ? RUN : WALK, horizontal));

    Record(Key::Up, vertical > 0);
    Record(Key::Down, vertical < 0);
    charCtrl->InputMoveUp(vertical == 0 ? 0 : std::copysign(WALK, vertical));
}

bool PlayerController::StepJump(CharController& actor) {
    if (!ReadAndRecord(Key::Jump).held) {
        bJump = false;
        return false;
    }
    // With bJump still set, holding the key does not jump again on landing. Each such step tries
    // the quick get-up instead.
    if (bJump || !actor.CanJump()) {
        TryQuickGetUp();
        return false;
    }
    bJump = true;
    charCtrl->InputJump(IsBoosted() ? RUNNING_JUMP : JUMP);
    // Comes after the strength is chosen, or a running jump would get the ordinary 1 and not 1.4.
    StopRunning();
    return true;
}

void PlayerController::TryQuickGetUp() {
    if (charCtrl->GetStatus() != CharStatus::Down || charCtrl->GetStatusTimer() >= QUICK_GET_UP_WINDOW ||
        charCtrl->IsDead()) {
        return;
    }
    charCtrl->DisableControlEvent();
    // Moves the timer 0.1 seconds beyond TimeDown and leaves the status itself unchanged here.
    charCtrl->SetStatusTimer(charCtrl->TimeDown + PAST_TIME_DOWN);
    if (charCtrl->CharacterClass == CharClass::Warrior || charCtrl->CharacterClass == CharClass::Mage) {
        charCtrl->ForcePlayAnimation("AltGetup", 0);
    }
}

void PlayerController::StepStrikes(CharController& actor, LastPress last, bool jumped) {
    // On the step of a release this is the length of the hold, as the release is timed in a
    // separate slot.
    const double attackHeldFor = fullTime - KeyQueue.PressTime(Key::Attack);
    // All four keys are recorded before any return, so no edge is left over for the next step.
    const KeyState attack = ReadAndRecord(Key::Attack);
    const KeyState block = ReadAndRecord(Key::Block);
    const KeyState finish = ReadAndRecord(Key::Finish);
    const KeyState superstrike = ReadAndRecord(Key::SuperStrike);
    // The two keys may go down in either order or together. Block at 5.00 and Attack at 5.06
    // combine, as 0.06 is below 0.1; another key pressed in between breaks the pair.
    const auto withBlock = [&](Key key, KeyState state) {
        const auto justBefore = [&](Key earlier) {
            return last.key == earlier && last.age < COMBINATION_WINDOW;
        };
        return (state.pressed && (block.pressed || justBefore(Key::Block))) ||
               (block.pressed && justBefore(key));
    };

    const bool superstruck =
        (superstrike.pressed || withBlock(Key::Attack, attack)) && TrySuperstrike(jumped);
    const bool free = !superstruck && !jumped;
    // With an object in reach the pair is no double strike, and the finisher below takes the
    // press.
    if (free && !OnActivate && withBlock(Key::Finish, finish)) {
        charCtrl->InputStrike(AttackId::Doublestrike);
        return;
    }
    // Placed before the check on `free`, so a finisher is still sent in the step of a jump or
    // superstrike.
    if (finish.pressed) charCtrl->InputFinisher();
    if (!free) return;

    if (attack.pressed) {
        OnAttackPressed(actor);
        strikeActionScheduled = true;
    } else if (attack.released) {
        // The press has already had its own effect, so a hold of more than 0.8 seconds adds this
        // strike on release.
        if (strikeActionScheduled && attackHeldFor > ADVANCE_STRIKE_HOLD)
            charCtrl->InputStrike(AttackId::Advance);
        strikeActionScheduled = false;
    } else {
        // Steps without an Attack edge send a strike input too: Block1 for a new block on the
        // ground, otherwise None.
        charCtrl->InputStrike(block.pressed && actor.IsGrounded() ? AttackId::Block1 : AttackId::None);
    }
}

bool PlayerController::TrySuperstrike(bool jumped) {
    // These two powers come before the tests for a jump, an object in reach and stamina, so none
    // of those stops them here. A grounded fighter who neither runs nor tackles falls through to
    // the ordinary superstrike.
    if (InChallenges()) {
        if (!charCtrl->IsGrounded()) {
            charCtrl->InputDovireziz(DovirezizPower::Storm);
            return true;
        }
        if (charCtrl->IsRunning() || charCtrl->IsTackleActive()) {
            charCtrl->InputDovireziz(DovirezizPower::Possession);
            return true;
        }
    }
    if (jumped || OnActivate || !charCtrl->SuperstrikeStaminaCondition(true)) return false;
    if (const auto extension = charCtrl->GetExt()) extension->OnBeforeSuperstrike();
    charCtrl->InputStrike(AttackId::Superstrike);
    return true;
}

void PlayerController::OnAttackPressed(CharController& actor) {
    // The first matching case takes the press, even if it then does nothing: a slide without the
    // perk gives no strike, and neither does a run that cannot become a tackle.
    if (CanActivate(actor)) {
        charCtrl->ActivatedObject(OnActivate(charCtrl));
    } else if (!actor.IsGrounded() || actor.HasJumped()) {
        charCtrl->InputStrike(AttackId::JumpStrike);
    } else if (actor.IsCharPlayer() && actor.GetStatus() == CharStatus::Sliding) {
        if (AnyPerkAllowed(*charCtrl, {Perks::War_SlideStrike, Perks::Rog_SlideStrike})) {
            charCtrl->InputStrike(AttackId::SlideStrike);
        }
    } else if (actor.IsCharPlayer() && actor.timeSinceBlock < RIPOSTE_WINDOW) {
        charCtrl->InputStrike(AttackId::Riposte);
        // Puts the time beyond the 0.5 second window, so one block does not give a second riposte
        // on the next press.
        actor.timeSinceBlock = RIPOSTE_SPENT;
    } else if (!IsBoosted()) {
        actor.InputStrike(AttackId::Strike1);
    } else if (actor.GetStatus() == CharStatus::None && actor.IsCanControl() && charCtrl->CanTackle()) {
        actor.SetStatus(CharStatus::Tackle);
        StopRunning();
    }
}

bool PlayerController::CanActivate(CharController& actor) {
    if (!OnActivate || !charCtrl->IsSpeedCurveEqualsZero() || !actor.IsCharPlayer()) return false;
    // A moving fighter may activate only when AnyAlive is false; otherwise the press goes on to
    // the strikes.
    return charCtrl->IsIdle() ||
           ((charCtrl->IsWalking() || charCtrl->IsRunning()) && !LevelSettings::AnyAlive());
}

void PlayerController::StepDodge(bool wasSliding) {
    using enum Perks;
    const KeyState dodge = ReadAndRecord(Key::Dodge);
    if (dodge.pressed) {
        // Without a run, ground contact or a slide perk, the press is tried as a dodge instead.
        if (IsBoosted() && !wasSliding && charCtrl->IsGrounded() &&
            AnyPerkAllowed(*charCtrl, {War_Slide, Rog_Slide, Mag_PowerSlide, Gar_Slide})) {
            charCtrl->SetStatus(CharStatus::Sliding);
        } else if (AnyPerkAllowed(*charCtrl, {War_Evade, Rog_Evade, Mag_Dodge, Gar_Dodge})) {
            charCtrl->InputDodge();
        }
    } else if (!dodge.held && wasSliding && charCtrl->slideSpeedMultiplier == 0) {
        // Letting go of the key is not enough: the slide ends here only once its speed multiplier
        // has reached 0.
        charCtrl->SetStatus(CharStatus::None);
    }
}

bool PlayerController::IsAnyFightingKeyPressed() const {
    // Dodge is left out, so it gives no pulse of its own.
    constexpr Key FELT[] = {Key::Jump, Key::Block, Key::Attack, Key::SuperStrike, Key::Finish, Key::UseItem};
    return std::ranges::any_of(FELT, [this](Key key) { return Read(key).pressed; });
}

void PlayerController::Pulse() const {
    if (Persistence::GetGameOptionsExt().haptics >= 1) VeskVibrator::Vibrate(PULSE_MILLISECONDS);
}
