/*
 * Holds the level's music, voice and effects sources and drives their volumes. TakeSoundSources
 * has to run first, because it finds the sources and records the base volumes that later
 * calculations multiply. Fades set a target and a rate, and FadeSound then moves the current
 * percentage one step at a time.
 */
#include "camera_fx/camera_script.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"

namespace {

// Options are percentages, so 80 gives 0.8. Without a Persistence instance the volume is full.
float VolumeOption(int GameOptions::*option) {
    return Persistence::Instance ? static_cast<float>(Persistence::GetGameOptions().*option) / 100 : 1;
}

}  // namespace

void LevelSettings::TakeSoundSources() {
    for (const Ref<AudioSource>& source : Object().GetComponents<AudioSource>()) {
        (source->Clip ? myMusicAudioSource : myVoiceAudioSource) = source;
    }
    // Added after the loop, since a new source without a clip would otherwise be taken for the
    // voice source.
    mySfxAudioSource = Object().AddComponent<AudioSource>();
    origVolumeSound = mySfxAudioSource->Volume;
    // Read before SetMusicVolumePercNow below overwrites the source's volume.
    if (myMusicAudioSource) origVolume = myMusicAudioSource->Volume;
    if (myVoiceAudioSource) myVoiceAudioSource->Volume = VolumeOption(&GameOptions::VoiceVolume);
    SetMusicVolumePercNow(100);
}

Ref<AudioSource> LevelSettings::GetMusicAudioSource() {
    return Instance ? Instance->myMusicAudioSource : nullptr;
}

Ref<AudioSource> LevelSettings::GetVoiceAudioSource() {
    return Instance ? Instance->myVoiceAudioSource : nullptr;
}

Ref<AudioSource> LevelSettings::GetSfxAudioSource() {
    return Instance ? Instance->mySfxAudioSource : nullptr;
}

void LevelSettings::PlaySound(const Asset<AudioClip>& clip, float volume) {
    if (const auto effects = GetSfxAudioSource()) effects->PlayOneShot(clip, volume);
}

void LevelSettings::SmoothMusicVolOverTime(float targPerc, float time) {
    MusicVolPercTarget = targPerc;
    // The rate is unsigned because MoveTowards finds the direction: going from 100 to 40 in 2
    // seconds gives 30 a second.
    MusicVolPercPerSecond =
        time > 0 ? std::abs(targPerc - MusicVolPercCurrent) / time : DEFAULT_MUSIC_FADE_RATE;
}

void LevelSettings::SetMusicVolumePerc(float perc, float time) {
    Instance->SmoothMusicVolOverTime(perc, time);
}

void LevelSettings::SetMusicVolumePercNow(float perc) {
    Instance->SetMusicVolumePercImpl(perc);
    Instance->MusicVolPercCurrent = Instance->MusicVolPercTarget = perc;
}

void LevelSettings::SetMusicVolumePercImpl(float perc) {
    if (!myMusicAudioSource) return;
    // With a base of 0.5, an option of 80 and perc 50, the volume is 0.5 * 0.8 * 0.5 = 0.2.
    myMusicAudioSource->Volume = origVolume * VolumeOption(&GameOptions::MusicVolume) * Clamp01(perc / 100);
}

void LevelSettings::FadeSound() {
    // On the way out of a level, sound fades with the picture.
    const float picture = FinishingLevel && myCS ? myCS->Fade : 1;
    if (FinishingLevel && mySfxAudioSource) mySfxAudioSource->Volume = origVolumeSound * picture;

    if (MusicVolPercCurrent == MusicVolPercTarget && !FinishingLevel) return;
    MusicVolPercCurrent =
        MoveTowards(MusicVolPercCurrent, MusicVolPercTarget, MusicVolPercPerSecond * Clock::STEP);
    // The picture's factor is applied to the output only; stored in MusicVolPercCurrent, it would
    // compound at every step.
    SetMusicVolumePercImpl(MusicVolPercCurrent * picture);
}
