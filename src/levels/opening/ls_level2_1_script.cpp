/*
 * Plays the end of the ship in three timed events, with a storm running beside them. Event0 starts
 * the storm by setting `init`, Event100 follows two seconds later and adds the whitening through
 * `whiteTimerGo`, and Event200 finishes the level after one more. StepStorm then draws flashes,
 * bolts and shields at random in each step.
 */
#include "levels/opening/ls_level2_1_script.h"

#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/fx_lightning_effect.h"
#include "camera_fx/hittable_crystal_script.h"
#include "characters/char_controller.h"
#include "combat_data/attack_id.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "engine/base/random.h"
#include "engine/ui/image.h"

namespace {

constexpr float SLOW_MOTION = 0.4f;
constexpr float STERN_RAIL_X = 15.47f;
// Full white takes 1 / 0.6, about 1.7 seconds of steps, and the whitening does not stop for
// Event200.
constexpr float WHITENING_PER_SECOND = 0.6f;
// One flash in 12.5 steps on average; the rate in seconds depends on the length of a step.
constexpr float FLASH_CHANCE_PER_STEP = 0.08f;

/// The lowest point at which a bolt meets the crystal, as the camera sees it.
constexpr Vec3 BOLT_FOOT{4.92f, 2.67f, -4.5f};
constexpr float BOLT_LENGTH = 10;
constexpr float BOLT_SECONDS = 0.7f;

void Blast(CharController& soldier, float fromSide) {
    HitReaction reaction = HitReaction::Hit;
    soldier.ReceiveHit(StoryScript::Player(), 0, AttackId::Strike4, UNNUMBERED_HIT, fromSide, HitFlags::None,
                       reaction);
}

}  // namespace

void LS_Level2_1_Script::Describe(TypeInfo<LS_Level2_1_Script>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(crystal), MEMBER(lightningFX), MEMBER(shieldFX), MEMBER(footsoldier),
                MEMBER(footsoldier2), MEMBER(whiteOverlay));
    type.Handlers(MEMBER(Event0), MEMBER(Event100), MEMBER(Event200));
}
REGISTER_COMPONENT(LS_Level2_1_Script);

void LS_Level2_1_Script::OnStart() {
    // The base starts first, before this script sets its own timer.
    StoryScript::OnStart();
    TimeEvent(0.1f, 0);
}

void LS_Level2_1_Script::OnStep() {
    StoryScript::OnStep();
    if (init) StepStorm();
}

// The blast fells the knights, and the shields spring up.
void LS_Level2_1_Script::Event0() {
    init = true;
    LevelSettings::BeginScript(true);
    // Through the override, so that it outlasts a pause.
    LevelSettings::Instance->TimescaleOverride = SLOW_MOTION;
    Clock::SetScale(SLOW_MOTION);
    // The two hits are given opposite sides, 1 and -1.
    Blast(*footsoldier, 1);
    Blast(*footsoldier2, -1);
    CameraParentBehavior::ShakeCamera(100);
    for (const Ref<CharController>& player : Players()) SpawnShield(player);
    TimeEvent(2, 100);
}

// The heroes run for the rail as everything turns white.
void LS_Level2_1_Script::Event100() {
    for (const Ref<CharController>& player : Players()) RunToX(player, STERN_RAIL_X);
    whiteTimerGo = true;
    TimeEvent(1, 200);
}

// Nothing is left of the ship.
void LS_Level2_1_Script::Event200() {
    LevelSettings::FinishLevelG();
}

void LS_Level2_1_Script::StepStorm() {
    timerLS -= Clock::STEP;
    timerSound -= Clock::STEP;
    if (whiteTimerGo) {
        whiteTimer += Clock::STEP * WHITENING_PER_SECOND;
        whiteOverlay->color.a = Clamp01(whiteTimer);
    }
    if (Random::Value() < FLASH_CHANCE_PER_STEP) crystal->timer = 1;
    if (timerLS < 0) {
        // A bolt lasts 0.7 seconds and the next comes within about 0.45, so they overlap and the
        // crystal is not left without one.
        timerLS = Random::Range(0.25f, 0.45f);
        StrikeCrystal();
    }
    if (timerSound < 0) {
        timerSound = Random::Range(0.75f, 1.45f);
        QarnResources::PlaySound(LibSoundEffect::CrystalHit, 0.03f);
        const auto players = Players();
        // at() throws on an index equal to the size, so this relies on the integer Range leaving
        // out its upper end, and on at least one player being there.
        const int chosen = Random::Range(0, static_cast<int>(players.size()));
        Log::Debug("rnd spawning {}", chosen);
        SpawnShield(players.at(chosen));
    }
}

void LS_Level2_1_Script::StrikeCrystal() {
    const auto bolt = World::Instantiate(lightningFX, &Object())->GetComponent<FXLightningEffect>();
    bolt->target = BOLT_FOOT + Vec3(0, Random::Range(0.f, 2.f), 0);
    // Half a circle keeps the sine from going negative, so a bolt never starts below its target.
    // An angle of PI / 2 puts the start 10 units straight above it, and 4 away in depth.
    const float angle = Random::Range(0.f, PI);
    bolt->start = bolt->target + Vec3(BOLT_LENGTH * std::cos(angle), BOLT_LENGTH * std::sin(angle), -4);
    bolt->lifetime = BOLT_SECONDS;
}

void LS_Level2_1_Script::SpawnShield(Ref<CharController> character) {
    ShowShield(character, shieldFX, {1, 0, ""});
}
