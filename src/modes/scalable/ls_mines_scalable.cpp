/*
 * Drives a ride in three stages: a cart rolls from stop to stop, a lift carries it up, and it
 * rolls on to the end. In stage 0 StepCart halts at a stop and spawns a pack, and OnStep sends the
 * cart on once that is beaten. The last stop starts stage 1, where StepLift scrolls the shaft and
 * sends waves until the landing has come down, which opens stage 2. A delayed restart compares
 * cartStops with the value it captured, and lapses if the cart has been halted since.
 */
#include "modes/scalable/ls_mines_scalable.h"

#include <algorithm>

#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "core/props/special_cart_victim.h"
#include "core/scene_fact_names.h"
#include "engine/audio/audio_source.h"
#include "modes/challenges/cgm.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

void LS_MinesScalable::Describe(TypeInfo<LS_MinesScalable>& type) {
    type.Inherits<ScalableLevelScript>();
    type.Fields(MEMBER(wagonCart), MEMBER(animController), MEMBER(cartSpeed), MEMBER(followingWP),
                MEMBER(wagonAS), MEMBER(elevatorSound), MEMBER(movingCartSound), MEMBER(pseudoWPS),
                MEMBER(spwnPoints), MEMBER(elevatorDownPart), MEMBER(elevatorUpPart),
                MEMBER(elevatorMovingParts), MEMBER(cylinders), MEMBER(elevatorSpawnPoints), MEMBER(lastWP),
                MEMBER(secretLevelSpawn), MEMBER(secretLevelReturn));
    type.Handlers(MEMBER(Event000), MEMBER(Event5), MEMBER(ChangeLevelStage), MEMBER(EventEnd),
                  MEMBER(OnEnterSecret), MEMBER(OnEnterBack));
}
REGISTER_COMPONENT(LS_MinesScalable);

void LS_MinesScalable::Validate() const {
    ScalableLevelScript::Validate();
    // Eight stops use all three of the waves' steps: the first three, the next two, and the rest.
    if (pseudoWPS.size() < 8) Complain("the cart needs at least eight stops");
    // StepCart cuts this list into runs of four by the stop's index, so eight stops ask for 32
    // points, the two that spawn nobody included.
    if (spwnPoints.size() < pseudoWPS.size() * POINTS_PER_STOP) Complain("each stop needs four spawn points");
    if (elevatorMovingParts.size() != 2 || cylinders.size() != 2)
        Complain("the shaft needs its two walls and the lift its two drums");
    // LaunchElevator and StepLift take entry 0 for the upper wall. The sizes are checked again
    // here because Complain may not have ended the method.
    if (elevatorMovingParts.size() == 2 && elevatorMovingParts[0] && elevatorMovingParts[1] &&
        elevatorMovingParts[0]->LocalPosition().y <= elevatorMovingParts[1]->LocalPosition().y)
        Complain("the shaft's first wall must be the upper one");
}

// Stops 0 to 2 are rolled six levels below the mission, 3 and 4 three below, and later ones at its
// own level. With eight stops only stop 5 gets the full level, as the last two have no pack. The
// remainder makes the strength class go round from stop to stop.
int LS_MinesScalable::StopWave(int level, int stop) {
    const int offset = stop < 3 ? -6 : stop < 5 ? -3 : 0;
    return Wave(level, stop % WAVE_STEP, offset);
}

int LS_MinesScalable::LiftWave(int level, int wave) {
    return Wave(level, wave);
}

// The landing waits above until the lift comes up to it.
void LS_MinesScalable::Event000() {
    STANDARD_DIE_HANDLING();
    // Read before the landing is raised, because this is the height at which StepLift lets it come
    // to rest.
    elevatorUpInitialY = elevatorUpPart->LocalPosition().y;
    elevatorUpPart->SetLocalPosition(elevatorUpPart->LocalPosition() + Vec3(0, LANDING_RAISED, 0));
    animState = 0;
    animController->ManualPlay(Standing);
}

void LS_MinesScalable::Event5() {
    MoveCart();
}

void LS_MinesScalable::ChangeLevelStage(int newStage) {
    levelStage = newStage;
    if (newStage == 1) LaunchElevator();
}

// An animState of 0 means that the cart has not been halted yet, so its first start rolls at once.
// StopCart sets it to 1, and later starts go through the jerk and the delay.
void LS_MinesScalable::MoveCart() {
    if (wagonAS) {
        wagonAS->Clip = movingCartSound;
        wagonAS->Loop = true;
        wagonAS->Play();
    }
    if (animState == 0) {
        animController->ManualPlay(Rolling);
        CartMoving = true;
        return;
    }
    // It jerks against its load before it rolls again.
    animController->ManualPlay(Starting);
    TimeEvent(RESTART_AFTER, [this, stops = cartStops] {
        // If the cart was halted during the delay, say from a captured 2 to 3, this start is out
        // of date and must not set it rolling.
        if (stops != cartStops) return;
        animController->ManualPlay(Rolling);
        CartMoving = true;
    });
}

