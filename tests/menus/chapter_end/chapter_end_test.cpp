// Timed chapters and the chapter end panel: the clock format, the survive-to-the-end countdown
// with the progress rule, the time-up countdown that opens the panel with time stopped, and
// the panel's won-or-lost message.
#include "ads/ad_facade.h"
#include "host/ui/ui.h"
#include "interaction/doors/door_fixture.h"
#include "menus/chapter_end/countdowns.h"
#include "menus/chapter_end/end_panel_captions.h"

namespace gloam::testing {
namespace {

// Seconds are cut, not rounded: 59.95 stays at 00:59, and 125.4 gives 2 minutes and 5 seconds.
// Times below zero show as 00:00, and minutes may grow past two digits, as 6000 seconds show.
TEST(ClockText, MinutesAndSecondsAtLeastTwoDigits) {
  const std::pair<float, const char*> cases[] = {{125.4f, "02:05"}, {59.95f, "00:59"}, {60.0f, "01:00"},
                                                 {0.5f, "00:00"},   {-0.2f, "00:00"},  {6000.0f, "100:00"}};
  for (auto [t, shown] : cases) EXPECT_EQ(clockText(t), shown) << t;
}

// Fixture for both countdowns and the end panel. The constructor loads the captions and builds the
// HUD; a test then adds one countdown through survive() or timeUp() and runs frames. The
// countdowns get the clock text by pointer, while the panel, its button and the pause toggle are
// reached by name.
class ChapterEndTest : public InteractionTest {
 protected:
  ChapterEndTest() {
    host().texts.setTable("EN", {{"Devamet_Note", "Continue"},
                                 {"Restart_Header", "Restart"},
                                 {"BackToMainMenu_Header", "Main Menu"},
                                 {"Kazanma_Note", "Won"},
                                 {"Kaybetme_Note", "Lost"}});
    host().texts.switchLanguage("EN");
    hud();
  }
  // Kept apart from the constructor because a test that loads another scene needs a new HUD there,
  // with clock and panel pointing at the new entities.
  void hud() {
    clock = &entity("Clock").add<UiText>();
    entity("SettingsButton").add<UiToggle>();
    Entity& root = entity("BolumGecmeVeZamanPaneli");
    panel = &entity("BitisPanel", &root);
    panel->setActive(false);
    panel->add<BitisButtonlariKendiCevirisi>();
    // The panel's message depends on this flag: a continue button that isn't usable reads as a
    // loss, a usable one as a win.
    entity("DevamEtButton", panel).add<UiButton>().interactable = false;
    for (auto name : {"DevamEtButtonText", "RetryButtonText", "BackToMainMenuButtonText", "BitisPanelMesajText"})
      entity(name, panel).add<UiText>();
  }
  std::string textOf(const char* name) { return scene().find(name)->get<UiText>()->text; }

  // Builds the countdown whose end is a win. The splash starts hidden and the patrol active, so
  // both change visibly when the time is over.
  GerisayimBolumBitis& survive(float seconds, int chapter = 4) {
    splash = &entity("Splash");
    splash->setActive(false);
    patrol = &entity("Hilde");
    auto& c = entity("Clockwork").add<GerisayimBolumBitis>();
    c.BolumZamanSiniri = seconds;
    c.GeriSayimText = clock;
    c.LevelSelectButtonIndex = chapter;
    c.SplashScreen = splash;
    c.PatrolHilde = patrol;
    return c;
  }
  // Builds the countdown whose end is a loss. Mind the sense of the last argument: GeriSayimVarMi
  // at 0 runs the clock, and 1 switches it off.
  ZamanBolumYoneticisi& timeUp(float seconds, int enabled = 0) {
    auto& c = entity("Clockwork").add<ZamanBolumYoneticisi>();
    c.BolumZamanSiniri = seconds;
    c.GeriSayimText = clock;
    c.GeriSayimVarMi = enabled;
    return c;
  }

