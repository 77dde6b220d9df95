/*
 * Shows the mage's stamina as a row of lights that appear when it changes and then fade. OnStart
 * learns the two looks from the first two lights, OnStep runs the timer down, and OnLateFrame
 * compares the stamina with the last value seen and redraws the row.
 */
#include "characters/mana_indicators.h"

#include "camera_fx/pixel_snap.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float SHOWN_SECONDS = 1;
constexpr float FADE_SECONDS = 1.f / 3;
constexpr float CHIME_VOLUME = 0.2f;

}  // namespace

void ManaIndicators::Describe(TypeInfo<ManaIndicators>& type) {
    type.Fields(MEMBER(mannaPoint));
}
REGISTER_COMPONENT(ManaIndicators);

void ManaIndicators::OnStart() {
    mage = Object().GetComponentInParent<CharController>();
    mannaIndPics = Object().GetComponentsInChildren<SpriteRenderer>();
    for (const auto& light : mannaIndPics) mannaIndPos.push_back(light->Object().LocalPosition());
    if (!mage || mannaIndPics.size() < 2) {
        Log::ErrorOnce("{}: mana lights need a mage and two lights to copy", Object().name);
        // Later frames use mage without a check, so the component must not run without one.
        return SetEnabled(false);
    }
    lit = {mannaIndPics[0]->Sprite, mannaIndPics[0]->Tint.a};
    unlit = {mannaIndPics[1]->Sprite, mannaIndPics[1]->Tint.a};
}

void ManaIndicators::OnStep() {
    lastUpdTimer -= Clock::STEP;
}

void ManaIndicators::OnLateFrame() {
    const int mana = mage->CurrentStamina;
    // Must come before the exchange below, which overwrites the old value. Only a rise chimes, but
    // any change shows the lights.
    if (mana > lastManna) LevelSettings::PlaySound(mannaPoint, CHIME_VOLUME);
    if (std::exchange(lastManna, mana) != mana) lastUpdTimer = SHOWN_SECONDS;

    const int count = std::ssize(mannaIndPics);
    for (int i = 0; i < count; ++i) {
        SpriteRenderer& light = *mannaIndPics[i];
        // The row fills from its last light: with five lights and a mana of 2, indices 3 and 4 are
        // lit.
        const Look& look = count - 1 - i < mana ? lit : unlit;
        if (light.Sprite != look.sprite) light.Sprite = look.sprite;
        // Fading takes the last third of the second; at a sixth of a second left, alpha is at most
        // 0.5.
        light.Tint.a = std::min(look.alpha, Clamp01(lastUpdTimer / FADE_SECONDS));
        // The offsets are along the screen's axes, whichever way the mage is turned.
        light.Object().SetPosition(PixelSnap::Nearest(Object().Position() + mannaIndPos[i]));
    }
}
