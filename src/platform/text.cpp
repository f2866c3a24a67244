// Fonts, fallback runs, HarfBuzz shaping and wrapped line layout.
#include "platform/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fstream>

namespace gloam {

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/";
constexpr const char* kNotoDeva = "/usr/share/fonts/truetype/noto/";
constexpr const char* kLohit = "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf";

bool fileExists(const std::string& path) { return std::ifstream(path).good(); }

bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

struct ShapedGlyph {
  int font = -1;  // -1: no font has it
  unsigned glyph = 0;
  float advance = 0, offsetX = 0, offsetY = 0;
};

struct Piece {
  std::vector<ShapedGlyph> glyphs;
  float width = 0;          // including trailing spaces
  float trailingSpace = 0;  // width of the trailing spaces (ignored when a line ends here)
  bool newlineAfter = false;
};

struct GlyphSlot {
  int x = 0, y = 0, w = 0, h = 0, left = 0, top = 0;
  bool placed = false;
};

}  // namespace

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
  int a = static_cast<int>(anchor);
  float hx = static_cast<float>(a % 3) * 0.5f, vy = static_cast<float>(a / 3) * 0.5f;
  float lineW = i < lines.size() ? lines[i].width : 0;
  return {std::floor((w - lineW) * hx), std::floor((h - height) * vy)};
}

GlyphAtlas::GlyphAtlas(int size) : size_(size), pixels_(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0) {}

bool GlyphAtlas::place(int w, int h, int& x, int& y) {
  if (w + 1 > size_ || h + 1 > size_) return false;
  if (shelfX_ + w + 1 > size_) {
    shelfY_ += shelfH_;
    shelfX_ = shelfH_ = 0;
  }
  if (shelfY_ + h + 1 > size_) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + 1;
  if (h + 1 > shelfH_) shelfH_ = h + 1;
  return true;
}

void GlyphAtlas::clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  shelfX_ = shelfY_ = shelfH_ = 0;
  dirty = true;
  ++generation;
}

struct TextEngine::Impl {
  struct Font {
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;
    int size = 0;
  };
  FT_Library library = nullptr;
  std::vector<Font> fonts;
  // Fallback order per style: indices into fonts.
  std::vector<int> chains[4];
  std::unordered_map<std::uint64_t, GlyphSlot> slots;

  Impl() {
    if (FT_Init_FreeType(&library) != 0) {
      std::fprintf(stderr, "text: FreeType did not start; text shows as boxes\n");
      library = nullptr;
      return;
    }
    int latin = open(std::string(kDejaVu) + "DejaVuSans.ttf");
    int latinBold = open(std::string(kDejaVu) + "DejaVuSans-Bold.ttf");
    int latinItalic = open(std::string(kDejaVu) + "DejaVuSans-Oblique.ttf");
    int latinBoldItalic = open(std::string(kDejaVu) + "DejaVuSans-BoldOblique.ttf");
    int cjk = openCjk(std::string(kNotoCjk) + "NotoSansCJK-Regular.ttc");
    int cjkBold = openCjk(std::string(kNotoCjk) + "NotoSansCJK-Bold.ttc");
    int deva = open(std::string(kNotoDeva) + "NotoSansDevanagari-Regular.ttf");
    if (deva < 0) deva = open(kLohit);
    int devaBold = open(std::string(kNotoDeva) + "NotoSansDevanagari-Bold.ttf");
    auto chain = [&](std::initializer_list<int> order) {
      std::vector<int> c;
      for (int f : order)
        if (f >= 0 && std::find(c.begin(), c.end(), f) == c.end()) c.push_back(f);
      return c;
    };
    chains[0] = chain({latin, cjk, deva});
    chains[1] = chain({latinBold, cjkBold, devaBold, latin, cjk, deva});
    chains[2] = chain({latinItalic, latin, cjk, deva});
    chains[3] = chain({latinBoldItalic, latinBold, cjkBold, devaBold, latin, cjk, deva});
  }

  ~Impl() {
    for (auto& f : fonts) {
      hb_font_destroy(f.hb);
      FT_Done_Face(f.face);
    }
    if (library) FT_Done_FreeType(library);
  }

