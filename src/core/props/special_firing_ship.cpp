/*
 * Steps a background ship's engines, waves and gun at the fixed clock rate. StartEngines and
 * StopEngines set a direction, and StepEngines then ramps one power value that drives the waves'
 * opacity, the lights and the crystal's glow together. The waves change frames whether or not the
 * engines run, while the gun's two timers move only when firing is enabled. OnStart must come
 * before the first step, because it saves the light intensities that the ramp scales.
 */
#include "core/props/special_firing_ship.h"

#include "core/level_events.h"
#include "core/level_settings.h"
#include "engine/base/random.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float WAVE_FRAME_SECONDS = 0.2f;
constexpr float WAVE_ALPHA = 0.5f;
constexpr size_t ANIMATED_WAVES = 2;
constexpr float MIN_RELOAD_SECONDS = 5;
constexpr float MAX_RELOAD_SECONDS = 15;
constexpr float CHARGE_SECONDS = 2.5f;
constexpr float COOLING_SECONDS = 1;
constexpr float SHOT_VOLUME = 0.025f;

// A power of 0 gives an intensity of 3, 0.5 gives 5.5 and 1 gives 8.
void SetGlow(Renderer& crystal, float power) {
    constexpr float RESTING = 3;
    constexpr float FULL = 8;
    crystal.GetMaterial().SetFloat("_Intensity", Lerp(RESTING, FULL, power));
}

}  // namespace

void SpecialFiringShip::Describe(TypeInfo<SpecialFiringShip>& type) {
    type.Fields(MEMBER(wavesSprites), MEMBER(sprites), MEMBER(ps), MEMBER(lights), MEMBER(crystal),
                MEMBER(gun), MEMBER(gunCrystal), MEMBER(fireSprite), MEMBER(fireProjectile),
                MEMBER(fireSound));
}
REGISTER_COMPONENT(SpecialFiringShip);

void SpecialFiringShip::OnStart() {
    // Each light's own intensity is saved at the light's index and then zeroed, so that the ramp
    // brings it up from dark.
    for (const Ref<Light>& light : lights) lightsOrigInt.push_back(std::exchange(light->Intensity, 0));
    // A level script may have started the engines before the ship's own start.
    SetLightsEnabled(dir > 0);
    Reload();
}

void SpecialFiringShip::Reload() {
    fireTimer = Random::Range(MIN_RELOAD_SECONDS, MAX_RELOAD_SECONDS);
}

void SpecialFiringShip::SetLightsEnabled(bool on) {
    for (const Ref<Light>& light : lights) light->SetEnabled(on);
}

void SpecialFiringShip::StartEngines() {
    dir = 1;
    if (ps) ps->Play();
    SetLightsEnabled(true);
}

void SpecialFiringShip::StopEngines() {
    // The lights stay enabled here so that they can fade; StepEngines switches them off at the end
    // of the ramp.
    dir = -1;
    if (ps) ps->Stop();
}

void SpecialFiringShip::OnStep() {
    if (dir != 0) StepEngines();
    StepWaves();
    if (enableFiring) StepFiring();
}

void SpecialFiringShip::StepEngines() {
    enginePower += Clock::STEP * static_cast<float>(dir);
    if (enginePower < 0) SetLightsEnabled(false);
    // Overshooting the range is what ends the ramp, so this test must come before the clamp. After
    // it, the power could never lie outside 0 to 1 and dir would never return to 0.
    if (enginePower < 0 || enginePower > 1) dir = 0;
    enginePower = Clamp01(enginePower);

    for (const Ref<SpriteRenderer>& wave : wavesSprites) wave->Tint.a = enginePower * WAVE_ALPHA;
    for (size_t i = 0; i < lights.size(); ++i) lights[i]->Intensity = enginePower * lightsOrigInt.at(i);
    SetGlow(*crystal, enginePower);
}

void SpecialFiringShip::StepWaves() {
    waveTimer += Clock::STEP;
    if (waveTimer <= WAVE_FRAME_SECONDS) return;
    // Subtracting the frame time instead of zeroing the timer carries the remainder over, so the
    // rate does not drift.
    waveTimer -= WAVE_FRAME_SECONDS;
    for (size_t i = 0; i < ANIMATED_WAVES; ++i) wavesSprites.at(i)->Sprite = sprites.at(waveFrame);
    waveFrame = (waveFrame + 1) % sprites.size();
}

void SpecialFiringShip::StepFiring() {
    fireTimer -= Clock::STEP;
    if (fireTimer <= 0) {
        // A reload lasts at least 5 s and the animation 3.5 s, so only ForceFire can restart an
        // animation under way.
        Reload();
        fireAnimationTimer = CHARGE_SECONDS + COOLING_SECONDS;
        LevelSettings::PlaySound(fireSound, SHOT_VOLUME);
        SendToLevel("ProjectileEvent");
    }
    if (fireAnimationTimer <= 0) return;

    const bool wasCharging = fireAnimationTimer > COOLING_SECONDS;
    fireAnimationTimer -= Clock::STEP;
    const float untilShot = fireAnimationTimer - COOLING_SECONDS;
    // True only in the one step where the timer crosses the start of cooling, so the flash shows
    // for that step and one projectile is made.
    const bool shoots = wasCharging && untilShot <= 0;
    fireSprite->SetEnabled(shoots);
    // Rises to full at the shot, then falls. Halfway through charging, 1.25 s of 2.5 remain and
    // the glow is 0.5; a quarter second after the shot it is 0.75.
    SetGlow(*gunCrystal, 1 - (untilShot > 0 ? untilShot / CHARGE_SECONDS : -untilShot / COOLING_SECONDS));
    if (shoots) World::Instantiate(fireProjectile, gun);
}
