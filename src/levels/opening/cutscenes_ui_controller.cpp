/*
 * Steps a cutscene's timers, voiced lines and overlay fade, in that order. A line given to
 * PlayDialogue waits out its delay as a timer, then StartLine shows its text and starts its clip,
 * and StepLine ends it once the voice source is silent. `DialogPending` covers both delay and
 * playback, `DialogIsPlaying` the playback alone.
 */
#include "levels/opening/cutscenes_ui_controller.h"

#include "core/level_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "text/loc_mid.h"
#include "text/localization.h"

namespace {

constexpr float DARK = 0x15 / 255.f;

}  // namespace

void CutscenesUIController::Describe(TypeInfo<CutscenesUIController>& type) {
    type.Fields(MEMBER(myText), MEMBER(mainImg), MEMBER(overlay), MEMBER(overlaySpeed));
}
REGISTER_COMPONENT(CutscenesUIController);

void CutscenesUIController::OnStart() {
    mainImg->sprite = {};
    mainImg->color = Colors::White;
}

void CutscenesUIController::OnStep() {
    RunTimers(timers, Object());
    StepLine();
    StepFade();
}

void CutscenesUIController::TimeEvent(float time, int evtID, std::function<void()> del) {
    timers.emplace_back(time, std::move(del)).evtID = evtID;
}

void CutscenesUIController::TimeEvent(float time, std::function<void()> del) {
    timers.emplace_back(time, std::move(del));
}

void CutscenesUIController::PlayLine(LocMID id, float delay, int evtID) {
    PlayDialogue(DialogQueueEntry::Line(id, delay, evtID));
}

void CutscenesUIController::PlayDialogue(DialogQueueEntry dEntry) {
    if (std::exchange(DialogPending, true)) return DialogQueue.push_back(std::move(dEntry));
    // The timer's function holds its own copy of the entry, since the argument is gone when the
    // delay runs out.
    TimeEvent(dEntry.delay, [this, dEntry] { StartLine(dEntry); });
}

void CutscenesUIController::StartLine(const DialogQueueEntry& entry) {
    DialogIsPlaying = true;
    DialogEndEvt = entry.evtID;
    SetText(entry.mid, entry.origTex);

    const std::string clip = Localization::GetAudioFolder() + entry.voiceFile;
    // Without a clip the line still counts as playing, so StepLine can end it and the queue moves
    // on.
    if (!AudioClip::Exists(clip)) return;
    const Ref<AudioSource> voice = LevelSettings::GetVoiceAudioSource();
    voice->Clip = Asset<AudioClip>(clip);
    voice->Play();
}

void CutscenesUIController::StepLine() {
    if (!DialogIsPlaying || LevelSettings::GetVoiceAudioSource()->IsPlaying()) return;
    // Sent while the line still counts as pending, so that what the handler plays waits its turn.
    if (DialogEndEvt >= 0) Object().Send(EventName(std::exchange(DialogEndEvt, NO_EVENT)));
    DialogPending = false;
    DialogIsPlaying = false;
    SetText(LocMID::MM_Empty, "");

    if (DialogQueue.empty()) return;
    // The pending flag is clear by now, so this starts the front line's delay instead of queuing
    // it again.
    PlayDialogue(std::move(DialogQueue.front()));
    DialogQueue.pop_front();
}

void CutscenesUIController::SetText(LocMID mid, const std::string& text) {
    myText->text = Localization::GLS(mid, text, KeyLocalizationType::Remappable, 0);
}

float CutscenesUIController::GetCurrentFadeLerp() const {
    return overlay->color.a;
}

void CutscenesUIController::FadeToDark() {
    overlayDir = 1;
}

void CutscenesUIController::FadeToDark(int selfEvent) {
    // Stays set if FadeToClear takes over, and is then sent when that fade ends.
    evtToHit = selfEvent;
    FadeToDark();
}

void CutscenesUIController::FadeToClear() {
    overlayDir = -1;
}

void CutscenesUIController::Darken() {
    // The fade's state is left alone, so a running fade sets the opacity again in its next step.
    overlay->color = {DARK, DARK, DARK, 1};
}

void CutscenesUIController::StepFade() {
    if (overlayDir == 0) return;
    const float progress = overlayTimer + Clock::STEP * overlaySpeed;
    overlayTimer = Clamp01(progress);
    // While clearing, a progress of 0.25 gives an opacity of 0.75.
    overlay->color.a = overlayDir > 0 ? overlayTimer : 1 - overlayTimer;
    if (progress <= 1) return;

    // Reset before the event goes out, so that its handler can begin a new fade from zero.
    overlayTimer = 0;
    overlayDir = 0;
    if (evtToHit > 0) Object().Send(EventName(std::exchange(evtToHit, 0), "SelfEvent"));
}
