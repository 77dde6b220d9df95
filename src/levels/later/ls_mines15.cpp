/*
 * Runs a lift shaft through timed events and a per-step update. The rope's event starts the winch
 * and, two seconds later, enemyRotation becomes zero, which lets RunWaves begin. Once the waves
 * are spent, RunWaves sets finalMovement, and RaiseLift carries the platform and the players to
 * destY. Arrival clears both motion flags and queues the event that ends the level.
 */
#include "levels/later/ls_mines15.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/audio/audio_source.h"

namespace {

constexpr float WHEEL_DEGREES_PER_SECOND = 25;
constexpr float SWAY = 0.2f;
/// Radians per second of the winch's running time.
constexpr float SWAY_RATE = 0.3f;
constexpr float LIFT_SPEED = 0.3f;
constexpr int WAVES = 2;
constexpr int CRAWLERS_PER_WAVE = 2;

}  // namespace

void LS_Mines15::Describe(TypeInfo<LS_Mines15>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(trigger), MEMBER(p0), MEMBER(p1), MEMBER(rotator), MEMBER(liftPlatform),
                MEMBER(crawlerTemplate), MEMBER(spawnPointsAir), MEMBER(elevatorAudioSource));
    type.Handlers(MEMBER(Event000), MEMBER(EventEnd), MEMBER(EventRopeActive), MEMBER(Event500),
                  MEMBER(Event1000));
}
REGISTER_COMPONENT(LS_Mines15);

void LS_Mines15::OnCreate() {
    StoryScript::OnCreate();
    // The rest positions are read once, before anything sways, so TurnWinch can offset from them
    // without the sway adding up.
    p0f = p0->LocalPosition().x;
    p1f = p1->LocalPosition().x;
}

void LS_Mines15::OnStep() {
    StoryScript::OnStep();
    if (animActive) TurnWinch(Clock::STEP);
    if (finalMovement) RaiseLift(Clock::STEP);
    RunWaves();
}

void LS_Mines15::TurnWinch(float dt) {
    rotator->Rotate({0, 0, WHEEL_DEGREES_PER_SECOND * dt});
    // Both weights shift together by at most 0.2 either way; a full swing takes 2 pi / 0.3, about
    // 21 seconds.
    const float sway = SWAY * std::sin(SWAY_RATE * myTimer);
    for (auto [weight, restX] : {std::pair{p0, p0f}, std::pair{p1, p1f}}) {
        const Vec3 at = weight->LocalPosition();
        weight->SetLocalPosition({restX + sway, at.y, at.z});
    }
    myTimer += dt;
}

// The ride covers what is left to the top at the lift's speed; a platform already above it goes straight
// there.
void LS_Mines15::RaiseLift(float dt) {
    if (!ride.IsRunning()) {
        const float rise = destY - liftPlatform->LocalPosition().y;
        // With 3 units left to climb the ride lasts 3 / 0.3 = 10 seconds; a negative rise is
        // clamped to a duration of zero.
        ride.Start(liftPlatform, {0, rise, 0}, std::max(rise, 0.f) / LIFT_SPEED);
        std::vector<Ref<GameObject>> riders;
        for (const Ref<CharController>& player : Players()) riders.push_back(&player->Object());
        ride.SetRiders(std::move(riders));
    }
    ride.Step(dt);
    if (!ride.HasArrived()) return;

    const Vec3 at = liftPlatform->LocalPosition();
    liftPlatform->SetLocalPosition({at.x, destY, at.z});
    animActive = false;
    // Left set, this would bring the next step back into RaiseLift, which could queue the ending a
    // second time.
    finalMovement = false;
    elevatorAudioSource->Stop();
    TimeEvent(0.5f, 1000);
}

// A wave comes whenever nobody is left standing, until the second has fallen.
void LS_Mines15::RunWaves() {
    if (enemyRotation < 0 || LevelSettings::AnyAlive()) return;
    // Going from 0 to 1 and from 1 to 2 brings a wave each; 3 exceeds WAVES, and the -1 then keeps
    // this branch from running again.
    if (++enemyRotation > WAVES) {
        enemyRotation = -1;
        LevelSettings::BeginScript(true);
        finalMovement = true;
        return;
    }
    Waypoint::SpawnEnemies(Waypoint::Objects(CRAWLERS_PER_WAVE, crawlerTemplate), spawnPointsAir);
}

void LS_Mines15::Event000() {
    STANDARD_DIE_HANDLING();
}

// The heroes have come to the winch.
void LS_Mines15::EventEnd() {
    trigger->Object().SetActive(true);
}

void LS_Mines15::EventRopeActive() {
    animActive = true;
    elevatorAudioSource->Play();
    TimeEvent(2, 500);
}

// Something stirs up the shaft.
void LS_Mines15::Event500() {
    enemyRotation = 0;
}

void LS_Mines15::Event1000() {
    Persistence::IncGameProgress();
    LevelSettings::FinishLevelG();
}

Ref<GameObject> LS_Mines15::Thing(std::string_view name) const {
    if (name == Fact::Rope) return trigger ? &trigger->Object() : nullptr;
    return SceneFacts::Thing(name);
}
