// UTF-8 decoding, the glyph atlas, and the text engine's fonts and cache.
#include "platform/text.h"

#include <algorithm>
#include <cmath>

#include "platform/text_fonts.h"

namespace gloam {

// Decodes UTF-8, packs glyph rectangles into an atlas and manages the text engine's caches.
// decodeUtf8 replaces a bad or cut-off sequence with U+FFFD and moves on by one byte, so the text
// after it survives; C3 A9 becomes E9. GlyphAtlas fills shelves from left to right and top to
// bottom, and TextEngine empties it between frames.
std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((n & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (n & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

Vec2 TextLayout::lineOrigin(std::size_t i, float w, float h, TextAnchor anchor) const {
  // Relies on the enum running row by row, three to a row: value 5 is column 2, row 1, so right
  // and middle.
  int a = static_cast<int>(anchor);
  float hx = static_cast<float>(a % 3) * 0.5f, vy = static_cast<float>(a / 3) * 0.5f;
  float lineW = i < lines.size() ? lines[i].width : 0;
  return {std::floor((w - lineW) * hx), std::floor((h - height) * vy)};
}

GlyphAtlas::GlyphAtlas(int size)
    : size_(size), pixels_(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0) {}

bool GlyphAtlas::place(int w, int h, int& x, int& y, int gap) {
  gap = std::max(gap, 1);
  // Whatever was placed before left one clear pixel; a wider gap adds the rest in front.
  const int lead = gap - 1;
  const int across = lead + w + gap, down = lead + h + gap;
  if (across > size_ || down > size_) return false;
  // A full shelf is closed, and the next starts below its tallest entry.
  if (shelfX_ + across > size_) {
    shelfY_ += shelfH_;
    shelfX_ = shelfH_ = 0;
  }
  if (shelfY_ + down > size_) return false;
  x = shelfX_ + lead;
  y = shelfY_ + lead;
  shelfX_ += across;
  if (down > shelfH_) shelfH_ = down;
  return true;
}

void GlyphAtlas::clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  shelfX_ = shelfY_ = shelfH_ = 0;
  dirty = true;
  ++generation;
}

TextEngine::TextEngine() : impl_(std::make_unique<Impl>()) {}
TextEngine::~TextEngine() = default;

int TextEngine::fontCount() const { return static_cast<int>(impl_->fonts.size()); }

bool TextEngine::hasGlyph(char32_t c) const {
  for (std::size_t f = 0; f < impl_->fonts.size(); ++f)
    if (impl_->has(static_cast<int>(f), c)) return true;
  return false;
}

void TextEngine::beginFrame() {
  // Glyph slots and cached results go together with the atlas, since they would otherwise refer to
  // cleared pixels.
  if (atlas_.fill() > 0.9f || cache_.size() > 8192) {
    atlas_.clear();
    impl_->slots.clear();
    cache_.clear();
  }
}

}  // namespace gloam
