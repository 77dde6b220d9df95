/*
 * Builds marked-up and localized strings for menus and plays their sounds. The two sound sets take
 * different paths: one goes straight to the resource player, the other through the level's voice
 * source, which is silenced first.
 */
#include "menus/menu_helpers.h"

#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "text/localization.h"

namespace {

constexpr float VOLUME = 0.2f;
constexpr float LIGHT_VOLUME = 0.1f;

// Clamping before scaling keeps every channel within two hex digits: 1.2 becomes 1, then 255,
// printed as FF.
int ToByte(float channel) {
    return RoundToInt(Clamp(channel, 0.f, 1.f) * 255);
}

void PlayOnVoiceSource(LibSoundEffect sound) {
    const Ref<AudioSource> source = LevelSettings::GetVoiceAudioSource();
    // One-shots overlay whatever a source is already playing, so without this stop quick key
    // presses would pile up.
    source->Stop();
    source->PlayOneShot(QarnResources::GetSoundEffect(sound), VOLUME);
}

}  // namespace

std::string Colored(std::string_view text, Color color) {
    // Opaque red comes out as `<color=#FF0000FF>`, alpha last.
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", ToByte(color.r), ToByte(color.g),
                       ToByte(color.b), ToByte(color.a), text);
}

std::string MenuText(LocMID id, std::string_view english, int player) {
    return Localization::GLS(id, english, KeyLocalizationType::Menu, player);
}

void MenuSounds::Move() {
    QarnResources::PlaySound(LibSoundEffect::MenuMove, VOLUME);
}

void MenuSounds::MoveLight() {
    QarnResources::PlaySound(LibSoundEffect::MenuMoveLight, LIGHT_VOLUME);
}

void MenuSounds::Select() {
    QarnResources::PlaySound(LibSoundEffect::MenuSelect, VOLUME);
}

void MenuSounds::Confirm() {
    QarnResources::PlaySound(LibSoundEffect::CrystalPickup, VOLUME);
}

void ScreenSounds::Move() {
    PlayOnVoiceSource(LibSoundEffect::MenuMove);
}

void ScreenSounds::Select() {
    PlayOnVoiceSource(LibSoundEffect::MenuSelect);
}

void ScreenSounds::Laugh() {
    PlayOnVoiceSource(LibSoundEffect::Laughter);
}