  int open(const std::string& path, long index = 0) {
    if (!library || !fileExists(path)) return -1;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) != 0) return -1;
    Font f;
    f.face = face;
    FT_Set_Pixel_Sizes(face, 0, 16);
    f.size = 16;
    f.hb = hb_ft_font_create_referenced(face);
    fonts.push_back(f);
    return static_cast<int>(fonts.size()) - 1;
  }

  // The collection holds Japanese, Korean and Chinese faces: take simplified Chinese.
  int openCjk(const std::string& path) {
    if (!library || !fileExists(path)) return -1;
    FT_Face probe = nullptr;
    if (FT_New_Face(library, path.c_str(), -1, &probe) != 0) return -1;
    long count = probe->num_faces;
    FT_Done_Face(probe);
    for (long i = 0; i < count; ++i) {
      FT_Face face = nullptr;
      if (FT_New_Face(library, path.c_str(), i, &face) != 0) continue;
      bool sc = face->family_name && std::strstr(face->family_name, "CJK SC") != nullptr;
      FT_Done_Face(face);
      if (sc) return open(path, i);
    }
    return open(path, 0);
  }

  void setSize(int font, int size) {
    Font& f = fonts[static_cast<std::size_t>(font)];
    if (f.size == size) return;
    FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(size));
    hb_ft_font_changed(f.hb);
    f.size = size;
  }

  bool has(int font, char32_t c) const { return FT_Get_Char_Index(fonts[static_cast<std::size_t>(font)].face, c) != 0; }

  int pick(const std::vector<int>& chain, char32_t c, int current) const {
    hb_unicode_funcs_t* u = hb_unicode_funcs_get_default();
    if (current >= 0) {
      auto cat = hb_unicode_general_category(u, c);
      bool mark = cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
                  cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
      if (mark || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F)) return current;
      auto script = hb_unicode_script(u, c);
      if ((script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED) && has(current, c)) return current;
    }
    for (int f : chain)
      if (has(f, c)) return f;
    return -1;
  }

  // Shapes cps[begin, end) as runs of one font each.
  void shape(const std::u32string& cps, std::size_t begin, std::size_t end, int size, const std::vector<int>& chain,
             std::vector<ShapedGlyph>& out) {
    std::size_t i = begin;
    while (i < end) {
      int font = pick(chain, cps[i], -1);
      std::size_t j = i + 1;
      while (j < end && pick(chain, cps[j], font) == font) ++j;
      if (font < 0) {
        for (std::size_t k = i; k < j; ++k) out.push_back({-1, 0, std::round(size * 0.6f), 0, 0});
      } else {
        shapeRun(cps, i, j, size, font, out);
      }
      i = j;
    }
  }

  void shapeRun(const std::u32string& cps, std::size_t begin, std::size_t end, int size, int font,
                std::vector<ShapedGlyph>& out) {
    setSize(font, size);
    hb_buffer_t* buf = hb_buffer_create();
    hb_buffer_add_utf32(buf, reinterpret_cast<const std::uint32_t*>(cps.data()), static_cast<int>(cps.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_guess_segment_properties(buf);
    hb_shape(fonts[static_cast<std::size_t>(font)].hb, buf, nullptr, 0);
    unsigned n = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
    for (unsigned k = 0; k < n; ++k) {
      ShapedGlyph g{font, info[k].codepoint, pos[k].x_advance / 64.0f, pos[k].x_offset / 64.0f, pos[k].y_offset / 64.0f};
      if (g.glyph == 0) g = {-1, 0, std::round(size * 0.6f), 0, 0};
      out.push_back(g);
    }
    hb_buffer_destroy(buf);
  }

  const GlyphSlot& slot(int font, unsigned glyph, int size, GlyphAtlas& atlas) {
    std::uint64_t key = (static_cast<std::uint64_t>(font) << 48) | (static_cast<std::uint64_t>(size) << 32) | glyph;
    GlyphSlot& s = slots[key];
    if (s.placed || s.w < 0) return s;
    setSize(font, size);
    FT_Face face = fonts[static_cast<std::size_t>(font)].face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) != 0) {
      s.w = -1;
      return s;
    }
    const FT_Bitmap& bm = face->glyph->bitmap;
    s.w = static_cast<int>(bm.width);
    s.h = static_cast<int>(bm.rows);
    s.left = face->glyph->bitmap_left;
    s.top = face->glyph->bitmap_top;
    if (s.w == 0 || s.h == 0) {
      s.placed = true;
      return s;
    }
    if (!atlas.place(s.w, s.h, s.x, s.y)) {
      s.w = -1;  // full until the next reset: drawn as a box
      return s;
    }
    auto& px = atlas.mutablePixels();
    for (int row = 0; row < s.h; ++row)
      std::memcpy(&px[static_cast<std::size_t>((s.y + row) * atlas.size() + s.x)], bm.buffer + row * bm.pitch,
                  static_cast<std::size_t>(s.w));
    atlas.dirty = true;
    s.placed = true;
    return s;
  }
};

TextEngine::TextEngine() : impl_(std::make_unique<Impl>()) {}
TextEngine::~TextEngine() = default;

int TextEngine::fontCount() const { return static_cast<int>(impl_->fonts.size()); }

bool TextEngine::hasGlyph(char32_t c) const {
  for (std::size_t f = 0; f < impl_->fonts.size(); ++f)
    if (impl_->has(static_cast<int>(f), c)) return true;
  return false;
}

void TextEngine::beginFrame() {
  if (atlas_.fill() > 0.9f || cache_.size() > 8192) {
    atlas_.clear();
    impl_->slots.clear();
    cache_.clear();
  }
}

