// A small RIFF/WAVE reader: the "fmt " and "data" chunks of PCM files with 8- or 16-bit
// samples, mono or stereo. Anything else is refused with the reason.
#include <cstring>

#include "host/audio/decoders.h"
#include "host/content/content_error.h"

namespace gloam::audio_detail {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Builds the value from little-endian bytes, so neither the machine's byte order nor the alignment
// of `p` matters: 0x34, 0x12 gives 0x1234.
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct Format {
  std::uint16_t tag = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  bool seen = false;
};

Format readFormat(const std::uint8_t* p, std::uint32_t size, const std::string& file) {
  if (size < 16) throw ContentError(file, "fmt chunk", "too short");
  Format f;
  f.tag = u16(p);
  f.channels = u16(p + 2);
  f.rate = u32(p + 4);
  f.bits = u16(p + 14);
  f.seen = true;
  // The extensible header carries the real format in the first two bytes of its sub-format.
  if (f.tag == kFormatExtensible && size >= 26) f.tag = u16(p + 24);
  if (f.tag != kFormatPcm)
    throw ContentError(file, "fmt chunk", "only PCM samples are supported (format " + std::to_string(f.tag) + ")");
  if (f.channels != 1 && f.channels != 2)
    throw ContentError(file, "fmt chunk",
                       "only mono or stereo is supported (" + std::to_string(f.channels) + " channels)");
  if (f.bits != 8 && f.bits != 16)
    throw ContentError(file, "fmt chunk",
                       "only 8- or 16-bit samples are supported (" + std::to_string(f.bits) + " bits)");
  if (f.rate == 0) throw ContentError(file, "fmt chunk", "sample rate is 0");
  return f;
}

void readSamples(const std::uint8_t* p, std::uint32_t size, const Format& f, const std::string& file, AudioClip& out,
                 bool withSamples) {
  std::size_t bytesPerFrame = f.channels * (f.bits / 8u);
  std::size_t frames = size / bytesPerFrame;
  if (static_cast<double>(frames) / f.rate > kMaxClipSeconds)
    throw ContentError(
        file, "data chunk",
        "longer than the limit of " + std::to_string(static_cast<long long>(kMaxClipSeconds)) + " s for a clip");
  std::size_t count = withSamples ? frames * f.channels : 0;
  out.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (f.bits == 8)  // 8-bit WAV samples are unsigned around 128
      out.samples[i] = static_cast<std::int16_t>((static_cast<int>(p[i]) - 128) << 8);
    else
      out.samples[i] = static_cast<std::int16_t>(u16(p + 2 * i));
  }
  out.channels = f.channels;
  out.sampleRate = static_cast<int>(f.rate);
  out.length = static_cast<double>(frames) / f.rate;
}

}  // namespace

namespace {

// Walks the chunks of a file of `fileSize` bytes whose first bytes are `bytes` (the whole file
// unless only its layout is wanted). False when the chunks needed lie beyond those bytes.
bool walkChunks(const std::vector<std::uint8_t>& bytes, std::size_t fileSize, const std::string& file, AudioClip& out,
                bool withSamples) {
  if (fileSize < 12 || bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    throw ContentError(file, "", "not a RIFF/WAVE file");
  Format format;
  std::size_t pos = 12;
  while (pos + 8 <= fileSize) {
    if (pos + 8 > bytes.size()) return false;
    const std::uint8_t* head = bytes.data() + pos;
    std::uint32_t size = u32(head + 4);
    std::size_t bodyAt = pos + 8;
    std::string id(reinterpret_cast<const char*>(head), 4);
    if (size > fileSize - bodyAt)
      throw ContentError(file, "chunk '" + id + "' at byte " + std::to_string(pos), "runs past the end of the file");
    if (id == "fmt ") {
      if (bodyAt + size > bytes.size()) return false;
      format = readFormat(bytes.data() + bodyAt, size, file);
    } else if (id == "data") {
      if (!format.seen) throw ContentError(file, "data chunk", "comes before the fmt chunk");
      readSamples(bytes.data() + bodyAt, size, format, file, out, withSamples);
      return true;
    }
    pos = bodyAt + size + (size & 1u);  // chunks are padded to an even size
  }
  throw ContentError(file, "", format.seen ? "has no data chunk" : "has no fmt chunk");
}

}  // namespace

void decodeWav(const std::vector<std::uint8_t>& bytes, const std::string& file, AudioClip& out, bool withSamples) {
  walkChunks(bytes, bytes.size(), file, out, withSamples);
}

bool measureWav(const std::vector<std::uint8_t>& head, std::size_t fileSize, const std::string& file, AudioClip& out) {
  return walkChunks(head, fileSize, file, out, false);
}

}  // namespace gloam::audio_detail
