/*
 * Wraps libvorbisfile to decode a file into interleaved 16-bit samples, with one read position
 * that Read moves on and Seek sets.
 */
#include "engine/audio/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <utility>

#include "engine/resources/source_location.h"

OggFile::OggFile(const std::string& path) : file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file.get()) != 0) throw ContentError(path + ": expected an Ogg Vorbis file");
}

OggFile::~OggFile() {
    ov_clear(file.get());
}

int OggFile::Channels() const {
    return ov_info(file.get(), -1)->channels;
}

int OggFile::Rate() const {
    return static_cast<int>(ov_info(file.get(), -1)->rate);
}

int64_t OggFile::FrameCount() const {
    return ov_pcm_total(file.get(), -1);
}

void OggFile::Seek(double seconds) {
    ov_time_seek(file.get(), seconds);
}

std::span<int16_t> OggFile::Read(std::span<int16_t> samples, bool loop) {
    size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        const std::span<int16_t> rest = samples.subspan(filled);
        // One call may yield far less than the space left, so the loop repeats until the span is
        // full. The samples are signed and in the machine's byte order.
        const long bytes =
            ov_read(file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                    std::endian::native == std::endian::big, sizeof(int16_t), true, nullptr);
        if (bytes > 0) {
            filled += bytes / sizeof(int16_t);
            justRewound = false;
        } else if (loop && !std::exchange(justRewound, true)) {
            // Looping goes back to the start. A second end straight after a rewind means that the
            // file yields nothing, and leaves the loop, which would otherwise run for ever.
            ov_pcm_seek(file.get(), 0);
        } else {
            break;
        }
    }
    return samples.first(filled);
}
