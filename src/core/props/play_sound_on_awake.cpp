/*
 * Plays its clip when the component starts, then disables itself, as nothing is left to do.
 */
#include "core/props/play_sound_on_awake.h"

#include "core/level_settings.h"

void PlaySoundOnAwake::Describe(TypeInfo<PlaySoundOnAwake>& type) {
    type.Fields(MEMBER(clp), MEMBER(volume));
}
REGISTER_COMPONENT(PlaySoundOnAwake);

void PlaySoundOnAwake::OnStart() {
    LevelSettings::PlaySound(clp, volume);
    SetEnabled(false);
}
