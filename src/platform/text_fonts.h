// The fonts behind the text engine: FreeType faces with their HarfBuzz fonts, fallback
// chains per style, run splitting and shaping, and glyph rasterising into the atlas. Private
// to text.cpp and text_layout.cpp.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text.h"

namespace gloam {

namespace text_detail {

// Turns ranges of code points into positioned glyphs and glyph bitmaps in the atlas. Impl opens
// the fonts once and builds a fallback chain for each style. For a stretch of text, shape() cuts
// it into runs of one font with pick(), and shapeRun() gives each run to HarfBuzz. Later slot()
// rasterises a glyph on first use and remembers where it sits. A face carries one current size
// shared by shaping and rasterising, so both call setSize() before they touch it.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/";
constexpr const char* kNotoDeva = "/usr/share/fonts/truetype/noto/";
constexpr const char* kLohit = "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf";

inline bool fileExists(const std::string& path) { return std::ifstream(path).good(); }

// Covers ideographs, kana, Chinese punctuation and full-width forms. Hangul syllables, from
// U+AC00, fall between the ranges, so Korean wraps at its spaces.
inline bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

// U+3000 is the ideographic space. A no-break space is not listed, so it never ends a wrap piece.
inline bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Advance and offsets are in pixels, already converted from HarfBuzz's 1/64 units.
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

// Three states matter: w of -1 means no bitmap could be had and the glyph shows as a box; placed
// with w or h of 0 means a blank glyph; the default means not tried yet.
struct GlyphSlot {
  int x = 0, y = 0, w = 0, h = 0, left = 0, top = 0;
  bool placed = false;
};

}  // namespace text_detail

using namespace text_detail;

struct TextEngine::Impl {
  struct Font {
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;
    int size = 0;
  };
  FT_Library library = nullptr;
  // Chains and slot keys hold indices into this vector, so fonts are appended and never reordered.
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
    // Drops fonts that failed to open (-1) and repeats, keeping the order. If just latin (0) and
    // deva (1) were found, the bold chain {-1, -1, -1, 0, -1, 1} becomes {0, 1}.
    auto chain = [&](std::initializer_list<int> order) {
      std::vector<int> c;
      for (int f : order)
        if (f >= 0 && std::find(c.begin(), c.end(), f) == c.end()) c.push_back(f);
      return c;
    };
    // The position is the FontStyle value. Styled chains end with the regular fonts, so a
    // character without a bold or italic form appears upright rather than as a box.
    chains[0] = chain({latin, cjk, deva});
    chains[1] = chain({latinBold, cjkBold, devaBold, latin, cjk, deva});
    chains[2] = chain({latinItalic, latin, cjk, deva});
    chains[3] = chain({latinBoldItalic, latinBold, cjkBold, devaBold, latin, cjk, deva});
  }

  // The HarfBuzz font holds its own reference to the face, so both are released, and the library
  // goes last because closing it frees whatever faces remain.
  ~Impl() {
    for (auto& f : fonts) {
      hb_font_destroy(f.hb);
      FT_Done_Face(f.face);
    }
    if (library) FT_Done_FreeType(library);
  }

  // Returns the index in fonts, or -1 for a missing or unreadable file, which chain() then leaves
  // out.
  int open(const std::string& path, long index = 0) {
    if (!library || !fileExists(path)) return -1;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) != 0) return -1;
    Font f;
    f.face = face;
    // A size must be set before the HarfBuzz font is made, since that takes its scale from the
    // face.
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
    // Index -1 opens no particular face; it serves to read how many the collection holds.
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

  // HarfBuzz keeps its own copy of the scale, so it must be told after FreeType changes size, or
  // advances would stay at the old size.
  void setSize(int font, int size) {
    Font& f = fonts[static_cast<std::size_t>(font)];
    if (f.size == size) return;
    FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(size));
    hb_ft_font_changed(f.hb);
    f.size = size;
  }

  bool has(int font, char32_t c) const { return FT_Get_Char_Index(fonts[static_cast<std::size_t>(font)].face, c) != 0; }

  // With a current font, marks, joiners and variation selectors stay in it even if it lacks them,
  // so a cluster is not cut in two. Spaces, digits and shared punctuation stay if the font has
  // them. Other characters go to the first font in the chain that has them, or give -1.
  int pick(const std::vector<int>& chain, char32_t c, int current) const {
    hb_unicode_funcs_t* u = hb_unicode_funcs_get_default();
    if (current >= 0) {
      auto cat = hb_unicode_general_category(u, c);
      bool mark = cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
                  cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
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
    // Appends to out without clearing it. A run of characters no font has also grows here, because
    // pick() keeps returning -1 for them.
    std::size_t i = begin;
    while (i < end) {
      int font = pick(chain, cps[i], -1);
      std::size_t j = i + 1;
      while (j < end && pick(chain, cps[j], font) == font) ++j;
      if (font < 0) {
        // Each missing character gets one box, 0.6 of the size wide: at 32 px, 19.2 rounds to 19.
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
    // The whole text is passed with the run marked inside it, so HarfBuzz can see the neighbouring
    // characters as context.
    hb_buffer_add_utf32(buf, reinterpret_cast<const std::uint32_t*>(cps.data()), static_cast<int>(cps.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_guess_segment_properties(buf);
    hb_shape(fonts[static_cast<std::size_t>(font)].hb, buf, nullptr, 0);
    unsigned n = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
    for (unsigned k = 0; k < n; ++k) {
      // After shaping, codepoint holds a glyph index. Positions are in 1/64 pixel: an advance of
      // 832 is 13 px.
      ShapedGlyph g{font, info[k].codepoint, pos[k].x_advance / 64.0f, pos[k].x_offset / 64.0f,
                    pos[k].y_offset / 64.0f};
      if (g.glyph == 0) g = {-1, 0, std::round(size * 0.6f), 0, 0};
      out.push_back(g);
    }
    hb_buffer_destroy(buf);
  }

  const GlyphSlot& slot(int font, unsigned glyph, int size, GlyphAtlas& atlas) {
    // Font from bit 48, size from bit 32, glyph in the low 32 bits. The font must not be negative,
    // which layout() checks first.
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
    if (!atlas.place(s.w, s.h, s.x, s.y, size >= kSceneGlyphPixels ? kSceneGlyphGap : 1)) {
      s.w = -1;  // full until the next reset: drawn as a box
      return s;
    }
    auto& px = atlas.mutablePixels();
    // Rows in the source are pitch bytes apart, which can exceed the width, so they are copied one
    // by one.
    for (int row = 0; row < s.h; ++row)
      std::memcpy(&px[static_cast<std::size_t>((s.y + row) * atlas.size() + s.x)], bm.buffer + row * bm.pitch,
                  static_cast<std::size_t>(s.w));
    atlas.dirty = true;
    s.placed = true;
    return s;
  }
};

}  // namespace gloam
