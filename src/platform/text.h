// Text: fonts found at fixed Debian paths (DejaVu Sans for Latin and Cyrillic, Noto Sans
// CJK SC for Chinese, Noto Sans or Lohit Devanagari for Hindi), per-glyph fallback across
// them, HarfBuzz shaping, a glyph atlas, and line layout with word wrap. This part is CPU
// only: the renderer uploads the atlas bitmap when it changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/gui/gui.h"
#include "host/math/math.h"

namespace gloam {

struct PlacedGlyph {
  float x = 0, y = 0, width = 0, height = 0;  // pixels from the layout's top-left
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;       // atlas coordinates
  bool box = false;                           // no font has it: drawn as a hollow box
};

struct TextLine {
  std::size_t first = 0, count = 0;  // glyph range
  float width = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  float width = 0, height = 0, lineHeight = 0;
  // Where line `i` starts inside a rect of w × h for an anchor (the nine alignments): x of
  // the line, y of the whole block (glyph y already holds the line's own offset).
  Vec2 lineOrigin(std::size_t i, float w, float h, TextAnchor anchor) const;
};

// Glyphs at least this large are the scene's (wall writing, at 64 px), read through the
// atlas's mip levels up to kSceneGlyphMaxLod: they keep kSceneGlyphGap clear pixels on every
// side, so no level up to that one averages a neighbour into them. Smaller glyphs are the
// interface's, read at full size only, one pixel apart.
inline constexpr int kSceneGlyphPixels = 48;
inline constexpr int kSceneGlyphMaxLod = 3;
inline constexpr int kSceneGlyphGap = 1 << kSceneGlyphMaxLod;

// An alpha-only bitmap that glyphs are packed into, shelf by shelf.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int size = 2048);
  int size() const { return size_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Reserves w × h with `gap` clear pixels to its right and below; a gap wider than one also
  // keeps that much from what lies to its left and above. False when full.
  bool place(int w, int h, int& x, int& y, int gap = 1);
  void clear();
  float fill() const { return static_cast<float>(shelfY_ + shelfH_) / static_cast<float>(size_); }
  bool dirty = true;
  int generation = 0;  // bumped by clear(): cached layouts from before are stale
  std::vector<std::uint8_t>& mutablePixels() { return pixels_; }

 private:
  int size_;
  std::vector<std::uint8_t> pixels_;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

class TextEngine {
 public:
  TextEngine();
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // Lays out `text` at `pixelSize`; wraps at `wrapWidth` when it is positive. '\n' breaks
  // a line. The layout stays valid until the next beginFrame() that resets the atlas.
  const TextLayout& layout(std::string_view text, int pixelSize, FontStyle style = FontStyle::Normal,
                           float wrapWidth = 0);
  // The largest size up to `pixelSize` (and down to 40 % of it) at which the text fits a box
  // of w × h, wrapped at w when `wrap` is set: captions that run long in some languages shrink
  // rather than spill over their buttons.
  int fitSize(std::string_view text, int pixelSize, FontStyle style, float w, float h, bool wrap);
  // Call once per frame: starts over when the atlas is nearly full.
  void beginFrame();

  GlyphAtlas& atlas() { return atlas_; }
  // How many fonts were found (0 means every glyph shows as a box).
  int fontCount() const;
  // Whether some installed font has a glyph for the code point.
  bool hasGlyph(char32_t codepoint) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  GlyphAtlas atlas_;
  std::unordered_map<std::string, TextLayout> cache_;
};

// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace gloam
