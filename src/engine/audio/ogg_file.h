#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

/// Decodes an Ogg Vorbis file piece by piece.
class OggFile {
public:
    /// Throws a ContentError.
    explicit OggFile(const std::string& path);
    ~OggFile();

    int Channels() const;
    int Rate() const;
    int64_t FrameCount() const;

    /// Goes on from so many seconds into the file.
    void Seek(double seconds);
    /// Fills `samples` with interleaved channels as far as the file lasts, and returns the filled part.
    std::span<int16_t> Read(std::span<int16_t> samples, bool loop);

private:
    std::unique_ptr<OggVorbis_File> file;
};