void LS_MinesScalable::StopCart() {
    if (wagonAS) wagonAS->Stop();
    ++cartStops;
    animState = 1;
    CartMoving = false;
    animController->ManualPlay(Stopping);
}

void LS_MinesScalable::LaunchElevator() {
    elevatorDownActive = true;
    // With the upper wall at 20 and the lower at 0, initialDown is 0 and elevatorDiff is -20. The
    // difference is negative, which is why StepLift subtracts it to place a wall higher up.
    initialDown = elevatorMovingParts[1]->LocalPosition().y;
    elevatorDiff = initialDown - elevatorMovingParts[0]->LocalPosition().y;
    elevatorMoving = true;
    if (wagonAS) {
        wagonAS->Clip = elevatorSound;
        wagonAS->Loop = true;
        wagonAS->Play();
    }
    // From 0 upwards StepLift sends waves; a negative value keeps it from doing so.
    elevatorSequence = 0;
}

// Only starts the landing on its way down. The shaft keeps moving until the landing arrives, and
// the script begun here is ended shortly after that.
void LS_MinesScalable::StopElevator() {
    LevelSettings::BeginScript(true);
    elevatorUpActive = true;
}

void LS_MinesScalable::OnStep() {
    ScalableLevelScript::OnStep();
    if (EnemyRotation && !LevelSettings::AnyAlive()) {
        EnemyRotation = false;
        // The cart still stands exactly on the beaten stop, so without moving the index on, the
        // next step of the cart would halt it there and spawn the pack again.
        ++currentPseudoWP;
        GUIDriver::BlinkGoSprite();
        MoveCart();
    }
    if (CartMoving) StepCart();
    StepLift();
}

void LS_MinesScalable::StepCart() {
    Vec3 cart = wagonCart->LocalPosition();
    cart.x += cartSpeed * Clock::STEP;
    bool atTheEnd = false;
    const int stops = static_cast<int>(pseudoWPS.size());
    if (levelStage == 0 && currentPseudoWP < stops) {
        const int p = currentPseudoWP;
        const float stopX = pseudoWPS[p]->LocalPosition().x;
        if (cart.x >= stopX) {
            // Set back onto the stop, so the cart halts at the same place however far the step
            // overshot.
            cart.x = stopX;
            // With eight stops, 0 to 5 are fights, 6 is passed without halting and 7 starts the
            // lift.
            if (p < stops - 2) {
                StopCart();
                // Stop 2, for instance, takes points 8 to 11.
                std::vector<Ref<GameObject>> points(spwnPoints.begin() + POINTS_PER_STOP * p,
                                                    spwnPoints.begin() + POINTS_PER_STOP * (p + 1));
                Waypoint::SpawnEnemies(CGM::GenerateEnemiesArena(StopWave(Level, p), false, -1), points);
                EnemyRotation = true;
            } else if (p == stops - 1) {
                // The halt comes first because it silences the audio source, which LaunchElevator
                // then sets playing the lift's sound.
                StopCart();
                ChangeLevelStage(1);
            } else {
                // The one before the lift is only a bend in the rail.
                ++currentPseudoWP;
            }
        }
    } else if (levelStage == 2 && cart.x >= lastWP->LocalPosition().x) {
        // The cart rolls on past the last point while followingWP stays behind. EventEnd is
        // therefore called again on each further step and has to bear that.
        atTheEnd = true;
        EventEnd();
    }
    wagonCart->SetLocalPosition(cart);
    if (atTheEnd || !followingWP) return;
    // Only x follows the cart; the point keeps its own height and depth. This comes after the cart
    // has been moved, so it takes this step's position and not the last one's.
    Vec3 wp = followingWP->Object().Position();
    wp.x = wagonCart->Position().x;
    followingWP->Object().SetPosition(wp);
}

