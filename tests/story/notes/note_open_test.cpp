// The paper note: its two layouts, the tap that opens it only while openable, the return
// button, and the 6-second wait before it opens again.
#include "story/notes/note_open.h"

#include <gtest/gtest.h>

#include "host/audio/audio.h"
#include "host/content/assets.h"
#include "host/render/render_parts.h"
#include "support/test_host.h"

namespace gloam {
namespace {

// Checks the note at two levels: the layout functions are called directly with screen sizes, while
// the fixture runs a note entity in a headless host and judges it by the GUI commands of the last
// repaint. A test opens the note with ChangeOpenStatus, steps a frame so that it is drawn, and
// closes it by tapping the drawn button.
void expectRect(Rect r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 0.05f);
  EXPECT_NEAR(r.y, y, 0.05f);
  EXPECT_NEAR(r.width, w, 0.05f);
  EXPECT_NEAR(r.height, h, 0.05f);
}

TEST(NoteOpenLayout, RectanglesMixIntegerAndFloatDivisions) {
  auto first = NoteOpen::firstLayout(1920, 1080);
  expectRect(first.image, 617.14f, 90, 685.71f, 900);
  expectRect(first.button, 800, 864, 320, 135);
  auto later = NoteOpen::laterLayout(1920, 1080);
  expectRect(later.image, 480, 49.09f, 960, 981.82f);
  expectRect(later.button, 840, 864, 192, 135);
  // Odd sizes: the whole-number divisions truncate before they are subtracted.
  auto odd = NoteOpen::laterLayout(1281, 721);
  // 1281 / 2 and 721 / 2 become 640 and 360, while 721 / 2.2 stays near 327.73, so y is about
  // 32.27. A float half of 360.5 would miss the 0.05 tolerance.
  expectRect(odd.image, 320, 360 - 721 / 2.2f, 640, 721 / 1.1f);
  // 80, 144, 128 and 90 are 1281 / 16, 721 / 5, 1281 / 10 and 721 / 8 cut to whole numbers.
  expectRect(odd.button, 640 - 80, 721 - 144, 128, 90);
}

class NoteOpenTest : public ::testing::Test {
 protected:
  NoteOpenTest() : t(1920, 1080) {
    t->texts.setTable("EN", {{"RetunButton_Header", "Back"}});
    t->texts.switchLanguage("EN");
    Entity& e = t.entity("Paper");
    e.add<MeshRenderer>().materials.front().texture = t->assets.texture("textures/key.png");
    e.add<AudioSource>().clip = nullptr;
    note = &e.add<NoteOpen>();
    // Set before the first step, which is where the note takes its texture, style and caption.
    note->OpenAble = true;
    t.step();
  }

  // Returns the first command of that kind, or null. The pointer goes into the GUI's own list, so
  // fetch it again after each step.
  const GuiCommand* drawn(GuiCommand::Kind kind) const {
    for (const auto& c : t.host->gui.lastRepaint())
      if (c.kind == kind) return &c;
    return nullptr;
  }
  void pressBack() {
    const GuiCommand* b = drawn(GuiCommand::Kind::Button);
    ASSERT_NE(b, nullptr);
    // tap() queues the release after its own frame, so the step below is what lets the button see
    // it.
    t.tap({b->rect.x + b->rect.width / 2, b->rect.y + b->rect.height / 2});
    t.step();
  }

  testing::TestHost t;
  NoteOpen* note = nullptr;
};

TEST_F(NoteOpenTest, SetUpTakesTheRendererTextureAndStylesTheButton) {
  EXPECT_EQ(note->aTexture, t->assets.texture("textures/key.png"));
  EXPECT_EQ(note->guiStyle.fontSize, 96);
  EXPECT_EQ(note->guiStyle.textColor, (Color{0, 0, 0, 1}));
  EXPECT_EQ(note->guiStyle.alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(note->audio, note->entity().get<AudioSource>());
  EXPECT_EQ(note->BackButtonHeaader, "Back");
  EXPECT_EQ(drawn(GuiCommand::Kind::Texture), nullptr);
}

TEST_F(NoteOpenTest, FirstShowingThenWaitThenLaterLayout) {
  note->ChangeOpenStatus();
  t.step();
  ASSERT_TRUE(note->open);
  EXPECT_FALSE(note->OpenAble);
  const GuiCommand* image = drawn(GuiCommand::Kind::Texture);
  ASSERT_NE(image, nullptr);
  expectRect(image->rect, 617.14f, 90, 685.71f, 900);
  EXPECT_EQ(drawn(GuiCommand::Kind::Button)->text, "Back");
  EXPECT_LT(image->depth, 0) << "drawn over subtitles and the hand, which use depth 0";
  EXPECT_LT(drawn(GuiCommand::Kind::Button)->depth, 0);
  EXPECT_EQ(t->time.timeScale, 1) << "the game runs on while a note is read";

  t.run(10);  // read for longer than the wait: the wait counts from the last drawn pass
  pressBack();
  EXPECT_FALSE(note->open);
  EXPECT_FALSE(note->FirstOpen);
  EXPECT_EQ(drawn(GuiCommand::Kind::Texture), nullptr);

  // 5.8 s is just short of the wait, and the further 0.3 s makes 6.1 s, just past it.
  t.run(5.8);
  note->ChangeOpenStatus();
  EXPECT_FALSE(note->open) << "tapped again within 6 s";
  t.run(0.3);
  EXPECT_TRUE(note->OpenAble);
  note->ChangeOpenStatus();
  t.step();
  ASSERT_TRUE(note->open);
  expectRect(drawn(GuiCommand::Kind::Texture)->rect, 480, 49.09f, 960, 981.82f);
  expectRect(drawn(GuiCommand::Kind::Button)->rect, 840, 864, 192, 135);
  pressBack();
  EXPECT_FALSE(note->open);
  t.run(5.8);
  EXPECT_FALSE(note->OpenAble);
  t.run(0.3);
  EXPECT_TRUE(note->OpenAble);
}

TEST_F(NoteOpenTest, NotOpenableNoteIgnoresTheTap) {
  note->OpenAble = false;
  note->ChangeOpenStatus();
  t.step();
  EXPECT_FALSE(note->open);
  EXPECT_EQ(drawn(GuiCommand::Kind::Texture), nullptr);
}

TEST_F(NoteOpenTest, WaitStandsStillWhileTimeIsStopped) {
  note->ChangeOpenStatus();
  t.step();
  pressBack();
  t->time.timeScale = 0;
  // These are ten real seconds but no game time, so the full 6 s are still to run once the scale
  // is 1 again.
  t.run(10);
  EXPECT_FALSE(note->OpenAble);
  t->time.timeScale = 1;
  t.run(6.1);
  EXPECT_TRUE(note->OpenAble);
}

}  // namespace
}  // namespace gloam