namespace {

// Splits into wrap pieces: a piece ends after spaces, at a newline, or around a CJK character.
std::vector<std::pair<std::size_t, std::size_t>> splitPieces(const std::u32string& cps, std::vector<bool>& newlineAfter) {
  std::vector<std::pair<std::size_t, std::size_t>> pieces;
  std::size_t start = 0;
  auto close = [&](std::size_t end, bool newline) {
    pieces.emplace_back(start, end);
    newlineAfter.push_back(newline);
    start = end + (newline ? 1 : 0);
  };
  for (std::size_t i = 0; i < cps.size(); ++i) {
    char32_t c = cps[i];
    if (c == U'\n') {
      close(i, true);
      continue;
    }
    bool next = i + 1 < cps.size();
    if (isSpace(c) && (!next || !isSpace(cps[i + 1]))) close(i + 1, false);
    else if (isCjk(c) || (next && isCjk(cps[i + 1]) && !isSpace(c))) close(i + 1, false);
  }
  if (start < cps.size() || pieces.empty() || newlineAfter.back()) close(cps.size(), false);
  return pieces;
}

}  // namespace

const TextLayout& TextEngine::layout(std::string_view text, int pixelSize, FontStyle style, float wrapWidth) {
  if (pixelSize < 1) pixelSize = 1;
  if (pixelSize > 512) pixelSize = 512;
  std::string key(text);
  key += '\x1f';
  key += std::to_string(pixelSize) + ':' + std::to_string(static_cast<int>(style)) + ':' +
         std::to_string(static_cast<int>(wrapWidth));
  auto found = cache_.find(key);
  if (found != cache_.end()) return found->second;

  Impl& im = *impl_;
  TextLayout& out = cache_[key];
  const auto& chain = im.chains[static_cast<int>(style) & 3];
  float ascender = pixelSize * 0.93f, lineHeight = std::ceil(pixelSize * 1.17f);
  if (!chain.empty()) {
    im.setSize(chain[0], pixelSize);
    const auto& m = im.fonts[static_cast<std::size_t>(chain[0])].face->size->metrics;
    ascender = static_cast<float>(m.ascender) / 64.0f;
    lineHeight = std::ceil(static_cast<float>(m.height) / 64.0f);
  }
  out.lineHeight = lineHeight;

  std::u32string cps = decodeUtf8(text);
  std::vector<bool> newlineAfter;
  auto ranges = splitPieces(cps, newlineAfter);
  std::vector<Piece> pieces(ranges.size());
  for (std::size_t p = 0; p < ranges.size(); ++p) {
    auto [b, e] = ranges[p];
    std::size_t contentEnd = e;
    while (contentEnd > b && isSpace(cps[contentEnd - 1])) --contentEnd;
    im.shape(cps, b, contentEnd, pixelSize, chain, pieces[p].glyphs);
    for (auto& g : pieces[p].glyphs) pieces[p].width += g.advance;
    std::size_t spaceGlyphs = pieces[p].glyphs.size();
    im.shape(cps, contentEnd, e, pixelSize, chain, pieces[p].glyphs);
    for (std::size_t g = spaceGlyphs; g < pieces[p].glyphs.size(); ++g) pieces[p].trailingSpace += pieces[p].glyphs[g].advance;
    pieces[p].width += pieces[p].trailingSpace;
    pieces[p].newlineAfter = newlineAfter[p];
  }

  float penX = 0;
  out.lines.push_back({});
  auto endLine = [&](float trailing) {
    TextLine& line = out.lines.back();
    line.width = std::max(0.0f, penX - trailing);
    out.width = std::max(out.width, line.width);
    out.lines.push_back({out.glyphs.size(), 0, 0});
    penX = 0;
  };
  float lastTrailing = 0;
  for (auto& piece : pieces) {
    float visible = piece.width - piece.trailingSpace;
    if (wrapWidth > 0 && penX > 0 && penX + visible > wrapWidth) endLine(lastTrailing);
    float baseline = ascender + static_cast<float>(out.lines.size() - 1) * lineHeight;
    for (auto& g : piece.glyphs) {
      PlacedGlyph pg;
      if (g.font < 0) {
        pg = {penX + g.advance * 0.1f, baseline - pixelSize * 0.7f, g.advance * 0.8f, pixelSize * 0.7f, 0, 0, 0, 0, true};
      } else {
        const GlyphSlot& s = im.slot(g.font, g.glyph, pixelSize, atlas_);
        if (s.w < 0) {
          pg = {penX, baseline - pixelSize * 0.7f, g.advance * 0.8f, pixelSize * 0.7f, 0, 0, 0, 0, true};
        } else if (s.w > 0) {
          float inv = 1.0f / static_cast<float>(atlas_.size());
          pg = {std::round(penX + g.offsetX) + static_cast<float>(s.left), std::round(baseline - g.offsetY) - static_cast<float>(s.top),
                static_cast<float>(s.w), static_cast<float>(s.h), s.x * inv, s.y * inv, (s.x + s.w) * inv, (s.y + s.h) * inv, false};
        } else {
          penX += g.advance;
          continue;  // blank glyph (space)
        }
      }
      out.glyphs.push_back(pg);
      ++out.lines.back().count;
      penX += g.advance;
    }
    lastTrailing = piece.trailingSpace;
    if (piece.newlineAfter) endLine(0);
  }
  TextLine& last = out.lines.back();
  last.width = std::max(0.0f, penX - lastTrailing);
  out.width = std::max(out.width, last.width);
  out.height = static_cast<float>(out.lines.size()) * lineHeight;
  return out;
}

}  // namespace gloam
