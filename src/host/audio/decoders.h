// Decoders behind decodeAudioClip: each turns the bytes of one file format into a clip's
// samples, rate and channels, or throws ContentError naming the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/audio/audio.h"

namespace gloam::audio_detail {

// RIFF/WAVE with PCM samples, 8 or 16 bits, mono or stereo.
void decodeWav(const std::vector<std::uint8_t>& bytes, const std::string& file, AudioClip& out);
// Ogg Vorbis.
void decodeOgg(const std::vector<std::uint8_t>& bytes, const std::string& file, AudioClip& out);

}  // namespace gloam::audio_detail
