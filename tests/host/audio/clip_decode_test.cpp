// Clip decoding: lengths come from the files (WAV of each supported layout, Ogg Vorbis), and
// missing, non-audio and unsupported files are refused with the file's name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/audio/audio.h"
#include "host/content/content_error.h"

namespace gloam {
namespace {

namespace fs = std::filesystem;

// Builds WAV files byte by byte, writes them to a temporary folder and checks what decodeAudioClip
// makes of them. The put helpers append little-endian numbers, makeWav() assembles the chunks with
// matching sizes, and the fixture owns the folder. Good files are checked for length, rate,
// channels and sample count. Damaged ones must raise a ContentError that names both the file and
// the reason. The Ogg case reads a file stored beside the test source.
void put16(std::string& s, unsigned v) { s += char(v & 0xff), s += char((v >> 8) & 0xff); }
// The low half goes first, so 0x12345678 becomes the bytes 78 56 34 12.
void put32(std::string& s, unsigned v) { put16(s, v & 0xffff), put16(s, v >> 16); }

struct WavLayout {
  unsigned rate, channels, bits, frames;
  bool extraChunk = false;  // an odd-sized chunk between fmt and data, padded to even
  bool extensible = false;  // the 40-byte fmt chunk with a PCM sub-format
};

// A WAV file of the layout; `samples` replaces the generated sample bytes when given.
std::string makeWav(const WavLayout& w, const std::string* samples = nullptr) {
  std::string fmt;
  // 1 marks plain PCM; 0xFFFE announces that the real format follows in the extension.
  put16(fmt, w.extensible ? 0xFFFE : 1), put16(fmt, w.channels), put32(fmt, w.rate);
  // Bytes per second, then bytes per frame: 22050 Hz stereo at 16 bits gives 88200 and 4.
  put32(fmt, w.rate * w.channels * w.bits / 8), put16(fmt, w.channels * w.bits / 8), put16(fmt, w.bits);
  if (w.extensible) {
    // The 22 counts what follows it: 2 bytes of valid bits, 4 of channel mask and 16 of
    // sub-format, whose leading 1 means PCM. With the 16 basic bytes and this 2-byte count the
    // chunk comes to 40.
    put16(fmt, 22), put16(fmt, w.bits), put32(fmt, 3), put16(fmt, 1);
    fmt.append(14, '\0');
  }
  std::string body = "WAVEfmt ";
  put32(body, static_cast<unsigned>(fmt.size()));
  body += fmt;
  if (w.extraChunk) {
    body += "LIST";
    // The size says 3 although 4 bytes follow, because the padding is not counted. A reader that
    // skips only 3 lands one byte early and misses the data chunk.
    put32(body, 3);
    body += std::string("abc") + '\0';
  }
  std::string data;
  if (samples)
    data = *samples;
  else
    for (unsigned i = 0; i < w.frames * w.channels * w.bits / 8; ++i) data += char(i * 7);
  body += "data";
  put32(body, static_cast<unsigned>(data.size()));
  body += data;
  std::string file = "RIFF";
  // The RIFF size covers everything after the first 8 bytes, and that is exactly the body, its
  // "WAVE" mark included.
  put32(file, static_cast<unsigned>(body.size()));
  return file + body;
}

class ClipFiles : public ::testing::Test {
 protected:
  // SetUp is used rather than a constructor, so that the fatal ASSERT_NE can end the test.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gloam-audio-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "sounds");
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write(const std::string& rel, const std::string& bytes) { std::ofstream(dir_ / rel, std::ios::binary) << bytes; }
  std::string dir() const { return dir_.string(); }
  fs::path dir_;
};

TEST_F(ClipFiles, WavLengthsMatchTheirSampleCounts) {
  struct Case {
    const char* name;
    WavLayout layout;
    double length;
  };
  const Case cases[] = {
      {"mono8", {8000, 1, 8, 4000}, 0.5},          {"mono16", {44100, 1, 16, 11025}, 0.25},
      {"stereo16", {22050, 2, 16, 22050}, 1.0},    {"stereo8", {11025, 2, 8, 33075}, 3.0},
      {"padded", {16000, 1, 16, 800, true}, 0.05}, {"extensible", {8000, 2, 16, 2000, false, true}, 0.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string rel = std::string("sounds/") + c.name + ".wav";
    write(rel, makeWav(c.layout));
    auto clip = decodeAudioClip(dir(), rel);
    EXPECT_NEAR(clip->length, c.length, 1e-9);
    EXPECT_EQ(clip->channels, static_cast<int>(c.layout.channels));
    EXPECT_EQ(clip->sampleRate, static_cast<int>(c.layout.rate));
    EXPECT_EQ(clip->samples.size(), std::size_t(c.layout.frames) * c.layout.channels);
    EXPECT_EQ(clip->name, c.name);
  }
}

TEST_F(ClipFiles, EightBitSamplesAreCentredOnZero) {
  const std::string samples{char(128), char(255), char(0)};  // silence, top, bottom
  // Three bytes of sample data are an odd number, so a padding byte follows. It must not turn up
  // as a fourth sample.
  write("sounds/s.wav", makeWav({8000, 1, 8, 3}, &samples) + '\0');
  auto clip = decodeAudioClip(dir(), "sounds/s.wav");
  ASSERT_EQ(clip->samples.size(), 3u);
  EXPECT_EQ(clip->samples[0], 0);
  // Centring on 128 and scaling by 256 would give (255 - 128) * 256 = 32512 at the top and (0 -
  // 128) * 256 = -32768 at the bottom.
  EXPECT_GT(clip->samples[1], 32000);
  EXPECT_EQ(clip->samples[2], -32768);
}

TEST_F(ClipFiles, OggLengthComesFromTheDecodedStream) {
  fs::path data = fs::path(GLOAM_TESTS_DIR) / "host/audio/data";
  auto clip = decodeAudioClip(data.string(), "tone_quarter.ogg");
  EXPECT_NEAR(clip->length, 0.25, 1e-3);
  EXPECT_EQ(clip->sampleRate, 8000);
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->name, "tone_quarter");
}

TEST_F(ClipFiles, BadFilesAreRefusedWithTheirName) {
  write("sounds/notes.wav", "these are not samples at all");
  write("sounds/fake.ogg", "OggS but nothing after it");
  std::string wide = makeWav({8000, 1, 24, 10});
  write("sounds/wide.wav", wide);
  std::string cut = makeWav({8000, 1, 16, 100});
  write("sounds/cut.wav", cut.substr(0, cut.size() - 50));
  write("sounds/empty.wav", "");
  // The same quarter-second stream chained end to end until it runs past the clip limit.
  const fs::path data = fs::path(GLOAM_TESTS_DIR) / "host/audio/data";
  std::ifstream tone(data / "tone_quarter.ogg", std::ios::binary);
  const std::string link{std::istreambuf_iterator<char>(tone), std::istreambuf_iterator<char>()};
  std::string chained;
  for (int i = 0; i < 4 * 601; ++i) chained += link;
  write("sounds/long.ogg", chained);
  // A few hundred bytes of a real file with its headers mutated, as the fuzzer found them.
  fs::copy_file(fs::path(GLOAM_TESTS_DIR) / "fuzz/reproducers/ogg/mutated-header.ogg", dir_ / "sounds/mutated.ogg");
  struct Case {
    const char* file;
    const char* reason;
  };
  const Case cases[] = {
      {"sounds/missing.wav", "not found"},
      {"sounds/notes.wav", "not an audio file"},
      {"sounds/fake.ogg", "Ogg Vorbis"},
      {"sounds/wide.wav", "8- or 16-bit"},
      {"sounds/cut.wav", "past the end"},
      {"sounds/empty.wav", "not an audio file"},
      {"sounds/long.ogg", "longer than the limit of 600 s"},
      {"sounds/mutated.ogg", "Ogg Vorbis"},
  };
  for (const auto& c : cases)
    for (bool withSamples : {true, false}) {
      SCOPED_TRACE(std::string(c.file) + (withSamples ? " decoded" : " measured"));
      try {
        decodeAudioClip(dir(), c.file, withSamples);
        ADD_FAILURE() << "no error";
      } catch (const ContentError& e) {
        EXPECT_EQ(e.file, c.file);
        EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
      }
    }
}

// A clip measured without its samples (for a device that plays nothing) has exactly the layout
// and length decoding gives, or the same error: plain files, the shipped ones, and streams the
// quick reading must hand to the decoder (cut short, chained, trailing bytes, damaged).
TEST_F(ClipFiles, MeasuredClipsMatchDecodedOnes) {
  const fs::path tests = GLOAM_TESTS_DIR;
  std::ifstream tone(tests / "host/audio/data/tone_quarter.ogg", std::ios::binary);
  const std::string link{std::istreambuf_iterator<char>(tone), std::istreambuf_iterator<char>()};
  write("sounds/tone.ogg", link);
  write("sounds/chained.ogg", link + link + link);
  write("sounds/cut.ogg", link.substr(0, link.size() - 40));
  write("sounds/tail.ogg", link + "trailing bytes");
  write("sounds/stereo.wav", makeWav({22050, 2, 16, 2205}));
  write("sounds/mono8.wav", makeWav({8000, 1, 8, 999, true}));
  // The data chunk well past the first few kilobytes, behind a large chunk of other matter.
  std::string junk = "junk";
  put32(junk, 6000);
  junk.append(6000, 'j');
  std::string late = makeWav({8000, 1, 16, 4000});
  write("sounds/late.wav", late.insert(36, junk));
  std::string cut = makeWav({8000, 2, 16, 8000});
  write("sounds/cut.wav", cut.substr(0, cut.size() - 2));
  fs::copy_file(tests / "fuzz/reproducers/ogg/damaged-second-link.ogg", dir_ / "sounds/damaged.ogg");
  std::vector<std::string> files = {"sounds/tone.ogg",    "sounds/chained.ogg", "sounds/cut.ogg",  "sounds/tail.ogg",
                                    "sounds/damaged.ogg", "sounds/stereo.wav",  "sounds/mono8.wav"};
  for (const auto& e : fs::directory_iterator(fs::path(GLOAM_CONTENT_DIR) / "sounds")) {
    const std::string name = e.path().filename().string();
    fs::copy_file(e.path(), dir_ / "sounds" / ("shipped-" + name));
    files.push_back("sounds/shipped-" + name);
  }
  const auto outcome = [&](const std::string& file, bool withSamples) {
    try {
      auto c = decodeAudioClip(dir(), file, withSamples);
      EXPECT_EQ(c->samples.empty(), !withSamples);
      return std::to_string(c->channels) + "ch " + std::to_string(c->sampleRate) + " Hz " +
             std::to_string(c->length * c->sampleRate) + " frames";
    } catch (const ContentError& e) {
      return std::string("error: ") + e.what();
    }
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f);
    EXPECT_EQ(outcome(f, false), outcome(f, true));
  }
}

}  // namespace
}  // namespace gloam
