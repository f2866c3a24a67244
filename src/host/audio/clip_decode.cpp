// decodeAudioClip: reads a sound file of the content folder and picks its decoder by the
// file's first bytes (a renamed file still decodes; a non-audio file is refused).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/audio/decoders.h"
#include "host/content/content_error.h"

namespace gloam {

namespace {

// The file's first `limit` bytes (all of it by default); `size` is set to the file's full size.
std::vector<std::uint8_t> readFile(const std::filesystem::path& full, const std::string& file, std::size_t& size,
                                   std::size_t limit = SIZE_MAX) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(full, ec))
    throw ContentError(file, "", "audio file not found (looked at " + full.string() + ")");
  std::ifstream in(full, std::ios::binary | std::ios::ate);
  if (!in) throw ContentError(file, "", "audio file cannot be opened");
  const std::streamoff end = in.tellg();
  if (end < 0) throw ContentError(file, "", "audio file cannot be read");
  size = static_cast<std::size_t>(end);
  std::vector<std::uint8_t> bytes(std::min(size, limit));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    throw ContentError(file, "", "audio file cannot be read");
  return bytes;
}

// Enough of a WAV file to hold its format and the start of its data in all but unusual files.
constexpr std::size_t kWavHeadBytes = 4096;

// The length is checked before the compare: "WAVE" at 8 needs at least 12 bytes, and a shorter
// file simply does not match.
bool startsWith(const std::vector<std::uint8_t>& bytes, const char* magic, std::size_t at = 0) {
  std::size_t n = std::strlen(magic);
  return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
}

}  // namespace

std::shared_ptr<AudioClip> decodeAudioClip(const std::string& contentDir, const std::string& path, bool withSamples) {
  std::filesystem::path full =
      contentDir.empty() ? std::filesystem::path(path) : std::filesystem::path(contentDir) / path;
  std::size_t size = 0;
  std::vector<std::uint8_t> bytes = readFile(full, path, size, withSamples ? SIZE_MAX : kWavHeadBytes);
  auto clip = std::make_shared<AudioClip>();
  clip->path = path;
  clip->name = std::filesystem::path(path).stem().string();
  if (bytes.size() < size) {  // only the head was read: a WAV file may be measured from it
    if (startsWith(bytes, "RIFF") && startsWith(bytes, "WAVE", 8) && audio_detail::measureWav(bytes, size, path, *clip))
      return clip;
    bytes = readFile(full, path, size);
  }
  if (startsWith(bytes, "RIFF") && startsWith(bytes, "WAVE", 8))
    audio_detail::decodeWav(bytes, path, *clip, withSamples);
  else if (startsWith(bytes, "OggS"))
    audio_detail::decodeOgg(bytes, path, *clip, withSamples);
  else
    throw ContentError(path, "", "not an audio file (expected WAV or Ogg Vorbis)");
  return clip;
}

}  // namespace gloam