void LS_MinesScalable::StepLift() {
    const float step = PARTS_SPEED * Clock::STEP;
    if (elevatorDownActive) {
        elevatorDownPart->SetLocalPosition(elevatorDownPart->LocalPosition() - Vec3(0, step, 0));
        if (elevatorDownPart->LocalPosition().y < LOWER_PART_GONE) elevatorDownActive = false;
    }
    if (elevatorUpActive) {
        Vec3 landing = elevatorUpPart->LocalPosition() - Vec3(0, step, 0);
        if (landing.y <= elevatorUpInitialY) {
            // Held at the recorded height so that the landing never sinks below it. Since
            // elevatorMoving is cleared before the walls are handled further down, they stand
            // still from this same step.
            landing.y = elevatorUpInitialY;
            elevatorMoving = false;
            elevatorUpActive = false;
            TimeEvent(LIFT_END_AFTER, [this] {
                LevelSettings::EndScript();
                // The stage is set before the cart starts, so that StepCart looks out for lastWP
                // from its first step.
                levelStage = 2;
                MoveCart();
            });
        }
        elevatorUpPart->SetLocalPosition(landing);
    }
    if (elevatorMoving) {
        for (const Ref<GameObject>& part : elevatorMovingParts)
            part->SetLocalPosition(part->LocalPosition() - Vec3(0, step, 0));
        const float turn = DRUM_DEGREES * Clock::STEP;
        cylinders[0]->SetLocalRotation(cylinders[0]->LocalRotation() * AngleAxis(-turn, Vec3(0, 0, 1)));
        cylinders[1]->SetLocalRotation(cylinders[1]->LocalRotation() * AngleAxis(turn, Vec3(0, 0, 1)));
        // The wall that has gone down goes back on top of the other.
        if (elevatorMovingParts[0]->LocalPosition().y <= initialDown) {
            // With walls at 20 and 0, the upper one reaches 0 when the other is at -20, which then
            // goes to 0 + 20 = 20. Placing it relative to its neighbour keeps the gap exact even
            // when a step overshoots.
            elevatorMovingParts[1]->SetLocalPosition(elevatorMovingParts[0]->LocalPosition() -
                                                     Vec3(0, elevatorDiff, 0));
            // Keeps entry 0 the upper wall, as the test above expects.
            std::swap(elevatorMovingParts[0], elevatorMovingParts[1]);
        }
    }
    // The first wave comes as soon as nobody is alive after the launch, and each later one when
    // its forerunner has fallen. Once the last is beaten the lift is stopped, and -1 prevents that
    // from happening twice.
    if (elevatorSequence >= 0 && !LevelSettings::AnyAlive()) {
        if (elevatorSequence >= LIFT_WAVES) {
            StopElevator();
            elevatorSequence = -1;
        } else {
            SpawnLiftWave(elevatorSequence++);
        }
    }
}

// They leap down onto the lift from the galleries above, facing the heroes.
void LS_MinesScalable::SpawnLiftWave(int wave) {
    // The wave's number serves as its strength class, so the packs grow heavier as the lift
    // climbs.
    const auto templates = CGM::GenerateEnemiesArena(LiftWave(Level, wave), false, -1);
    for (const Ref<GameObject>& enemy : Waypoint::SpawnEnemies(templates, elevatorSpawnPoints)) {
        if (const auto cc = enemy->GetComponent<CharController>()) cc->TurnedRight = false;
        if (const auto body = enemy->GetComponent<InclinedPhysics>()) body->impulseX -= LIFT_LEAP_SHORTER;
    }
}

void LS_MinesScalable::EventEnd() {
    // StepCart calls this on each step beyond the last point; the exchange lets only the first
    // call through to schedule the ending.
    if (std::exchange(EventEndProcessed, true)) return;
    TimeEvent(END_AFTER, [this] {
        EndMission(
            LocMID::MM_CGM_MinesReward,
            "You've helped miners to deliver eberen ore to the surface. From this ore many weapons will be "
            "forged to fight invaders!");
    });
}

void LS_MinesScalable::OnEnterSecret() {
    // Checked here as well because the cart must not be halted when the heroes cannot leave. The
    // halt also raises cartStops, which cancels a restart still waiting.
    if (LevelSettings::AnyAlive()) return;
    MoveToLayerWhenClear(SIDE_ROOM_LAYER, secretLevelSpawn);
    StopCart();
}

void LS_MinesScalable::OnEnterBack() {
    if (LevelSettings::AnyAlive()) return;
    MoveToLayerWhenClear(MAIN_LAYER, secretLevelReturn);
    // Going back into the side room within this delay halts the cart again, so the captured count
    // no longer matches and the cart stays where it is.
    TimeEvent(BACK_FROM_SIDE_ROOM_AFTER, [this, stops = cartStops] {
        if (stops == cartStops) MoveCart();
    });
}

bool LS_MinesScalable::Holds(std::string_view name) const {
    // CartMoving covers the roll to the first stop, EnemyRotation the fight there, and the index
    // and stage what comes after.
    if (name == Fact::UnderWay) return CartMoving || currentPseudoWP > 0 || EnemyRotation || levelStage > 0;
    if (name == Fact::CartWaits) return EnemyRotation || elevatorSequence >= 0;
    return SceneFacts::Holds(name);
}
