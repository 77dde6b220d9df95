/*
 * Drives the undercroft: the captain's reward, the deadly plates, the bookshelf and the long
 * closing scene in the chamber of the roots. The scene is a chain of numbered events, where a
 * timer, a finished line, a dialogue choice or an accepted popup starts the next. Its order is 5,
 * 10, 20, the dialogue's answer, 21, 15, 22 and 23. Alongside it OnStep advances three effects,
 * the dying torch, the tree's glow and the sliding sword, which the events merely switch on. They
 * work from the values OnStart saved, so OnStart has to come first.
 */
#include "levels/later/ls_level_ruins01_undercroft.h"

#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/lightning.h"
#include "camera_fx/pixel_snap.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/script_death_volume.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

using enum LocMID;

namespace {

constexpr int GENERAL_EXP = 100;
constexpr int LEVEL_EXP = 150;

constexpr float BOLT_SECONDS = 0.7f;
constexpr float BOLT_SHAKE_SECONDS = 0.1f;
constexpr float BOLT_VOLUME = 0.1f;
constexpr float FLASH_GAIN = 7;
constexpr float FLASH_SECONDS = 0.3f;

constexpr float DARKEN_SECONDS = 2;
constexpr float DARKEN_RATE = 0.5f;

}  // namespace

void LS_LevelRuins01Undercroft::Describe(TypeInfo<LS_LevelRuins01Undercroft>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(infantGeneral), MEMBER(treeLight), MEMBER(highlightNewColor), MEMBER(highlight),
                MEMBER(torchLight), MEMBER(spotLight), MEMBER(torchPS), MEMBER(swordContainer),
                MEMBER(LightningSource), MEMBER(LightningLight));
    type.Handlers(MEMBER(Event000), MEMBER(OnGeneralDie), MEMBER(EventOldBookshelf),
                  MEMBER(PressurePlateDeath), MEMBER(EventLastScript), MEMBER(Event5), MEMBER(Event10),
                  MEMBER(Event20), MEMBER(DlgEvent0), MEMBER(Event21), MEMBER(Event15), MEMBER(Event22),
                  MEMBER(Event23));
}
REGISTER_COMPONENT(LS_LevelRuins01Undercroft);

// The scene's steps use these references without testing them, so a level that lacks one has to be
// reported here.
void LS_LevelRuins01Undercroft::Validate() const {
    if (!infantGeneral) Complain("needs infantGeneral");
    if (!treeLight || !torchLight || !spotLight || !LightningLight) Complain("needs its four lights");
    if (!torchPS || !swordContainer || !LightningSource || !highlight) Complain("needs its chamber's pieces");
}

// The chamber is lit by its torch alone until the spirit speaks.
void LS_LevelRuins01Undercroft::OnStart() {
    StoryScript::OnStart();
    // Saves the scene's brightness and puts the light out in one go. FadeTreeLight scales this
    // saved value, so reading it after the light is zeroed would keep the tree dark.
    origLightIntensity = std::exchange(treeLight->Intensity, 0.f);
    treeLight->SetEnabled(false);
    torchOrigInt = torchLight->Intensity;
    spotOrigInt = spotLight->Intensity;
    origSwordX = swordContainer->LocalPosition().x;
    LightningIntensity = LightningLight->Intensity;
}

void LS_LevelRuins01Undercroft::OnStep() {
    StoryScript::OnStep();
    if (darkenTimerActive) Darken();
    if (treeLightDir != 0) FadeTreeLight();
    if (swordTimer > 0) SlideSword();
}

void LS_LevelRuins01Undercroft::Event000() {
    STANDARD_DIE_HANDLING();
    // The flag keeps a repeated Event000 from subscribing twice, which would pay the captain's
    // experience twice for one death.
    if (!std::exchange(generalSubscribed, true))
        infantGeneral->OnDie.Add(this, &LS_LevelRuins01Undercroft::OnGeneralDie);
}

