/*
 * Plays spoken lines one after another. PlayDialogue starts a line through a timer for its delay,
 * or queues it while another is pending; StartLine then sets the caption and the voice, and
 * StepDialogue ends the line once the voice falls silent, sends its event and takes the next from
 * the queue. DialogPending covers both the delay and the playing, DialogIsPlaying the playing
 * alone. UpdateDialogueControls only raises skipDialogue, which StepDialogue acts on.
 */
#include "core/level_script.h"
#include "core/level_settings.h"
#include "players/my_action_input.h"
#include "players/player_spawnpoint.h"
#include "text/localization.h"
#include "ui/gui_driver.h"

namespace {

/// Keeps the press that skipped one line from skipping the next as well.
constexpr float MIN_SECONDS_BEFORE_SKIP = 0.5f;
constexpr int LEFT_MOUSE_BUTTON = 0;

}  // namespace

void LevelScript::PlayLine(LocMID id, float delay, int evtID) {
    PlayDialogue(DialogQueueEntry::Line(id, delay, evtID));
}

void LevelScript::PlayLine(std::string_view clip, float delay, int evtID) {
    PlayDialogue(DialogQueueEntry::Line(clip, delay, evtID));
}

void LevelScript::PlayDialogue(DialogQueueEntry entry) {
    if (DialogPending) {
        DialogQueue.push_back(std::move(entry));
        return;
    }
    DialogPending = true;
    TimeEvent(entry.delay, [this, entry] { StartLine(entry); });
}

void LevelScript::StartLine(const DialogQueueEntry& entry) {
    DialogIsPlaying = true;
    dlgTimer = 0;
    DialogEndEvt = entry.evtID;
    GUIDriver::SetCaptions(Localization::GLS(entry.mid, entry.origTex), entry.hero);

    const std::string clip = Localization::GetAudioFolder() + entry.voiceFile;
    // A line without its clip ends when StepDialogue next finds the voice silent, and still sends
    // its event.
    if (!AudioClip::Exists(clip)) return Log::Error("can't find audioclip {}", clip);
    const Ref<AudioSource> voice = LevelSettings::GetVoiceAudioSource();
    voice->Clip = Asset<AudioClip>(clip);
    voice->Play();
}

void LevelScript::StepDialogue() {
    // Cleared even when no line plays, so that an old press cannot cut a later line.
    const bool skip = std::exchange(skipDialogue, false);
    if (!DialogIsPlaying) return;
    if (const auto voice = LevelSettings::GetVoiceAudioSource()) {
        if (skip) voice->Stop();
        if (voice->IsPlaying()) return;
    }

    // Sent while the line still counts as pending, so that what the handler plays waits its turn.
    SendLevelEvent(std::exchange(DialogEndEvt, NO_EVENT));
    dlgTimer = -1;
    DialogPending = false;
    DialogIsPlaying = false;
    GUIDriver::SetCaptions("", HeroesEnum::None);

    if (DialogQueue.empty()) return;
    // DialogPending is already false here, so this starts the entry's delay instead of queueing it
    // again.
    PlayDialogue(std::move(DialogQueue.front()));
    DialogQueue.pop_front();
}

void LevelScript::UpdateDialogueControls() {
    if (!DialogIsPlaying || dlgTimer <= MIN_SECONDS_BEFORE_SKIP || !PlayerSpawnpoint::GetPlayer(0)) return;
    if (MyActionInput::IsPlayerKeyboard(0)) {
        skipDialogue |= MyActionInput::GetKeyPressedB(0, MenuKey::Pause) ||
                        MyActionInput::GetKeyPressedB(0, MenuKey::Quit) ||
                        MyActionInput::GetMouseButtonDown(0, LEFT_MOUSE_BUTTON);
        return;
    }
    const float start = MyActionInput::GetKeyDown(0, KKeyRemappable::Start);
    // Without a keyboard the skip comes on release: above 0 last time, 0 or less now.
    skipDialogue |= start <= 0 && lastAxisRawValue > 0;
    lastAxisRawValue = start;
}
