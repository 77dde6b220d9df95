/*
 * Keeps a brazier dark until a player enters its trigger, then fades its light and glow in
 * together. OnCreate stores the full values and blacks them out, Activate starts the flare, and
 * OnStep raises the brightness and later clears the brazier away.
 */
#include "core/props/special_brazier.h"

#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/props/light_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int FLARE_PARTICLES = 15;
constexpr float LEFT_BEHIND_DISTANCE = 15;

}  // namespace

void Special_Brazier::Describe(TypeInfo<Special_Brazier>& type) {
    type.Fields(MEMBER(myLight), MEMBER(psys), MEMBER(mySprite), MEMBER(myLC));
}
REGISTER_COMPONENT(Special_Brazier);

void Special_Brazier::OnCreate() {
    psys->Stop();
    // Both full values must be read before SetBrightness(0) overwrites them, because every later
    // brightness is a share of them.
    lightIntensity = myLight->Intensity;
    origAlpha = mySprite->Tint.a;
    SetBrightness(0);
    myLC->SetEnabled(false);
}

void Special_Brazier::SetBrightness(float share) {
    myLight->Intensity = lightIntensity * share;
    mySprite->Tint.a = origAlpha * share;
}

void Special_Brazier::OnTriggerEnter(Ref<Collider> other) {
    const Ref<CharController> character = other->GetComponent<CharController>();
    // The active flag keeps a second entry from restarting the fade in Activate.
    if (!active && character && character->IsCharPlayer()) Activate();
}

void Special_Brazier::Activate() {
    timer = 1;
    active = true;
    psys->Emit(FLARE_PARTICLES);
    psys->Play();
    myLC->SetEnabled(true);
}

void Special_Brazier::OnStep() {
    if (!active) return;
    if (timer > 0) {
        // The share lit is what the timer has used up: 0.25 seconds left give 0.75. The clamp
        // makes the timer end on exactly 0, so the last step sets full brightness.
        timer = Clamp01(timer - Clock::STEP);
        SetBrightness(1 - timer);
    }
    const Ref<CameraParentBehavior> rig = CameraParentBehavior::Instance;
    // Counts only along positive x: a lit brazier at x 40 goes once the camera rig is past 55. An
    // unlit one returns earlier and stays.
    if (rig && rig->Object().Position().x - Object().Position().x > LEFT_BEHIND_DISTANCE) {
        World::Destroy(Object().Parent());
    }
}

void Special_Brazier::Validate() const {
    const Ref<GameObject> parent = Object().Parent();
    // OnStep destroys the parent with all that it holds, so the parent must not be the level's own
    // object.
    if (!parent || parent->GetComponent<LevelSettings>())
        Complain("needs a parent of its own, which it destroys");
}
