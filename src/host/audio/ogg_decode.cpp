// Ogg Vorbis decoding through libvorbisfile, reading from memory. The stream's own claims
// (channels, rate) are checked before decoding and its length while decoding, so a damaged
// file can neither allocate without bound nor decode forever: it is refused with the reason.
// A clip whose samples nobody plays is measured instead of decoded: its length comes from the
// pages' granule positions and the packets' block sizes, read without synthesising audio.
#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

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

struct OggStreamState {
  ogg_sync_state sync{};
  ogg_stream_state stream{};
  vorbis_info info{};
  vorbis_comment comment{};
  bool streamOpen = false;
  OggStreamState() {
    ogg_sync_init(&sync);
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~OggStreamState() {
    if (streamOpen) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  OggStreamState(const OggStreamState&) = delete;
  OggStreamState& operator=(const OggStreamState&) = delete;
};

// The number of sample frames a plain single-stream file decodes to, counted from its packets'
// block sizes (each audio packet after the first yields a quarter of the previous block plus a
// quarter of its own) and trimmed to the last page's granule position as the decoder trims it.
// Anything out of the ordinary (a lost sync, a chained or multiplexed stream, a stream that
// starts at a granule offset or ends without its end-of-stream page) gives no answer, and the
// caller decodes in full, so that such files keep exactly the length and errors decoding gives.
std::optional<std::uint64_t> countFrames(const std::vector<std::uint8_t>& bytes, int& channels, long& rate) {
  OggStreamState s;
  char* into = ogg_sync_buffer(&s.sync, static_cast<long>(bytes.size()));
  if (!into) return std::nullopt;
  std::memcpy(into, bytes.data(), bytes.size());
  ogg_sync_wrote(&s.sync, static_cast<long>(bytes.size()));
  int headers = 0;
  long previousBlock = 0;
  std::uint64_t produced = 0;  // frames the packets so far yield
  std::int64_t lastGranule = -1;
  bool firstAudioPage = true, ended = false;
  ogg_page page;
  for (;;) {
    int got = ogg_sync_pageout(&s.sync, &page);
    if (got == 0) break;
    if (got < 0 || ended) return std::nullopt;  // lost sync, or data after the end of the stream
    if (!s.streamOpen) {
      if (!ogg_page_bos(&page) || ogg_stream_init(&s.stream, ogg_page_serialno(&page)) != 0) return std::nullopt;
      s.streamOpen = true;
    } else if (ogg_page_bos(&page) || ogg_page_serialno(&page) != s.stream.serialno) {
      return std::nullopt;
    }
    if (ogg_stream_pagein(&s.stream, &page) != 0) return std::nullopt;
    ogg_packet packet;
    for (;;) {
      int p = ogg_stream_packetout(&s.stream, &packet);
      if (p == 0) break;
      if (p < 0) return std::nullopt;  // a hole in the packet sequence
      if (headers < 3) {
        if (vorbis_synthesis_headerin(&s.info, &s.comment, &packet) != 0) return std::nullopt;
        ++headers;
        continue;
      }
      long block = vorbis_packet_blocksize(&s.info, &packet);
      if (block <= 0) return std::nullopt;
      if (previousBlock > 0) produced += static_cast<std::uint64_t>(previousBlock / 4 + block / 4);
      previousBlock = block;
    }
    const std::int64_t granule = ogg_page_granulepos(&page);
    if (headers == 3 && granule >= 0) {
      if (granule < lastGranule) return std::nullopt;
      // A stream cut from a longer one starts at a granule offset: leave that to the decoder.
      if (firstAudioPage && static_cast<std::uint64_t>(granule) != produced && !ogg_page_eos(&page))
        return std::nullopt;
      firstAudioPage = false;
      lastGranule = granule;
    }
    if (ogg_page_eos(&page)) ended = true;
  }
  if (!ended || headers < 3 || lastGranule < 0) return std::nullopt;
  if (static_cast<std::uint64_t>(lastGranule) > produced) return std::nullopt;
  channels = s.info.channels;
  rate = s.info.rate;
  return static_cast<std::uint64_t>(lastGranule);
}

}  // namespace

void decodeOgg(const std::vector<std::uint8_t>& bytes, const std::string& file, AudioClip& out, bool withSamples) {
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
  if (!withSamples) {
    int countedChannels = 0;
    long countedRate = 0;
    if (auto frames = countFrames(bytes, countedChannels, countedRate);
        frames && *frames > 0 && countedChannels == channels && countedRate == rate) {
      if (*frames > maxFrames) throw ContentError(file, "", "longer than the limit of " + limitText() + " for a clip");
      out.channels = channels;
      out.sampleRate = static_cast<int>(rate);
      out.length = static_cast<double>(*frames) / static_cast<double>(rate);
      return;
    }
  }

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
  if (withSamples) out.samples = std::move(samples);
}

}  // namespace gloam::audio_detail
