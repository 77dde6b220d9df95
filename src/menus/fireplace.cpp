/*
 * Moves the camp between sitting and standing. GetUp and SitDown start the heroes' animations and
 * set a direction for three timers: the mage's flash, the archer's step and the falcon's flight.
 * OnFrame advances each timer whose direction is not 0, and the movement clears its direction when
 * it is done. OnStart must have run first, as it records the layout from which the movements are
 * worked out.
 */
#include "menus/fireplace.h"

#include "characters/char_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/light.h"

namespace {

// Timer units a second: from -6 the flash needs 3 seconds to reach 0 and half a second more for
// full strength at 1.
constexpr float FLASH_RATE = 2;
/// Below 0 the flash is dark, so it comes three seconds after the mage has got up.
constexpr float FLASH_AT_REST = -6;
// Times FLASH_RATE this is 6 units a second, so a full flash is gone in about a sixth of a second.
constexpr float FLASH_COLLAPSE = -3;
constexpr float ARCHER_STEP = -0.7f;
/// The step takes the first second of these, so on the way back she sits down before she moves.
constexpr float ARCHER_SECONDS = 2;
constexpr float FALCON_SECONDS = 2;

}  // namespace

void Fireplace::Describe(TypeInfo<Fireplace>& type) {
    type.Fields(MEMBER(warController), MEMBER(rogController), MEMBER(magController), MEMBER(garController),
                MEMBER(mageFlashInstance), MEMBER(mageFlashInstanceLight), MEMBER(falcon),
                MEMBER(falconFinalY));
}
REGISTER_COMPONENT(Fireplace);

void Fireplace::OnStart() {
    garInitZ = garController->Object().LocalPosition().z;
    falconInitY = falcon->LocalPosition().y;
    falcon->GetComponentInChildren<Animator>()->Play(Name("fireplace_idle"));
    PlayOnHeroes("sit");

    // Read before SetMageFlash(0) below, which overwrites the light's values with 0.
    mageFlashInitialBrightness = mageFlashInstanceLight->Intensity;
    mageFlashInitialRange = mageFlashInstanceLight->Range;
    mageFlashInitialScale = mageFlashInstance->LocalScale().x;
    mageFlashTimer = FLASH_AT_REST;
    SetMageFlash(0);
}

void Fireplace::GetUp() {
    PlayOnHeroes("getup");
    mageFlashDir = garDir = falconDir = 1;
}

void Fireplace::SitDown() {
    PlayOnHeroes("sitdown");
    mageFlashDir = FLASH_COLLAPSE;
    garDir = falconDir = -1;
    // From 2 down to 1 the clamp in AnimateArcher holds her in place; from 1 to 0 she steps back.
    garTimer = ARCHER_SECONDS;
}

void Fireplace::PlayOnHeroes(std::string_view action) {
    const std::pair<Ref<CharController>, const char*> heroes[] = {
        {warController, "war"}, {rogController, "rog"}, {magController, "mag"}, {garController, "gar"}};
    for (const auto& [hero, prefix] : heroes) {
        // The prefix "war" and the action "getup" give "Special_fireplace_wargetup".
        hero->ForcePlayAnimation(Name(fmt::format("Special_fireplace_{}{}", prefix, action)));
    }
}

void Fireplace::OnFrame() {
    if (mageFlashDir != 0) AnimateMageFlash();
    if (garDir != 0) AnimateArcher();
    if (falconDir != 0) AnimateFalcon();
}

void Fireplace::SetMageFlash(float strength) {
    mageFlashInstanceLight->Intensity = strength * mageFlashInitialBrightness;
    mageFlashInstanceLight->Range = strength * mageFlashInitialRange;
    mageFlashInstance->SetActive(strength > 0);
    if (strength > 0) mageFlashInstance->SetLocalScale(Vec3(strength * mageFlashInitialScale));
}

void Fireplace::AnimateMageFlash() {
    mageFlashTimer += FLASH_RATE * Clock::Delta() * mageFlashDir;
    SetMageFlash(Clamp(mageFlashTimer, 0.f, 1.f));
    // The strength is already 0 here, so the dark wait can be set up for the next GetUp without a
    // visible change.
    if (mageFlashDir < 0 && mageFlashTimer < 0) {
        mageFlashTimer = FLASH_AT_REST;
        mageFlashDir = 0;
    } else if (mageFlashDir > 0 && mageFlashTimer > 1) {
        mageFlashDir = 0;
    }
}

void Fireplace::AnimateArcher() {
    garTimer += Clock::Delta() * garDir;
    Vec3 position = garController->Object().LocalPosition();
    position.z = garInitZ + ARCHER_STEP * Clamp(garTimer, 0.f, 1.f);
    garController->Object().SetLocalPosition(position);
    if (garDir > 0 ? garTimer > ARCHER_SECONDS : garTimer < 0) garDir = 0;
}

void Fireplace::AnimateFalcon() {
    falconTimer += Clock::Delta() * falconDir;
    const float flown = Clamp(falconTimer / FALCON_SECONDS, 0.f, 1.f);
    // Cleared before the animator is told, since OnFrame will not call again and the parameter
    // would stay at 1.
    if (falconDir > 0 ? flown >= 1 : flown <= 0) falconDir = 0;
    Vec3 position = falcon->LocalPosition();
    position.y = Lerp(falconInitY, falconFinalY, flown);
    falcon->SetLocalPosition(position);
    falcon->GetComponentInChildren<Animator>()->SetFloat(Name("fireplace"), falconDir != 0 ? 1 : 0);
}
