/*
 * Finds sound files in the content and works out a clip's length from the file's frame count,
 * without decoding its samples.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_file.h"
#include "engine/resources/content.h"

namespace {

std::optional<std::string> FileOf(const std::string& path) {
    return Content::Locate("audio/" + path + ".ogg");
}

}  // namespace

bool AudioClip::Exists(const std::string& path) {
    return FileOf(path).has_value();
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    const std::optional<std::string> file = FileOf(path);
    if (!file) throw ContentError("the sound " + path + " is missing");
    const OggFile ogg(*file);
    // Frames divided by rate gives seconds: 88200 frames at 44100 Hz make 2.
    return std::make_shared<AudioClip>(AudioClip{*file, static_cast<float>(ogg.FrameCount()) / ogg.Rate()});
}
