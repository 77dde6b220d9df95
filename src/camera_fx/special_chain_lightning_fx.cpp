/*
 * Alternates between crawling and striking by two timers: `timer` sets off a strike once per
 * interval, and castTimer then holds the wall still while the bolt lasts. A strike draws the bolt,
 * plays the sound if none was heard lately and hits whoever stands between the two end points. The
 * wall is destroyed once it has gone far enough from its start.
 */
#include "camera_fx/special_chain_lightning_fx.h"

#include "camera_fx/lightning.h"
#include "camera_fx/magic_hit.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "engine/base/phase.h"

namespace {

constexpr float STRIKE_TIME = 0.2f;
constexpr float STRIKE_RADIUS = 0.2f;
constexpr float BOLT_VARIATION = 0.3f;
constexpr float BOLT_STEP = 0.6f;
constexpr float TRAVEL = 20;
constexpr float VOLUME = 0.07f;
constexpr float SOUND_GAP = 0.5f;

/// Shared by all walls, so that those that strike together are heard once.
float timeSinceStoke = 0;
// The counter outlives every wall, so it has to be put back on a reset.
const PhaseHook resetHook(Phase::Reset, [] { timeSinceStoke = 0; });

}  // namespace

void Special_ChainLightningFX::Describe(TypeInfo<Special_ChainLightningFX>& type) {
    type.Fields(MEMBER(speedX), MEMBER(interval), MEMBER(lightningFX), MEMBER(points), MEMBER(width),
                MEMBER(widthSpeed), MEMBER(audioClip));
}
REGISTER_COMPONENT(Special_ChainLightningFX);

void Special_ChainLightningFX::OnStep() {
    // Taken in the first step, so a position set after creation still counts as the start.
    if (!origX) origX = Object().Position().x;
    timer += Clock::STEP;
    castTimer -= Clock::STEP;
    timeSinceStoke += Clock::STEP;
    // Must come before the crawl check: a strike raises castTimer, which stops the wall in the
    // same step.
    if (timer > interval) Strike();
    if (castTimer < 0) Crawl();
    if (std::abs(Object().Position().x - *origX) > TRAVEL) World::Destroy(&Object());
}

void Special_ChainLightningFX::Strike() {
    castTimer = STRIKE_TIME;
    // Keeps the overshoot: at an interval of 1, a timer of 1.01 goes on from 0.01, so strikes do
    // not fall behind.
    timer -= interval;
    const Vec3 farEnd = points.at(0)->Position();
    const Vec3 nearEnd = points.at(1)->Position();

    const Ref<GameObject> level = LevelSettings::SPT();
    // The bolt takes its ends in the level's space, while the hit test below takes them in world
    // space.
    SpawnLightning(lightningFX, {level->InverseTransformPoint(nearEnd), level->InverseTransformPoint(farEnd),
                                 STRIKE_TIME, BOLT_STEP, BOLT_VARIATION});

    if (timeSinceStoke > SOUND_GAP) {
        LevelSettings::PlaySound(audioClip, VOLUME);
        timeSinceStoke = 0;
    }
    // Positive when the wall is to the victim's right: a wall at 5 and a victim at 3 give 1.
    for (const auto& victim : MagicHit::VictimsBetween(farEnd, nearEnd, STRIKE_RADIUS))
        MagicHit::Deal(*victim, Sign(Object().Position().x - victim->Object().Position().x));
}

void Special_ChainLightningFX::Crawl() {
    // A positive speedX moves the wall towards its parent's negative x.
    Object().SetLocalPosition(Object().LocalPosition() - Axis::Right * (speedX * Clock::STEP));
    Vec3 farEnd = points.at(0)->LocalPosition();
    Vec3 nearEnd = points.at(1)->LocalPosition();
    // The ends spread in opposite directions along z, the far one up to width and the near one
    // down to -width. They spread only while the wall crawls.
    farEnd.z = std::min(width, farEnd.z + widthSpeed * Clock::STEP);
    nearEnd.z = std::max(-width, nearEnd.z - widthSpeed * Clock::STEP);
    points[0]->SetLocalPosition(farEnd);
    points[1]->SetLocalPosition(nearEnd);
}
