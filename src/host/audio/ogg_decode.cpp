// Ogg Vorbis decoding through stb_vorbis. This is the one file that compiles its
// implementation; nothing else in the engine may include the implementation part.
#include <cstdlib>
#include <memory>

#include "host/audio/decoders.h"
#include "host/content/content_error.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace gloam::audio_detail {

void decodeOgg(const std::vector<std::uint8_t>& bytes, const std::string& file, AudioClip& out) {
  int channels = 0, rate = 0;
  short* raw = nullptr;
  int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &raw);
  std::unique_ptr<short, decltype(&std::free)> samples(raw, &std::free);
  if (frames < 0 || !raw || channels <= 0 || rate <= 0) throw ContentError(file, "", "not a readable Ogg Vorbis file");
  out.channels = channels;
  out.sampleRate = rate;
  out.samples.assign(raw, raw + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
  out.length = static_cast<double>(frames) / rate;
}

}  // namespace gloam::audio_detail
