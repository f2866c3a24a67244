// Text layout without a GL context: wrapping at spaces and between Chinese characters,
// explicit line breaks, the nine alignments, shaping of Hindi (fewer glyphs than code
// points), and boxes for code points no installed font has.
#include <gtest/gtest.h>

#include "platform/text.h"

namespace gloam {
namespace {

// Lays out text with one shared engine and checks line counts, sizes, glyphs and origins, without
// drawing. The fixture's tests are skipped when the engine has no fonts, while the atlas test at
// the end is a plain test that needs none. Wrapping widths are mostly fractions of a first,
// unwrapped layout, so the checks do not depend on the metrics of one particular font.
class TextLayoutTest : public ::testing::Test {
 protected:
  // Created on first use and kept for the whole run, so all tests of the fixture share it and its
  // state.
  static TextEngine& engine() {
    static TextEngine e;
    return e;
  }
  void SetUp() override {
    if (engine().fontCount() == 0) GTEST_SKIP() << "no fonts installed (scripts/install-deps)";
  }
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
  // This is a reference that is still read after the next layout() call, so the engine must keep
  // earlier results valid.
  const TextLayout& one = engine().layout("Kapıyı aç ve anahtarı bul", 20);
  ASSERT_EQ(one.lines.size(), 1u);
  const TextLayout& wrapped = engine().layout("Kapıyı aç ve anahtarı bul", 20, FontStyle::Normal, one.width * 0.6f);
  ASSERT_GE(wrapped.lines.size(), 2u);
  // The half unit allows for rounding in the measured widths.
  for (const TextLine& l : wrapped.lines) EXPECT_LE(l.width, one.width * 0.6f + 0.5f);
  EXPECT_FLOAT_EQ(wrapped.height, wrapped.lineHeight * static_cast<float>(wrapped.lines.size()));
}

TEST_F(TextLayoutTest, ChineseWrapsBetweenCharactersWithoutSpaces) {
  const TextLayout& one = engine().layout("打开门找到钥匙灯灭了", 20);
  ASSERT_EQ(one.lines.size(), 1u);
  EXPECT_GE(engine().layout("打开门找到钥匙灯灭了", 20, FontStyle::Normal, one.width / 2).lines.size(), 2u);
}

// A width of two characters: a plain break would start the second line with "。"; the
// character before it goes down with it instead. An opening bracket stays with what follows.
TEST_F(TextLayoutTest, ChinesePunctuationKeepsToItsCharacter) {
  const float two = engine().layout("钥匙", 20).width + 0.5f;
  struct Case {
    const char* text;
    const char* secondLineStart;
  } cases[] = {{"钥匙。灯灭了", "匙"}, {"钥匙（灯）灭", "（"}, {"Bonjour !", "Bonjour"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const bool latin = c.text[0] == 'B';
    const float width = latin ? engine().layout("Bonj", 20).width : two;
    const TextLayout& wrapped = engine().layout(c.text, 20, FontStyle::Normal, width);
    const std::size_t line = latin ? 0 : 1;
    ASSERT_GT(wrapped.lines.size(), line);
    const PlacedGlyph& first = wrapped.glyphs[wrapped.lines[line].first];
    const PlacedGlyph& expected = engine().layout(c.secondLineStart, 20).glyphs.front();
    EXPECT_FLOAT_EQ(first.u0, expected.u0);
    EXPECT_FLOAT_EQ(first.v0, expected.v0);
    if (latin) {
      EXPECT_EQ(wrapped.lines.size(), 1u) << "the ! stays on the word's line";
    }
  }
}

// Hindi wraps between words only: each line holds whole words (shaped as on one line), and the
// danda keeps to the word before it even where a plain break would put it first on a line.
TEST_F(TextLayoutTest, HindiBreaksBetweenWordsAndKeepsTheDanda) {
  const char* text = "सब कुछ ढूँढो और निकलो ।";
  const TextLayout& one = engine().layout(text, 24);
  const float width = engine().layout("सब कुछ ढूँढो और निकलो", 24).width + 1;
  const TextLayout& wrapped = engine().layout(text, 24, FontStyle::Normal, width);
  ASSERT_GE(wrapped.lines.size(), 2u);
  EXPECT_EQ(wrapped.glyphs.size(), one.glyphs.size());
  const PlacedGlyph& danda = engine().layout("।", 24).glyphs.front();
  for (std::size_t i = 1; i < wrapped.lines.size(); ++i) {
    const PlacedGlyph& first = wrapped.glyphs[wrapped.lines[i].first];
    EXPECT_FALSE(first.u0 == danda.u0 && first.v0 == danda.v0) << "line " << i << " starts with the danda";
  }
}

TEST_F(TextLayoutTest, NewlineBreaksAndAWordLongerThanTheWidthStaysWhole) {
  // The empty line between the two newlines counts: "one", "two", "", "four".
  EXPECT_EQ(engine().layout("one\ntwo\n\nfour", 16).lines.size(), 4u);
  const TextLayout& longWord = engine().layout("Donaudampfschifffahrt", 16, FontStyle::Normal, 10);
  // A word with no break point runs over the width instead of being split.
  EXPECT_EQ(longWord.lines.size(), 1u);
}

TEST_F(TextLayoutTest, AnchorsPlaceTheBlockInTheNinePositions) {
  const TextLayout& l = engine().layout("Gece", 24);
  struct Case {
    TextAnchor anchor;
    float x, y;  // fractions of the free space
  } cases[] = {
      {TextAnchor::UpperLeft, 0, 0},     {TextAnchor::UpperCenter, 0.5f, 0},     {TextAnchor::UpperRight, 1, 0},
      {TextAnchor::MiddleLeft, 0, 0.5f}, {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
      {TextAnchor::LowerLeft, 0, 1},     {TextAnchor::LowerCenter, 0.5f, 1},     {TextAnchor::LowerRight, 1, 1}};
  for (const Case& c : cases) {
    // With a block 60 wide and 30 high in 400 by 200, MiddleRight gives x = (400 - 60) * 1 = 340
    // and y = (200 - 30) * 0.5 = 85.
    Vec2 o = l.lineOrigin(0, 400, 200, c.anchor);
    EXPECT_NEAR(o.x, (400 - l.lines[0].width) * c.x, 1.0f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(o.y, (200 - l.height) * c.y, 1.0f) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextLayoutTest, HindiIsShapedIntoConjuncts) {
  // क्ष is three code points that shape into one conjunct glyph.
  const char* text = "क्षत्रिय";
  ASSERT_TRUE(engine().hasGlyph(U'क')) << "no Devanagari font";
  const TextLayout& l = engine().layout(text, 24);
  // Code points are counted, not bytes, since each Devanagari letter takes three bytes in UTF-8.
  EXPECT_LT(l.glyphs.size(), decodeUtf8(text).size());
  for (const PlacedGlyph& g : l.glyphs) EXPECT_FALSE(g.box);
}

TEST_F(TextLayoutTest, MissingGlyphsBecomeBoxesAndMalformedUtf8DoesNotCrash) {
  const TextLayout& l = engine().layout("a\xF0\x9F\x9C\x80z", 20);  // an alchemical symbol
  int boxes = 0;
  for (const PlacedGlyph& g : l.glyphs) boxes += g.box ? 1 : 0;
  EXPECT_EQ(boxes, 1);
  // 0xC3 opens a two-byte sequence that never ends, so it becomes one replacement character.
  EXPECT_EQ(decodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
  // 0xE2 needs a continuation byte but meets "(", which must survive as itself; the stray 0xA1 is
  // then replaced on its own.
  EXPECT_EQ(decodeUtf8("\xE2\x28\xA1"), (std::u32string{0xFFFD, U'(', 0xFFFD}));
  engine().layout("\xFF\xFE broken \xC0", 20);
}

TEST(GlyphAtlasTest, FillsShelvesAndRefusesWhenFull) {
  GlyphAtlas atlas(64);
  int x = 0, y = 0, placed = 0;
  while (atlas.place(15, 15, x, y)) {
    EXPECT_LE(x + 15, 64);
    EXPECT_LE(y + 15, 64);
    ++placed;
  }
  // Four tiles of 15 fit across 64 and a fifth would need 75, so a full atlas holds four rows of
  // four.
  EXPECT_EQ(placed, 16);
  int generation = atlas.generation;
  atlas.clear();
  // The number must rise on clear(), so that glyph positions from before it can be told from new
  // ones.
  EXPECT_GT(atlas.generation, generation);
  EXPECT_TRUE(atlas.place(15, 15, x, y));
  // Wider than the atlas itself, so it is refused even though there is room left.
  EXPECT_FALSE(atlas.place(80, 4, x, y));
}

TEST(GlyphAtlasTest, SceneGlyphsKeepTheirGapOnEverySideSoTheirMipLevelsStayApart) {
  GlyphAtlas atlas(256);
  struct Box {
    int x, y, w, h, gap;
  };
  std::vector<Box> boxes;
  // Interface glyphs and scene glyphs mixed, across several shelves.
  for (int i = 0; i < 24; ++i) {
    const bool scene = i % 3 != 0;
    Box b{0, 0, scene ? 30 : 9, scene ? 40 : 12, scene ? kSceneGlyphGap : 1};
    ASSERT_TRUE(atlas.place(b.w, b.h, b.x, b.y, b.gap)) << i;
    EXPECT_GE(b.x, 0);
    EXPECT_GE(b.y, 0);
    EXPECT_LE(b.x + b.w, 256);
    EXPECT_LE(b.y + b.h, 256);
    boxes.push_back(b);
  }
  // Two boxes are at least the larger of their gaps apart, across or down.
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box &a = boxes[i], &b = boxes[j];
      const int need = std::max(a.gap, b.gap);
      const int apartX = std::max(b.x - (a.x + a.w), a.x - (b.x + b.w));
      const int apartY = std::max(b.y - (a.y + a.h), a.y - (b.y + b.h));
      EXPECT_TRUE(apartX >= need || apartY >= need) << i << " and " << j;
    }
}

}  // namespace
}  // namespace gloam

namespace gloam {
namespace {

// A caption that fits keeps its size; a long one shrinks until it fits its box, width and
// wrapped height alike, but not below 40 %.
TEST_F(TextLayoutTest, FitSizeShrinksLongCaptionsIntoTheirBox) {
  struct Case {
    const char* text;
    float w, h;
    bool wrap;
  } cases[] = {{"Resume", 260, 56, false},
               {"Blickempfindlichkeit", 300, 50, false},
               {"वापस मुख्य मेनू पर जाएँ", 200, 56, true},
               {"返回主菜单", 100, 40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const int size = engine().fitSize(c.text, 40, FontStyle::Normal, c.w, c.h, c.wrap);
    const TextLayout& l = engine().layout(c.text, size, FontStyle::Normal, c.wrap ? c.w : 0);
    EXPECT_LE(l.width, c.w + 0.5f);
    EXPECT_LE(l.height, c.h + 0.5f);
    if (size < 40) {
      const TextLayout& bigger = engine().layout(c.text, size + 1, FontStyle::Normal, c.wrap ? c.w : 0);
      EXPECT_TRUE(bigger.width > c.w || bigger.height > c.h) << "shrunk further than needed: " << size;
    }
  }
  EXPECT_EQ(engine().fitSize("Resume", 40, FontStyle::Normal, 260, 56, false), 40);
  EXPECT_EQ(engine().fitSize("a very long caption indeed", 40, FontStyle::Normal, 10, 10, false), 16);
}

}  // namespace
}  // namespace gloam
