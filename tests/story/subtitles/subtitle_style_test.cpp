// The shared subtitle style and the standard and wide rectangles.
#include "kit/subtitle_style.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/gui/gui.h"

namespace gloam {
namespace {

// Checks the subtitle rectangles, the shared label style and the draw call against values worked
// out by hand. Rectangles are compared field by field with gtest's float tolerance, because the
// layout mixes truncating integer divisions with float ones and an exact match would fail on
// rounding. The style and draw tests begin a 1920x1080 frame first, as the font size follows the
// screen height.
void expectRect(Rect actual, Rect expected, const char* what) {
  EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
  EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
  EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
  EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

TEST(SubtitleStyle, RectanglesMixIntegerAndFloatDivisions) {
  struct Case {
    int w, h;
    SubtitleRect which;
    Rect expected;
    const char* what;
  };
  // For 1920x1080 the standard x is 960 - 480 = 480 and y is 1080 / 1.2 - 270 = 630. The wide x
  // fits W/2 - W/3: 960 - 640 = 320, and at width 1281 it is 640 - 427 = 213.
  const Case cases[] = {
      {1920, 1080, SubtitleRect::Standard, {480, 630, 960, 540}, "1920x1080 standard"},
      {1920, 1080, SubtitleRect::Wide, {320, 630, 1280, 540}, "1920x1080 wide"},
      // Odd sizes: W/2 − W/4 = 640 − 320, H/1.2 stays fractional, H/4 and H/2 truncate.
      {1281, 721, SubtitleRect::Standard, {320, 721 / 1.2f - 180, 640, 360}, "1281x721 standard"},
      {1281, 721, SubtitleRect::Wide, {213, 721 / 1.2f - 180, 1281 / 1.5f, 360}, "1281x721 wide"},
      {1280, 720, SubtitleRect::Standard, {320, 420, 640, 360}, "1280x720 standard"},
  };
  for (const Case& c : cases) expectRect(subtitleRect(c.w, c.h, c.which), c.expected, c.what);
}

TEST(SubtitleStyle, StyleSetsAlignmentWhiteAndFontSizeAndOnlyTheGivenFont) {
  Gui gui;
  gui.beginFrame(1920, 1080);
  gui.skin.label.font = "earlier";
  // A tint that differs from opaque white in green, blue and alpha, so the reset is visible.
  gui.contentColor = {1, 0, 0, 0.5f};
  applySubtitleStyle(gui);
  EXPECT_EQ(gui.skin.label.alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(gui.contentColor, (Color{1, 1, 1, 1}));
  EXPECT_EQ(gui.skin.label.fontSize, 72);
  EXPECT_EQ(gui.skin.label.font, "earlier");
  applySubtitleStyle(gui, "fonts/subtitle.ttf");
  EXPECT_EQ(gui.skin.label.font, "fonts/subtitle.ttf");

  // The sizes fit height / 15 cut to a whole number: 1080 gives 72, 720 gives 48 and 721 (48.07)
  // still 48.
  EXPECT_EQ(subtitleFontSize(720), 48);
  EXPECT_EQ(subtitleFontSize(721), 48);
}

TEST(SubtitleStyle, DrawIsOneLabelInTheChosenRectangle) {
  Gui gui;
  gui.beginFrame(1920, 1080);
  gui.beginPass(GuiPassKind::Repaint);
  applySubtitleStyle(gui);
  drawSubtitle(gui, "line", SubtitleRect::Wide);
  // An assertion rather than an expectation, since the next line indexes the list.
  ASSERT_EQ(gui.commands().size(), 1u);
  const GuiCommand& c = gui.commands()[0];
  EXPECT_EQ(c.kind, GuiCommand::Kind::Label);
  EXPECT_EQ(c.text, "line");
  expectRect(c.rect, {320, 630, 1280, 540}, "wide");  // H / 1.2 in float is 899.99994
  EXPECT_EQ(c.style.alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(c.style.fontSize, 72);
}

// Frame by frame, the lines each behaviour wants in the subtitle slot, and the one drawn: the
// latest to appear wins; an earlier one still due comes back; a line that went away for a
// frame is new when it returns; other labels are never touched.
TEST(SubtitleStyle, TheSlotShowsOneLineTheLatest) {
  struct Frame {
    std::vector<const char*> due;
    const char* shown;
  };
  const Frame frames[] = {
      {{"A"}, "A"},      {{"A", "B"}, "B"}, {{"B", "A"}, "B"}, {{"A"}, "A"},
      {{"A", "B"}, "B"}, {{"A"}, "A"},      {{"A", ""}, "A"},  {{}, nullptr},
  };
  Gui gui;
  int i = 0;
  for (const Frame& f : frames) {
    SCOPED_TRACE(i++);
    gui.beginFrame(1280, 720);
    gui.beginPass(GuiPassKind::Repaint);
    gui.label({0, 0, 10, 10}, "counter");
    for (const char* line : f.due) drawSubtitle(gui, line);
    gui.endFrame();
    std::vector<std::string> lines;
    bool counter = false;
    for (const GuiCommand& c : gui.lastRepaint()) {
      if (c.text == "counter")
        counter = true;
      else if (!c.text.empty())
        lines.push_back(c.text);
    }
    EXPECT_TRUE(counter);
    if (f.shown)
      EXPECT_EQ(lines, std::vector<std::string>{f.shown});
    else
      EXPECT_TRUE(lines.empty());
  }
}

}  // namespace
}  // namespace gloam
