// Line layout: wrap pieces (after spaces, around Chinese characters, at newlines), shaped
// and placed line by line; cached per text, size, style and wrap width.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/text.h"
#include "platform/text_fonts.h"

namespace gloam {

namespace {

// Closing punctuation never starts a line and opening punctuation never ends one: the Chinese
// rules, which also keep French "!" and "?" (set after a space) and the Devanagari danda with
// the word before them.
bool noLineStart(char32_t c) {
  // Searched for the character that would follow a break; a match makes splitPieces() hold the
  // break back.
  static constexpr std::u32string_view kClosing =
      U"\u3002\uFF0C\u3001\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\uFF09\u300D\u300F\u3011\u3009\u300B\u3015\uFF5D"
      U"\u201D\u2019\u2026\u2025\u30FC\uFF5E\u00BB!),.:;?]}%\u0964\u0965";
  return kClosing.find(c) != std::u32string_view::npos;
}
bool noLineEnd(char32_t c) {
  static constexpr std::u32string_view kOpening =
      U"\uFF08\u300C\u300E\u3010\u3008\u300A\u3014\uFF5B\u201C\u2018\u00AB([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// Splits into wrap pieces: a piece ends after spaces, at a newline, or around a CJK character,
// except where the break would put closing punctuation first on a line or leave opening
// punctuation last.
std::vector<std::pair<std::size_t, std::size_t>> splitPieces(const std::u32string& cps,
                                                             std::vector<bool>& newlineAfter) {
  // Ranges are half-open and leave out the newline itself; newlineAfter has one entry per range.
  std::vector<std::pair<std::size_t, std::size_t>> pieces;
  std::size_t start = 0;
  auto close = [&](std::size_t end, bool newline) {
    pieces.emplace_back(start, end);
    newlineAfter.push_back(newline);
    // Steps over the newline, so it belongs to no piece and is never shaped.
    start = end + (newline ? 1 : 0);
  };
  for (std::size_t i = 0; i < cps.size(); ++i) {
    char32_t c = cps[i];
    if (c == U'\n') {
      close(i, true);
      continue;
    }
    bool next = i + 1 < cps.size();
    // This test comes before the break tests, so it overrides them. In "mot !" the space is
    // followed by "!", so all five characters stay in one piece. In "中。文" the break after 中 is
    // refused and comes after 。 instead.
    if (next && (noLineStart(cps[i + 1]) || (noLineEnd(c) && !isSpace(c)))) continue;
    // In a row of plain spaces the break waits for the last one, so the row stays with the word
    // before it.
    if (isSpace(c) && (!next || !isSpace(cps[i + 1])))
      close(i + 1, false);
    else if (isCjk(c) || (next && isCjk(cps[i + 1]) && !isSpace(c)))
      close(i + 1, false);
  }
  // Adds the remaining text, and also an empty piece for empty text or after a final newline, so
  // the result is never empty.
  if (start < cps.size() || pieces.empty() || newlineAfter.back()) close(cps.size(), false);
  return pieces;
}

}  // namespace

// Returns pixelSize unchanged for empty text or an empty box. Each size tried is a full layout()
// call, so it is cached and its glyphs go into the atlas.
int TextEngine::fitSize(std::string_view text, int pixelSize, FontStyle style, float w, float h, bool wrap) {
  if (text.empty() || w <= 0 || h <= 0) return pixelSize;
  auto fits = [&](int size) {
    const TextLayout& l = layout(text, size, style, wrap ? w : 0);
    // Half a pixel of slack absorbs rounding. With wrapping on, a single piece wider than w still
    // fails the width test.
    return l.width <= w + 0.5f && l.height <= h + 0.5f;
  };
  if (fits(pixelSize)) return pixelSize;
  int lo = std::max(1, pixelSize * 2 / 5), hi = pixelSize;  // the answer is in [lo, hi)
  // The lower limit is returned even when the text does not fit there, so the caller may still see
  // overflow.
  if (!fits(lo)) return lo;
  // Size lo is known to fit and hi known not to. From 40 the search starts with 16 and 40 and
  // tries 28 next.
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

const TextLayout& TextEngine::layout(std::string_view text, int pixelSize, FontStyle style, float wrapWidth) {
  if (pixelSize < 1) pixelSize = 1;
  if (pixelSize > 512) pixelSize = 512;
  std::string key(text);
  // The separator and colons keep the parts of the key apart: "Hi" at 32 px, style 0, unwrapped
  // ends in 32:0:0.
  key += '\x1f';
  key += std::to_string(pixelSize) + ':' + std::to_string(static_cast<int>(style)) + ':' +
         std::to_string(static_cast<int>(wrapWidth));
  auto found = cache_.find(key);
  if (found != cache_.end()) return found->second;

  Impl& im = *impl_;
  // The map keeps its elements in place when it grows, so references handed out earlier survive
  // later layouts.
  TextLayout& out = cache_[key];
  const auto& chain = im.chains[static_cast<int>(style) & 3];
  float ascender = pixelSize * 0.93f, lineHeight = std::ceil(pixelSize * 1.17f);
  if (!chain.empty()) {
    // The face's metrics describe its current size, so the size is set before they are read, in
    // 1/64 pixel.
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
    // Content and trailing spaces are shaped separately so that the width of the spaces is known
    // and can be ignored at a line end.
    std::size_t contentEnd = e;
    while (contentEnd > b && isSpace(cps[contentEnd - 1])) --contentEnd;
    im.shape(cps, b, contentEnd, pixelSize, chain, pieces[p].glyphs);
    for (auto& g : pieces[p].glyphs) pieces[p].width += g.advance;
    std::size_t spaceGlyphs = pieces[p].glyphs.size();
    im.shape(cps, contentEnd, e, pixelSize, chain, pieces[p].glyphs);
    for (std::size_t g = spaceGlyphs; g < pieces[p].glyphs.size(); ++g)
      pieces[p].trailingSpace += pieces[p].glyphs[g].advance;
    pieces[p].width += pieces[p].trailingSpace;
    pieces[p].newlineAfter = newlineAfter[p];
  }

  float penX = 0;
  out.lines.push_back({});
  auto endLine = [&](float trailing) {
    TextLine& line = out.lines.back();
    // The width is written before push_back, which may move the lines and leave this reference
    // dangling.
    line.width = std::max(0.0f, penX - trailing);
    out.width = std::max(out.width, line.width);
    out.lines.push_back({out.glyphs.size(), 0, 0});
    penX = 0;
  };
  float lastTrailing = 0;
  for (auto& piece : pieces) {
    float visible = piece.width - piece.trailingSpace;
    // Trailing spaces may hang past the edge. With a wrap width of 100 and the pen at 60, a piece
    // 45 wide with a 5 px space stays, since 60 + 40 is not over 100. The penX test stops an
    // overlong piece from leaving an empty line before it.
    if (wrapWidth > 0 && penX > 0 && penX + visible > wrapWidth) endLine(lastTrailing);
    // Computed after the possible wrap, so it uses the new line's number.
    float baseline = ascender + static_cast<float>(out.lines.size() - 1) * lineHeight;
    for (auto& g : piece.glyphs) {
      PlacedGlyph pg;
      if (g.font < 0) {
        pg = {
            penX + g.advance * 0.1f, baseline - pixelSize * 0.7f, g.advance * 0.8f, pixelSize * 0.7f, 0, 0, 0, 0, true};
      } else {
        const GlyphSlot& s = im.slot(g.font, g.glyph, pixelSize, atlas_);
        if (s.w < 0) {
          pg = {penX, baseline - pixelSize * 0.7f, g.advance * 0.8f, pixelSize * 0.7f, 0, 0, 0, 0, true};
        } else if (s.w > 0) {
          float inv = 1.0f / static_cast<float>(atlas_.size());
          // Whole-pixel positions keep the bitmap aligned with the screen. Offsets and top count
          // upward from the baseline while y grows downward, hence the subtractions.
          pg = {std::round(penX + g.offsetX) + static_cast<float>(s.left),
                std::round(baseline - g.offsetY) - static_cast<float>(s.top),
                static_cast<float>(s.w),
                static_cast<float>(s.h),
                s.x * inv,
                s.y * inv,
                (s.x + s.w) * inv,
                (s.y + s.h) * inv,
                false};
        } else {
          // Blank glyphs move the pen but are not stored, so a line's count covers drawn glyphs.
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
  // The last line is closed by hand, because endLine() would open another and add to the height.
  // Empty text thus has one line's height.
  TextLine& last = out.lines.back();
  last.width = std::max(0.0f, penX - lastTrailing);
  out.width = std::max(out.width, last.width);
  out.height = static_cast<float>(out.lines.size()) * lineHeight;
  return out;
}

}  // namespace gloam
