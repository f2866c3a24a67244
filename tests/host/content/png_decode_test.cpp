// PNG textures: the signature is checked first, the header's size is bounded before pixels are
// allocated, and every refusal names the file. The small PNGs here are written with stored
// (uncompressed) deflate blocks, so each byte of the fixture is visible in the test.
#include "host/content/png_decode.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/content/assets.h"
#include "host/content/content_error.h"

namespace gloam {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t crc32(const Bytes& b, std::size_t from) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < b.size(); ++i) {
    c ^= b[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

void put32(Bytes& b, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

void chunk(Bytes& png, const char* type, const Bytes& data) {
  put32(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  put32(png, crc32(png, start));
}

// A PNG of `w` × `h` RGB pixels (colour type 2) from `rows` (a filter byte and 3 bytes a pixel
// per row); `claimW`/`claimH` override the header's size.
Bytes makePng(std::uint32_t w, std::uint32_t h, const Bytes& rows, std::uint32_t claimW = 0, std::uint32_t claimH = 0) {
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  put32(ihdr, claimW ? claimW : w);
  put32(ihdr, claimH ? claimH : h);
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  chunk(png, "IHDR", ihdr);
  Bytes z{0x78,
          0x01,
          0x01,
          static_cast<std::uint8_t>(rows.size()),
          static_cast<std::uint8_t>(rows.size() >> 8),
          static_cast<std::uint8_t>(~rows.size()),
          static_cast<std::uint8_t>(~rows.size() >> 8)};
  z.insert(z.end(), rows.begin(), rows.end());
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : rows) a = (a + v) % 65521, b = (b + a) % 65521;
  put32(z, (b << 16) | a);
  chunk(png, "IDAT", z);
  chunk(png, "IEND", {});
  return png;
}

const Bytes kTwoPixels{0, 255, 0, 0, 10, 20, 30};  // one row: filter 0, red, then a dark blue-grey

TEST(PngDecode, RgbBecomesOpaqueRgba) {
  Texture t = decodePng(makePng(2, 1, kTwoPixels), "textures/two.png");
  EXPECT_EQ(t.width, 2);
  EXPECT_EQ(t.height, 1);
  EXPECT_EQ(t.rgba, (std::vector<unsigned char>{255, 0, 0, 255, 10, 20, 30, 255}));
}

TEST(PngDecode, BadFilesAreRefusedWithTheFileAndTheReason) {
  Bytes truncated = makePng(2, 1, kTwoPixels);
  truncated.resize(truncated.size() - 20);  // into the pixel data
  // A JPEG stream (start of image, then a Huffman table) under a texture's name.
  const Bytes jpeg{0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x1F, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  Bytes signatureOnly = makePng(2, 1, kTwoPixels);
  signatureOnly.resize(8);
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"jpeg", jpeg, "not a PNG file"},
      {"empty", {}, "not a PNG file"},
      {"signature only", signatureOnly, "cannot read the PNG header"},
      {"huge header", makePng(2, 1, kTwoPixels, 5000, 4000), "5000 x 4000 is larger than the limit of 16777216"},
      {"wide header", makePng(2, 1, kTwoPixels, 0x7FFFFFFF, 1), "cannot read the PNG header"},
      {"truncated", truncated, "cannot decode the PNG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      decodePng(c.bytes, "textures/bad.png");
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file, "textures/bad.png");
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST(PngDecode, ShippedTexturesLoadThroughTheAssets) {
  Assets assets(GLOAM_CONTENT_DIR);
  for (const char* path : {"textures/key.png", "textures/hand.png", "textures/joystick.png"}) {
    SCOPED_TRACE(path);
    const Texture* t = assets.texture(path);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width * t->height * 4, static_cast<int>(t->rgba.size()));
    EXPECT_EQ(t->path, path);
  }
  EXPECT_THROW(assets.texture("textures/none.png"), ContentError);
}

// Headless runs take a texture's size from its header and leave its pixels alone; a file whose
// header does not hold up is still refused, naming it.
TEST(PngDecode, WithoutPixelsTheSizeComesFromTheHeaderAndBadHeadersAreStillRefused) {
  Assets full(GLOAM_CONTENT_DIR), sized(GLOAM_CONTENT_DIR);
  sized.decodeTexturePixels = false;
  for (const char* path : {"textures/key.png", "textures/hand.png", "textures/joystick.png"}) {
    SCOPED_TRACE(path);
    const Texture* a = full.texture(path);
    const Texture* b = sized.texture(path);
    EXPECT_EQ(b->width, a->width);
    EXPECT_EQ(b->height, a->height);
    EXPECT_TRUE(b->rgba.empty());
  }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gloam-png-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "textures");
  Bytes signatureOnly = makePng(2, 1, kTwoPixels);
  signatureOnly.resize(8);
  const std::pair<const char*, Bytes> bad[] = {
      {"jpeg", {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x1F}},
      {"signature only", signatureOnly},
      {"huge header", makePng(2, 1, kTwoPixels, 5000, 4000)},
      {"wide header", makePng(2, 1, kTwoPixels, 0x7FFFFFFF, 1)},
  };
  Assets assets(dir.string());
  assets.decodeTexturePixels = false;
  for (const auto& [name, bytes] : bad) {
    SCOPED_TRACE(name);
    const std::string file = std::string("textures/") + name + ".png";
    std::ofstream(dir / file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
      assets.texture(file);
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file, file);
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gloam