  UiText* clock = nullptr;
  Entity* panel = nullptr;
  Entity* splash = nullptr;
  Entity* patrol = nullptr;
};

TEST_F(ChapterEndTest, SurvivingTheClockEndsTheChapterWithoutTheSaveFlag) {
  auto& c = survive(3);
  step();
  // One frame of 1/60 s leaves 2.98 s, which the clock cuts to two seconds.
  EXPECT_EQ(clock->text, "00:02");
  // About 1.08 s are left after this, and the chapter still runs. The next 0.3 s bring it to about
  // 0.78 s and end it, so the end comes in the last second and not at zero.
  run(1.9);
  EXPECT_FALSE(splash->activeSelf());
  run(0.3);
  EXPECT_EQ(clock->text, "");
  EXPECT_FALSE(patrol->activeSelf());
  EXPECT_TRUE(splash->activeSelf());
  EXPECT_EQ(store().getInt("CurrentLevel"), 4);
  // Asks for the key itself, since getInt would give 0 for a missing flag as well as for a stored
  // zero.
  EXPECT_FALSE(store().has("IsThereSave"));
  // Time keeps running here, unlike the end brought on by the power boxes or by the time-up
  // countdown.
  EXPECT_EQ(host().time.timeScale, 1.0f);
  store().setInt("CurrentLevel", 2);
  step();  // every later frame rewrites the same progress
  EXPECT_EQ(store().getInt("CurrentLevel"), 4);
  // The remaining time goes on falling after the end.
  EXPECT_LT(c.BolumZamanSiniri, 0.9f);
}

TEST_F(ChapterEndTest, AHalfSecondChapterEndsOnItsFirstFrame) {
  // Half a second is already inside the last second, where the countdown ends.
  survive(0.5);
  step();
  EXPECT_TRUE(splash->activeSelf());
}

TEST_F(ChapterEndTest, InANightmareSceneTheClockRaisesKabusCurrentLevelOnly) {
  // The countdown carries chapter 4: a stored 6 stays, a stored 2 rises to 4. Each pass loads the
  // scene anew, so the HUD and the countdown are rebuilt as well.
  for (auto [stored, expected] : {std::pair{6, 6}, std::pair{2, 4}}) {
    loadScene(15);
    store().setInt("KabusCurrentLevel", stored);
    hud();
    survive(0.5, 4);
    step();
    EXPECT_EQ(store().getInt("KabusCurrentLevel"), expected);
    // Reads 0 because the story progress was never written.
    EXPECT_EQ(store().getInt("CurrentLevel"), 0);
  }
}

TEST_F(ChapterEndTest, TheClockStandsWhilePaused) {
  auto& c = survive(10);
  step();
  host().time.timeScale = 0;
  run(20);
  EXPECT_FALSE(splash->activeSelf());
  // Only the one frame before the pause was taken off; twenty seconds of frames at time scale 0
  // subtract nothing.
  EXPECT_NEAR(c.BolumZamanSiniri, 10 - 1.0f / 60, 1e-4f);
}

TEST_F(ChapterEndTest, TimeUpOpensTheEndPanelWithTheLossMessage) {
  auto& c = timeUp(2);
  step();
  EXPECT_EQ(clock->text, "00:01");
  // 1.98 s less 1.2 s leaves about 0.78 s, inside the last second, so the panel opens.
  run(1.2);
  EXPECT_TRUE(panel->activeSelf());
  // Not set by timeUp(); the countdown found the panel itself.
  EXPECT_EQ(c.BitisButonlariPanel, panel);
  EXPECT_EQ(host().time.timeScale, 0.0f);
  EXPECT_FALSE(scene().find("SettingsButton")->get<UiToggle>()->interactable);
  step();  // the panel starts
  EXPECT_EQ(textOf("BitisPanelMesajText"), "Lost");
  EXPECT_EQ(textOf("DevamEtButtonText"), "Continue");
  EXPECT_EQ(textOf("RetryButtonText"), "Restart");
  EXPECT_EQ(textOf("BackToMainMenuButtonText"), "Main Menu");
  // It holds the panel and the stopped time in every frame.
  host().time.timeScale = 1;
  // This call closes the panel at once. The countdown is still past its end, so the next frame
  // opens the panel and stops time again.
  c.MevcutBolumIndexGuncelle();
  EXPECT_FALSE(panel->activeSelf());
  step();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(host().time.timeScale, 0.0f);
}

TEST_F(ChapterEndTest, TimeUpWithoutItsPanelIsLoggedAndLeavesTheGameRunning) {
  scene().destroy(*scene().find("BolumGecmeVeZamanPaneli"));
  // Finishes a frame between the removal and the countdown, so that the countdown starts in a
  // scene without the panel.
  step();
  timeUp(0.5f);
  run(1);
  EXPECT_TRUE(host().log.contains("no chapter end panel"));
  EXPECT_EQ(host().time.timeScale, 1.0f);
  EXPECT_TRUE(scene().find("SettingsButton")->get<UiToggle>()->interactable) << "the pause menu stays reachable";
}

TEST_F(ChapterEndTest, TimeUpShowsTheAuthoredTimeBeforeTheFirstFrameAndHalfASecondEndsAtOnce) {
  auto& c = timeUp(120);
  // Called directly, since a whole frame would already replace the text with the running clock. At
  // this point it is the plain number of seconds, not minutes and seconds.
  c.onStart();
  EXPECT_EQ(clock->text, "120");
  // No clock text is assigned and GeriSayimVarMi keeps its default: the countdown runs all the
  // same and manages without a text.
  auto& quick = entity("Quick").add<ZamanBolumYoneticisi>();
  quick.BolumZamanSiniri = 0.5f;
  step();
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(ChapterEndTest, ACountdownSwitchedOffShowsNothingAndNeverOpensThePanel) {
  clock->text = "authored";
  timeUp(0.5, 1);
  // Four times the authored half second, so a running clock would have opened the panel long
  // before.
  run(2);
  EXPECT_EQ(clock->text, "authored");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(host().time.timeScale, 1.0f);
}

TEST_F(ChapterEndTest, APanelOpenedWithItsContinueButtonUsableShowsTheWinAndTheBanner) {
  auto& ads = entity("Ads").add<TumReklamlarınKombini>();
  panel->get<BitisButtonlariKendiCevirisi>()->CallAds = &ads;
  // The button sits under the inactive panel, so the lookup passes true to reach it. The flag has
  // to be set before the panel opens, because the message is chosen when the panel starts.
  scene().find("DevamEtButton", true)->get<UiButton>()->interactable = true;
  step();
  panel->setActive(true);
  step();
  EXPECT_EQ(textOf("BitisPanelMesajText"), "Won");
  EXPECT_TRUE(host().log.contains("Banner Gösterdim"));
}

TEST_F(ChapterEndTest, LintNamesTheSplashAndTheCaptionKeys) {
  auto& c = survive(10);
  c.SplashScreen = nullptr;
  EXPECT_EQ(lintOf(c), (std::vector<std::string>{"error: SplashScreen is unset: the end of the time loads nothing"}));
  const auto* captions = panel->get<BitisButtonlariKendiCevirisi>();
  EXPECT_TRUE(lintOf(*captions).empty());
  // The keys come in a fixed order: the three buttons first, then the win and the loss message.
  EXPECT_EQ(textKeysOf(*captions), (std::vector<std::string>{"Devamet_Note", "Restart_Header", "BackToMainMenu_Header",
                                                             "Kazanma_Note", "Kaybetme_Note"}));
}

}  // namespace
}  // namespace gloam::testing
