// The extras: store and social links through the device (whose URL check they rely on), the
// coming-soon screen, the credits scroller and its touch area, the frame counter, and the
// behaviours without game logic.
#include <algorithm>

#include "host/ui/ui.h"
#include "interaction/doors/door_fixture.h"
#include "menus/extras/end_screens.h"
#include "menus/extras/small_behaviours.h"
#include "menus/extras/store_links.h"

namespace gloam::testing {
namespace {

using ExtrasTest = InteractionTest;

// A store address needs the details form and a package id that isn't empty. Letters, digits, dots
// and underscores pass, as in the first example; a space, a semicolon or a further parameter gets
// the whole address refused, and so do a store search and a file address. Ordinary https pages
// pass too.
TEST(StoreUrls, TheDeviceTakesStorePagesOfAPackageIdOnly) {
  EXPECT_TRUE(isSafeUrl("market://details?id=com.example.game_2"));
  EXPECT_TRUE(isSafeUrl("https://example.com/maker"));
  for (const char* bad : {"market://details?id=", "market://details?id=com.x;rm -rf", "market://details?id=a b",
                          "market://search?q=x", "market://details?id=a&b=c", "file:///etc/passwd"})
    EXPECT_FALSE(isSafeUrl(bad)) << bad;
}

TEST_F(ExtrasTest, MoreGamesOpensThreeStorePagesAndTogglesItsPanel) {
  Entity& panel = entity("Panel");
  panel.setActive(false);
  auto& more = entity("More").add<MoreGamesPanel>();
  more.Panel = &panel;
  // Starting the behaviour puts this back to false, matching the hidden panel. Left at true, the
  // first ChangePanelStatus would close instead of open.
  more.Open = true;
  more.StoreIds = {"com.a.one", "com.a.two", "com.a.three"};
  step();
  EXPECT_FALSE(more.Open);
  more.ChangePanelStatus();
  EXPECT_TRUE(panel.activeSelf());
  more.ChangePanelStatus();
  EXPECT_FALSE(panel.activeSelf());
  // Three ids make 0 to 2 the valid buttons; 3 and -1 lie just outside on either side and open
  // nothing.
  for (int i : {0, 1, 2, 3, -1}) more.OpenURL(i);
  EXPECT_EQ(host().device.openedUrls(),
            (std::vector<std::string>{"market://details?id=com.a.one", "market://details?id=com.a.two",
                                      "market://details?id=com.a.three"}));
}

TEST_F(ExtrasTest, OpenPageOpensTheGivenPackageAndClicks) {
  Entity& e = entity("Link");
  audioOn(e);
  auto& page = e.add<OpenPage>();
  page.audio = clip("click");
  page.OpenUrl("com.b.game");
  page.OpenUrl("com.b.game\" --evil");  // refused by the device, still clicks
  EXPECT_EQ(host().device.openedUrls(), (std::vector<std::string>{"market://details?id=com.b.game"}));
  // The click doesn't wait for the device's answer: two calls give two clicks although one page
  // opened.
  EXPECT_EQ(soundCount("click"), 2u);
  EXPECT_TRUE(host().log.contains("Refused to open a malformed URL"));
}

TEST_F(ExtrasTest, SocialMenuOpensTwoPagesAndAStorePage) {
  auto& social = entity("Social").add<SocialMenu>();
  social.SocialPages = {"https://social.example/maker", "https://video.example/maker"};
  social.StoreId = "com.c.game";
  // Buttons 0 and 1 take the social pages in order, 2 takes the store page, and 3 has no link and
  // opens nothing.
  for (int i : {0, 1, 2, 3}) social.OpenURL(i);
  EXPECT_EQ(host().device.openedUrls(),
            (std::vector<std::string>{"https://social.example/maker", "https://video.example/maker",
                                      "market://details?id=com.c.game"}));
}

TEST_F(ExtrasTest, LinksWithoutAuthoredIdsOpenNothingAndLintSaysSo) {
  auto& more = entity("More").add<MoreGamesPanel>();
  // The button number itself is valid; only the id is missing both on the behaviour and in the
  // settings. The press is logged and has no other effect.
  more.OpenURL(1);
  EXPECT_TRUE(host().device.openedUrls().empty());
  EXPECT_TRUE(host().log.contains("no link authored at 1"));
  EXPECT_EQ(lintOf(more),
            (std::vector<std::string>{"warning: Panel is unset: the sibling games panel never shows",
                                      "warning: StoreIds (or links.siblingGames of settings.json) needs 3 entries: "
                                      "a button opens nothing"}));
}

TEST_F(ExtrasTest, LinksNotAuthoredOnTheBehaviourComeFromTheSettings) {
  // In order: the three sibling games, the two social pages, the promoted game, and a last id that
  // no button in this test opens.
  host().device.links = {{"com.s.one", "com.s.two", "com.s.three"},
                         {"https://s.example/a", "https://s.example/b"},
                         "com.s.promo",
                         "com.s.self"};
  // No frame runs before the links are opened, so finding an id in the settings doesn't depend on
  // the behaviours having started.
  auto& more = entity("More").add<MoreGamesPanel>();
  auto& social = entity("Social").add<SocialMenu>();
  auto& promo = entity("Promo").add<NewGamePanelControl>();
  more.OpenURL(2);
  social.OpenURL(1);
  // The social menu's third button and the promotion panel draw on the same setting, which is why
  // com.s.promo appears twice in the expected list.
  social.OpenURL(2);
  promo.OpenURL();
  // An id authored on the behaviour still wins over the settings.
  auto& own = entity("Own").add<MoreGamesPanel>();
  own.StoreIds = {"com.o.one", "com.o.two", "com.o.three"};
  own.OpenURL(0);
  EXPECT_EQ(host().device.openedUrls(),
            (std::vector<std::string>{"market://details?id=com.s.three", "https://s.example/b",
                                      "market://details?id=com.s.promo", "market://details?id=com.s.promo",
                                      "market://details?id=com.o.one"}));
  // The settings satisfy lint as well: fields left empty on the behaviour give no warning while
  // the settings supply them.
  EXPECT_EQ(lintOf(social), std::vector<std::string>{});
}

TEST_F(ExtrasTest, ThePromotionPanelShowsAtStartAndItsLinkIsRemembered) {
  Entity& panel = entity("Promo");
  // Hidden beforehand, so that only the control's start can account for the panel being shown.
  panel.setActive(false);
  auto& promo = entity("Control").add<NewGamePanelControl>();
  promo.NewGamePanel = &panel;
  promo.StoreId = "com.d.game";
  step();
  EXPECT_TRUE(panel.activeSelf());
  // Opens the page and also stores the mark checked below.
  promo.OpenURLCross();
  EXPECT_EQ(host().device.openedUrls(), (std::vector<std::string>{"market://details?id=com.d.game"}));
  EXPECT_EQ(store().getInt("NewGamePanelKontrol"), 1);
}

TEST_F(ExtrasTest, ComingSoonDrawsItsLabelForTheLastEightSecondsThenLoadsTheMenu) {
  // Gives the menu's name a scene file that can be loaded, so the switch at the end of the
  // countdown really takes place.
  host().scenes.setBuildList({{0, "0-Menu", "scenes/test-lights.json"}});
  auto& soon = entity("Soon").add<ComingSoon>();
  // Below eight seconds from the outset, so the label is due on the very first frame.
  soon.Countdown = 5;
  step();
  EXPECT_TRUE(labelShown("COMING SOON"));
  EXPECT_EQ(soon.guiStyle.fontSize, 100);
  // With the first frame about 4.92 of the 5 seconds have passed and the scene still stands; the
  // next 0.2 s pass the end.
  run(4.9);
  EXPECT_EQ(host().scenes.currentName(), "scene 1");
  run(0.2);
  EXPECT_EQ(host().scenes.currentName(), "0-Menu");

  // On this screen the label's corner lies at four tenths of the width and of the height: 512 of
  // 1280 and 288 of 720.
  EXPECT_EQ(ComingSoon::labelRect(1280, 720), (Rect{512, 288, 100, 100}));
}

TEST_F(ExtrasTest, ComingSoonWithALongCountdownWaitsForItsLabel) {
  auto& soon = entity("Soon").add<ComingSoon>();
  soon.Countdown = 10;
  // Leaves 8.5 of the 10 seconds, still too early for the label. Another 0.6 s leave 7.9, and the
  // flag goes up.
  run(1.5);
  EXPECT_FALSE(soon.Guı);
  run(0.6);
  EXPECT_TRUE(soon.Guı);
}

// Puts the credits at their resting height and sets them scrolling. The frame before StartScrol
// lets the behaviour start first, while the text is still at -1490, the height StopScrol later
// returns it to.
class ScrollTest : public InteractionTest {
 protected:
  ScrollTest() {
    entity("MaskScroolRect").add<RectTransform>();
    Entity& credits = entity("Credits");
    credits.localPosition = {0, -1490, 0};
    scroll = &credits.add<AutoScrolling>();
    step();
    scroll->StartScrol();
  }
  // A tap at a pixel given from the bottom left, as the touch area is.
  void tapFromBottom(float x, float y) { t.tap({x, host().screenHeight - y}); }
  AutoScrolling* scroll = nullptr;
};

TEST_F(ScrollTest, TheTouchAreaOnA1280By720Screen) {
  EXPECT_EQ(AutoScrolling::touchArea(1280, 720), (Rect{417, 201, 444, 493}));
  // The behaviour holds the area for the current screen once it has started, and this is the area
  // the taps below are measured against.
  EXPECT_EQ(scroll->bounds, AutoScrolling::touchArea(1280, 720));
}

TEST_F(ScrollTest, TheTextRisesAtAHundredUnitsASecondUntilTouchedInside) {
  run(1);
  // A hundred units up from -1490. The tolerance leaves room for a frame more or less, each worth
  // about 1.7 units.
  EXPECT_NEAR(scroll->entity().localPosition.y, -1390, 3);
  // The area spans 417 to 861 across and 201 to 694 up. A tap at 100, 100 misses it, one at 600,
  // 400 lands inside.
  tapFromBottom(100, 100);  // outside: keeps scrolling
  run(1);
  EXPECT_NEAR(scroll->entity().localPosition.y, -1290, 4);
  EXPECT_EQ(scroll->Touch, 0);
  tapFromBottom(600, 400);  // inside: stops for good
  const float stoppedAt = scroll->entity().localPosition.y;
  run(2);
  // At least one, not exactly one: the test leaves open how often a single tap is counted.
  EXPECT_GE(scroll->Touch, 1);
  EXPECT_FLOAT_EQ(scroll->entity().localPosition.y, stoppedAt);
  scroll->StopScrol();
  // The text is back at its resting height within the call, before another frame runs.
  EXPECT_EQ(scroll->entity().localPosition.y, -1490);
  run(1);
  EXPECT_EQ(scroll->entity().localPosition.y, -1490);  // stopped until started again
  // Starting again also lifts the stop left by the earlier touch, or the text would stay where it
  // is.
  scroll->StartScrol();
  run(1);
  EXPECT_NEAR(scroll->entity().localPosition.y, -1390, 3);
}

TEST_F(ScrollTest, TheTextStopsRisingOncePastItsTop) {
  // Set on the behaviour's own position and not on the entity, because scrolling advances that
  // value and the entity follows it.
  scroll->localPos.y = 2590;
  run(1);
  // From 2590 in steps of about 1.67, the fourth frame reaches 2596.7 and the fifth 2598.3. The
  // text stops after that fifth step, a little past its top; a sixth would bring it to 2600.
  EXPECT_GT(scroll->entity().localPosition.y, 2597);
  EXPECT_LT(scroll->entity().localPosition.y, 2599);
}

TEST_F(ExtrasTest, TheFrameCounterSettlesTowardTheRealFrameTime) {
  EXPECT_EQ(FPSGostergesi::text(1.0f / 60), "16.7 ms (60 fps)");
  // For a vanishing frame time the rate is shown as infinite instead of as a huge number.
  EXPECT_EQ(FPSGostergesi::text(1e-9f), "0.0 ms (\u221e fps)");
  auto& fps = entity("Fps").add<FPSGostergesi>();
  step();
  const float first = fps.deltaTime;
  // Each frame moves the shown value a tenth of the way to the real frame time. Starting from
  // zero, the first frame therefore gives a tenth of 1/60 s.
  EXPECT_NEAR(first, 0.1f / 60, 1e-5f);
  EXPECT_TRUE(labelShown(FPSGostergesi::text(first)));
  // Some 120 more frames shrink the remaining gap by a factor of 0.9 each, far below the
  // tolerance.
  run(2);
  EXPECT_NEAR(fps.deltaTime, 1.0f / 60, 1e-4f);
  for (const auto& c : host().gui.lastRepaint())
    if (c.kind == GuiCommand::Kind::Label) {
      EXPECT_EQ(c.rect, (Rect{12, 7, 640, 14}));
      EXPECT_EQ(c.style.fontSize, 36);
      EXPECT_EQ(c.style.alignment, TextAnchor::UpperLeft);
    }
  // Time stopped by a panel: the counter still reads the real frames.
  host().time.timeScale = 0;
  // The reading would sink toward zero during this second if it followed scaled time.
  run(1);
  EXPECT_NEAR(fps.deltaTime, 1.0f / 60, 1e-4f);
}

TEST_F(ExtrasTest, NewBehaviourScriptLogsEachNumberOnceAndDemoRemovesItsEntity) {
  auto& list = entity("List").add<NewBehaviourScript>();
  // Six numbers, 0 to 5, are to be drawn without repeats.
  list.maxNumbers = 6;
  Entity& d = entity("Demo");
  d.add<demo>();
  step();
  std::vector<int> drawn = list.finishedList;
  // The order of drawing isn't part of the check, so the copy is sorted: each number has to appear
  // exactly once.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Numbers leave this list as they are drawn, so it ends empty, and one frame is enough for all
  // of them.
  EXPECT_TRUE(list.uniqueNumbers.empty());
  EXPECT_EQ(scene().find("Demo"), nullptr);
}

}  // namespace
}  // namespace gloam::testing