void LS_LevelRuins01Undercroft::OnGeneralDie() {
    Persistence::AddExpAll(GENERAL_EXP);
    infantGeneral->OnDie.Remove(this, &LS_LevelRuins01Undercroft::OnGeneralDie);
}

void LS_LevelRuins01Undercroft::EventOldBookshelf() {
    GUIDriver::OpenPopup(
        MM_Hint_OldBookshelf,
        "These books are unreadable - most of the pages are damaged, besides, they're written in "
        "unknown language.",
        PopupType::AcceptOnly, &Object());
}

// The wardens of the undercroft still answer a step on their plates.
void LS_LevelRuins01Undercroft::PressurePlateDeath(Ref<CharController> character) {
    if (!character) return;
    // Both ends of the bolt are brought into this object's local space, so they have to go through
    // the same transform.
    const Vec3 from = Object().InverseTransformPoint(character->Object().Position());
    const Vec3 to = Object().InverseTransformPoint(LightningSource->Position());
    SpawnPlainLightning(QarnResources::GetFX(LibFX::GreenLightningFX), from, to, BOLT_SECONDS);
    DeathBlow(character);
    CameraParentBehavior::ShakeCamera(BOLT_SHAKE_SECONDS);
    QarnResources::PlaySound(LibSoundEffect::LightningStrike, BOLT_VOLUME);

    // Reckoned from the saved brightness and not from the current one, so two plates in quick
    // succession do not add up: a base of 2 flashes at 9 both times.
    LightningLight->Intensity = LightningIntensity + FLASH_GAIN;
    TimeEvent(FLASH_SECONDS, [this] { LightningLight->Intensity = LightningIntensity; });
}

// The heroes come into the chamber of the roots.
void LS_LevelRuins01Undercroft::EventLastScript() {
    LevelSettings::BeginScript(true);
    // Event5 comes after two seconds and Event10 after five. The darkening takes about two
    // seconds, so it is over near the fourth. Keep that gap: Darken and FadeTreeLight both write
    // characterAdditiveHighlight and would fight over it if they overlapped.
    TimeEvent(2, 5);
    TimeEvent(5, 10);
}

// The torch dies, and the hero reaches out to the roots.
void LS_LevelRuins01Undercroft::Event5() {
    Player()->ForcePlayAnimation("Special_MagicReach");
    torchPS->Looping = false;
    darkenTimerActive = true;
}

void LS_LevelRuins01Undercroft::Darken() {
    darkenTimer += Clock::STEP;
    // Falls from 1 to 0 in two seconds; after one second it is 1 - 1 * 0.5 = 0.5. DARKEN_RATE is
    // one over DARKEN_SECONDS, so change the two together.
    const float factor = 1 - Clamp01(darkenTimer * DARKEN_RATE);
    torchLight->Intensity = torchOrigInt * factor;
    spotLight->Intensity = spotOrigInt * factor;
    Color& tint = LevelSettings::Instance->characterAdditiveHighlight;
    // The lights are scaled from saved values, the tint from its current one, so its factors
    // multiply: 0.9 and then 0.8 leave 0.72 of it. It fades sooner than the lights.
    tint = tint * factor;
    RefreshPlayersMaterials();
    // By the time the timer is past the limit the factor has been clamped to 0, so the lights are
    // fully out when the effect stops.
    if (darkenTimer > DARKEN_SECONDS) {
        darkenTimerActive = false;
        highlight->SetEulerAngles({});
    }
}

// The tree glows, and the spirit speaks.
void LS_LevelRuins01Undercroft::Event10() {
    treeLight->SetEnabled(true);
    // The timer starts out at -1, which would hold the tree dark for a second before the glow
    // began to show.
    treelightTimer = 0;
    treeLightDir = +1;
    PlayLines({MM_RUINS_00, MM_RUINS_01}, 0.2f);
    PlayLine(MM_RUINS_02, 0.2f, 20);
}

