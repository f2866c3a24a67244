// Decoders behind decodeAudioClip: each turns the bytes of one file format into a clip's
// samples, rate and channels, or throws ContentError naming the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/audio/audio.h"

namespace gloam::audio_detail {

// Bounds on what a file may claim: a clip longer than this is refused before it is decoded in
// full, so that a damaged header cannot make the decoder allocate without bound.
constexpr double kMaxClipSeconds = 600;
constexpr long kMinSampleRate = 8000;
constexpr long kMaxSampleRate = 192000;

// Without `withSamples` a decoder fills in the layout and length and leaves the samples empty,
// checking the file as far as it reads it.
// RIFF/WAVE with PCM samples, 8 or 16 bits, mono or stereo.
void decodeWav(const std::vector<std::uint8_t>& bytes, const std::string& file, AudioClip& out, bool withSamples);
// The layout and length of a WAV file of `fileSize` bytes from its first bytes `head`; false when
// the chunks that tell them lie beyond `head` (the whole file is then needed).
bool measureWav(const std::vector<std::uint8_t>& head, std::size_t fileSize, const std::string& file, AudioClip& out);
// Ogg Vorbis.
void decodeOgg(const std::vector<std::uint8_t>& bytes, const std::string& file, AudioClip& out, bool withSamples);

}  // namespace gloam::audio_detail
