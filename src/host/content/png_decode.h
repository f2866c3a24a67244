// PNG decoding for textures: the only image format the content folder holds. The signature is
// checked before anything is decoded, and an image whose header claims more pixels than a
// texture may have is refused before its pixels are allocated.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/content/assets.h"

namespace gloam {

// Width × height of the largest texture (4096 × 4096, 64 MiB as RGBA).
constexpr std::uint64_t kMaxTexturePixels = 4096ull * 4096ull;

// Decodes PNG bytes to 8-bit RGBA. Throws ContentError naming `file` and the reason.
Texture decodePng(const std::vector<std::uint8_t>& bytes, const std::string& file);

}  // namespace gloam