// One timer serves both directions: it climbs to 1.5 seconds for the glow and runs back below 0
// for the fade. At 0.75 the light and the highlight stand at half. Clamping keeps the small
// overshoot at either end out of the brightness.
void LS_LevelRuins01Undercroft::FadeTreeLight() {
    treelightTimer += Clock::STEP * static_cast<float>(treeLightDir);
    const float factor = Clamp01(treelightTimer / TREE_FADE_SECONDS);
    treeLight->Intensity = factor * origLightIntensity;
    LevelSettings::Instance->characterAdditiveHighlight = highlightNewColor * factor;
    RefreshPlayersMaterials();
    if ((treeLightDir > 0 && treelightTimer >= TREE_FADE_SECONDS) || (treeLightDir < 0 && treelightTimer < 0))
        treeLightDir = 0;
}

void LS_LevelRuins01Undercroft::Event20() {
    GUIDriver::ShowDialogue({{0, MM_RUINS_03, "Who are you?"}}, "");
}

void LS_LevelRuins01Undercroft::DlgEvent0() {
    PlayLine(MM_RUINS_04, 0.2f);
    PlayLines({MM_RUINS_05, MM_RUINS_06}, 0.1f, 21);
}

// The sword comes out of the wall.
void LS_LevelRuins01Undercroft::Event21() {
    swordTimer = SWORD_SECONDS;
    // Same length as the slide, so the spirit speaks again as the sword comes to rest.
    TimeEvent(SWORD_SECONDS, 15);
}

void LS_LevelRuins01Undercroft::SlideSword() {
    swordTimer -= Clock::STEP;
    const float factor = Clamp01(swordTimer / SWORD_SECONDS);
    Vec3 place = swordContainer->LocalPosition();
    // With 3 seconds left the sword is at its starting x, with 1.5 left it is 3 units to the left,
    // and at the end 6.
    place.x = origSwordX - SWORD_TRAVEL * (1 - factor);
    swordContainer->SetLocalPosition(place);
    // Snapping shifts the sword a little off the computed place. The next step takes x from
    // origSwordX again, so that rounding does not build up along the slide.
    swordContainer->SetPosition(PixelSnap::Nearest(swordContainer->Position()));
}

void LS_LevelRuins01Undercroft::Event15() {
    PlayLines({MM_RUINS_07, MM_RUINS_08, MM_RUINS_08_1, MM_RUINS_08_2, MM_RUINS_09, MM_RUINS_10,
               MM_RUINS_10_1, MM_RUINS_11},
              0.1f, 22);
}

// The gift: from now on the heroes' weapons pierce shields.
void LS_LevelRuins01Undercroft::Event22() {
    treeLightDir = -1;
    GrantWeaponProperty(WeaponRollAttribute::Shields);
    // The popup waits for the next frame, by which time the property has been granted. Accepting
    // it leads to Event23.
    NextFrameEvent([this] {
        GUIDriver::OpenPopup(
            MM_Popup_ShieldPenetration,
            "You've unlocked <color=green>SHIELD PENETRATION</color> property!\n\nFrom now on, every weapon "
            "you'll find is going to have shield penetration ability. This allows you to defeat "
            "<color=#54AABAFF>shielded enemies</color> (blue healthpoints).\n\nTIP: <color=green>STRONG "
            "STRIKE</color>'s damage is not reduced against armor and shields.",
            PopupType::AcceptOnly, &Object(), 23);
    });
}

void LS_LevelRuins01Undercroft::Event23() {
    // Runs 0.2 seconds after the lines below, so the journal, the map variable and the progress
    // are already set when the level is completed.
    TimeEvent(0.2f, [] { CompleteLevel(LEVEL_EXP); });
    SetJournalEntry(MM_JRN_Entry14, MM_QUEST_MAIN);
    Persistence::SetVar("Map.Deactivate.Ruins01", 1);
    Persistence::IncGameProgress();
    LevelSettings::FinishLevelG();
}

// Both fades call this right after they change the shared highlight, so that the heroes' materials
// follow it.
void LS_LevelRuins01Undercroft::RefreshPlayersMaterials() {
    for (const Ref<CharController>& player : Players()) player->RefreshMaterialParams();
}
