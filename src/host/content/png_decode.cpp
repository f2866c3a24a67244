// PNG through libpng's simplified reader: it keeps its own error handling inside, so a damaged
// file comes back as a message rather than a jump through our frames.
#include "host/content/png_decode.h"

#include <png.h>

#include <cstring>

#include "host/content/content_error.h"

namespace gloam {

namespace {

constexpr std::size_t kSignatureBytes = 8;

// Owns the libpng image state, so every way out of decodePng(), a throw included, frees it.
// Copying is deleted because two copies would free the same state.
struct ImageReader {
  png_image image{};
  ImageReader() { image.version = PNG_IMAGE_VERSION; }
  ~ImageReader() { png_image_free(&image); }
  ImageReader(const ImageReader&) = delete;
  ImageReader& operator=(const ImageReader&) = delete;
  std::string reason() const { return image.message[0] ? image.message : "unreadable PNG data"; }
};

}  // namespace

Texture decodePng(const std::vector<std::uint8_t>& bytes, const std::string& file) {
  // The length comes first because png_sig_cmp reads all eight bytes.
  if (bytes.size() < kSignatureBytes || png_sig_cmp(bytes.data(), 0, kSignatureBytes) != 0)
    throw ContentError(file, "", "not a PNG file (textures are PNG)");
  ImageReader reader;
  if (!png_image_begin_read_from_memory(&reader.image, bytes.data(), bytes.size()))
    throw ContentError(file, "", "cannot read the PNG header: " + reader.reason());
  // Widened before multiplying: 65536 x 65536 is 2^32, which would wrap to 0 in 32 bits and pass
  // the limit.
  const std::uint64_t pixels = std::uint64_t(reader.image.width) * reader.image.height;
  if (reader.image.width == 0 || reader.image.height == 0) throw ContentError(file, "", "the image has no pixels");
  if (pixels > kMaxTexturePixels)
    throw ContentError(file, "",
                       std::to_string(reader.image.width) + " x " + std::to_string(reader.image.height) +
                           " is larger than the limit of " + std::to_string(kMaxTexturePixels) +
                           " pixels for a texture");
  // Must be set before PNG_IMAGE_SIZE, which works out the buffer from the format: 2 x 3 pixels at
  // four bytes each need 24.
  reader.image.format = PNG_FORMAT_RGBA;
  Texture tex;
  // The casts to int fit, since neither side is zero and the product is at most 2^24.
  tex.width = static_cast<int>(reader.image.width);
  tex.height = static_cast<int>(reader.image.height);
  tex.rgba.resize(PNG_IMAGE_SIZE(reader.image));
  // A row stride of 0 means rows packed without gaps, matching the buffer's size.
  if (!png_image_finish_read(&reader.image, nullptr, tex.rgba.data(), 0, nullptr))
    throw ContentError(file, "", "cannot decode the PNG: " + reader.reason());
  return tex;
}

}  // namespace gloam
