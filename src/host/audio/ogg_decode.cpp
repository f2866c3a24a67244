// Ogg Vorbis decoding through libvorbisfile, reading from memory. The stream's own claims
// (channels, rate) are checked before decoding and its length while decoding, so a damaged
// file can neither allocate without bound nor decode forever: it is refused with the reason.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "host/audio/decoders.h"
#include "host/content/content_error.h"

namespace gloam::audio_detail {

namespace {

struct MemoryStream {
  const std::vector<std::uint8_t>* bytes;
  std::size_t pos = 0;
};

std::size_t readBytes(void* into, std::size_t size, std::size_t count, void* source) {
  auto& s = *static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  std::size_t left = s.bytes->size() - s.pos;
  std::size_t n = std::min(count, left / size);
  if (n > 0) std::memcpy(into, s.bytes->data() + s.pos, n * size);
  s.pos += n * size;
  return n;
}

struct FileCloser {
  void operator()(OggVorbis_File* f) const {
    ov_clear(f);
    delete f;
  }
};

std::string limitText() { return std::to_string(static_cast<long long>(kMaxClipSeconds)) + " s"; }

}  // namespace

void decodeOgg(const std::vector<std::uint8_t>& bytes, const std::string& file, AudioClip& out) {
  MemoryStream stream{&bytes};
  // Read as a stream, without seeking: libvorbisfile's seekable open bisects the file for its
  // chained links and leaks what it parsed when a later link is damaged. Decoding in order reads
  // the same samples, and the length is bounded while decoding instead.
  const ov_callbacks callbacks{readBytes, nullptr, nullptr, nullptr};
  auto* raw = new OggVorbis_File{};
  if (ov_open_callbacks(&stream, raw, nullptr, 0, callbacks) != 0) {
    delete raw;  // ov_open_callbacks leaves nothing to clear when it fails
    throw ContentError(file, "", "not a readable Ogg Vorbis file");
  }
  std::unique_ptr<OggVorbis_File, FileCloser> vf(raw);
  const vorbis_info* info = ov_info(vf.get(), -1);
  if (!info || info->channels < 1 || info->channels > 2)
    throw ContentError(file, "", "only mono or stereo Ogg Vorbis is supported");
  if (info->rate < kMinSampleRate || info->rate > kMaxSampleRate)
    throw ContentError(file, "",
                       "sample rate " + std::to_string(info->rate) + " Hz is outside " +
                           std::to_string(kMinSampleRate) + "-" + std::to_string(kMaxSampleRate) + " Hz");
  const int channels = info->channels;
  const long rate = info->rate;
  const auto maxFrames = static_cast<std::size_t>(kMaxClipSeconds * static_cast<double>(rate));

  std::vector<std::int16_t> samples;
  char buffer[8192];
  int section = 0;
  for (;;) {
    long got = ov_read(vf.get(), buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0) break;
    if (got == OV_HOLE) continue;  // a gap in the stream; the next packet follows on
    if (got < 0) throw ContentError(file, "byte " + std::to_string(stream.pos), "damaged Ogg Vorbis stream");
    // Chained streams may change their layout; the clip keeps the first one's.
    const vorbis_info* now = ov_info(vf.get(), section);
    if (!now || now->channels != channels || now->rate != rate)
      throw ContentError(file, "byte " + std::to_string(stream.pos), "the stream changes channels or sample rate");
    std::size_t count = static_cast<std::size_t>(got) / sizeof(std::int16_t);
    std::size_t at = samples.size();
    if ((at + count) / static_cast<std::size_t>(channels) > maxFrames)
      throw ContentError(file, "", "longer than the limit of " + limitText() + " for a clip");
    samples.resize(at + count);
    std::memcpy(samples.data() + at, buffer, count * sizeof(std::int16_t));
  }
  if (samples.empty()) throw ContentError(file, "", "holds no audio");
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  samples.resize(frames * static_cast<std::size_t>(channels));
  out.channels = channels;
  out.sampleRate = static_cast<int>(rate);
  out.length = static_cast<double>(frames) / static_cast<double>(rate);
  out.samples = std::move(samples);
}

}  // namespace gloam::audio_detail
