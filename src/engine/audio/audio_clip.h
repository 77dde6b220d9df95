#pragma once

#include <memory>
#include <string>

/// An Ogg Vorbis file under audio/ in a content root: "Sounds/Fight/Hit", "Music/village",
/// "EN/Levels/Intro/00". The build makes them; see docs/content/sound.md.
struct AudioClip {
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    static bool Exists(const std::string& path);

    std::string file;
    /// Seconds at pitch 1.
    float length = 0;
};
