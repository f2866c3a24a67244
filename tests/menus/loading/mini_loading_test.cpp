// MiniLoading and the behaviours that start it: the chapter exit's screen changes, the ad
// chosen by the next scene index, the "From a To b" event, time scale 1, the label during the
// wait, the held load, and two chapters played one after the other.
#include "menus/loading/mini_loading.h"

#include <gtest/gtest.h>

#include "ads/ad_facade.h"
#include "ads/fake_networks.h"
#include "core/progress.h"
#include "host/content/lint_report.h"
#include "host/ui/ui.h"
#include "menus/loading/temp_content.h"

namespace gloam {
namespace {

using loadtest::addAuthored;

// A chapter scene with the entities a splash entity expects, built in code.
struct Chapter {
  // Stays null, as do caption and pause, when enterChapter is told to leave the screen entities
  // out; tests that do so must not dereference these three.
  Entity* counter = nullptr;
  UiText* caption = nullptr;
  Entity* pause = nullptr;
  Entity* splash = nullptr;
  UiImage* bar = nullptr;
  UiText* percent = nullptr;
  MiniLoading* loading = nullptr;
};

// The build list holds only scenes 0, 4 and 8. Chapter 3, where the tests start, is built in code
// by enterChapter, so it can be the current scene but not the target of a load.
class MiniLoadingTest : public ::testing::Test {
 protected:
  MiniLoadingTest() {
    content.scene(0, "0-Menu");
    // Scene 4 is a chapter of its own: a basement door arrival point, a player that takes
    // the handed-over start position, and a splash entity that moves on to scene 8.
    content.scene(4, "4-Chapter", R"([
      {"name": "Arrived4"},
      {"name": "BodrumKapisiYeri", "position": [5, 0, 2]},
      {"name": "Player", "position": [0, 1, 0], "rotation": [0, 90, 0], "parts": [{"type": "StartPosition"}]},
      {"name": "Ads", "parts": [{"type": "TumReklamlarınKombini", "ReklamModul": 1}]},
      {"name": "LoadingText", "parts": [{"type": "UiText"}]},
      {"name": "SettingsButton"},
      {"name": "SplashScreen", "active": false,
       "parts": [{"type": "MiniLoading", "NextLevelIndex": 8, "CallAds": "Ads"}]}
    ])");
    content.scene(8, "8-Chapter");
    // LoadHost hands the build list to the scene manager in its constructor, so the scenes have to
    // be written first. The test that adds scene 9 later calls setBuildList again.
    lh = std::make_unique<loadtest::LoadHost>(content);
    nets = fakes::installFakeNetworks(*th());
    // The exit test expects this text in the caption, which starts without any, so it can only
    // come from the table entry.
    th()->texts.setTable("EN", {{"Loading_Title", "Loading..."}});
    th()->texts.switchLanguage("EN");
  }

  testing::TestHost& th() { return lh->th; }

  // Builds the current chapter in code and runs its first frame. The index also makes the scene's
  // name, so 3 gives "3-Chapter", which tests compare to see whether a switch happened.
  Chapter enterChapter(int index, int next, bool withScreenEntities = true) {
    lh->enter(index, std::to_string(index) + "-Chapter");
    Chapter c;
    if (withScreenEntities) {
      c.counter = &th().entity("ObjeToplamUI");
      c.caption = &th().entity("LoadingText").add<UiText>();
      c.pause = &th().entity("SettingsButton");
    }
    // ReklamModul is authored before the entity loads, whereas the loading part's fields below can
    // be set after add because its entity is still inactive.
    auto* ads = &addAuthored<TumReklamlarınKombini>(th().entity("Ads"), [](auto& f) { f.ReklamModul = 1; });
    c.splash = &th().entity("SplashScreen");
    // Has to come before MiniLoading is added and stepped, or the chapter would begin its exit as
    // soon as it is entered.
    c.splash->setActive(false);
    c.bar = &th().entity("Bar", c.splash).add<UiImage>();
    c.percent = &th().entity("Percent", c.splash).add<UiText>();
    // A recognisable text, so the wait test can tell that the label was not written.
    c.percent->text = "…";
    c.loading = &c.splash->add<MiniLoading>();
    c.loading->NextLevelIndex = next;
    c.loading->loadingBar = c.bar;
    c.loading->percent = c.percent;
    c.loading->CallAds = ads;
    th().step();
    return c;
  }

  // The chapter exit: time stopped, the splash entity activated.
  void exitChapter(Chapter& c) {
    // The zero makes the later check for time scale 1 meaningful: only the splash entity can have
    // restored it.
    th()->time.timeScale = 0;
    c.splash->setActive(true);
    // One frame is enough for the screen changes, the ad request, the event and the start of the
    // load; several tests read them straight after this.
    th().step();
  }

  // Keeps only the calls whose name begins with "facade.", in the order made. Searching backwards
  // from position 0 can match nowhere but at the start.
  std::vector<std::string> facadeRequests() {
    std::vector<std::string> out;
    for (auto& call : th()->ads.calls())
      if (call.what.rfind("facade.", 0) == 0) out.push_back(call.what);
    return out;
  }

  // Declared before the host so that it is destroyed after it: the folder must outlive a host that
  // may still be loading from it.
  loadtest::TempContent content;
  std::unique_ptr<loadtest::LoadHost> lh;
  fakes::FakeNetworks nets;
};

TEST_F(MiniLoadingTest, NothingHappensUntilTheSplashEntityIsActivated) {
  Chapter c = enterChapter(3, 4);
  th().step(5);
  EXPECT_TRUE(c.counter->activeSelf());
  EXPECT_FALSE(th()->scenes.loading());
  EXPECT_TRUE(th()->analytics.events().empty());
}

TEST_F(MiniLoadingTest, TheExitPreparesTheScreenReportsAndRestartsTime) {
  Chapter c = enterChapter(3, 4);
  exitChapter(c);
  EXPECT_FALSE(c.counter->activeSelf());
  EXPECT_EQ(c.caption->text, "Loading...");
  EXPECT_FALSE(c.pause->activeSelf());
  EXPECT_EQ(th()->analytics.events().back(), "From 3 To 4");
  EXPECT_EQ(th()->time.timeScale, 1.0f);
  // Stops the test here if no load began, because the next check dereferences the operation.
  ASSERT_TRUE(th()->scenes.loading());
  EXPECT_FALSE(c.loading->sceneLoadingOperation->allowActivation);
  EXPECT_EQ(c.bar->fillAmount, 0.0f);
}

struct AdCase {
  int next;
  const char* request;
};

// Each parameter gets a fresh fixture, so the single expected request cannot come from an earlier
// case.
class MiniLoadingAdChoice : public MiniLoadingTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(MiniLoadingAdChoice, TheNextSceneIndexChoosesTheAd) {
  Chapter c = enterChapter(3, GetParam().next);
  exitChapter(c);
  EXPECT_EQ(facadeRequests(), std::vector<std::string>{GetParam().request});
}

// Indexes 1, 7, 20 and 29 are not in the build list, so the ad request is expected even where the
// load is refused. The choice is not one threshold: 4 and 7 ask for a rewarded video, 8 and 20 do
// not, and 29 does again. The index forms the test name, so it may appear only once.
INSTANTIATE_TEST_SUITE_P(NextIndex, MiniLoadingAdChoice,
                         ::testing::Values(AdCase{4, "facade.ShowRewardedVideo"}, AdCase{7, "facade.ShowRewardedVideo"},
                                           AdCase{8, "facade.ShowInterstitial"}, AdCase{29, "facade.ShowRewardedVideo"},
                                           AdCase{20, "facade.ShowInterstitial"}, AdCase{1, "facade.ShowInterstitial"}),
                         [](const auto& info) { return "Next" + std::to_string(info.param.next); });

TEST_F(MiniLoadingTest, WithNeitherNetworkReadyTheBannerIsHiddenAndTheLoadGoesOn) {
  Chapter c = enterChapter(3, 8);
  // Drops the calls made while the chapter was set up, leaving only those the exit causes.
  nets.clear();
  exitChapter(c);
  EXPECT_EQ(*nets.calls, fakes::CallList{"banner.hide"});
  ASSERT_TRUE(lh->stepUntilSwitched());
  EXPECT_EQ(th()->scenes.currentName(), "8-Chapter");
}

TEST_F(MiniLoadingTest, TheLabelKeepsItsTextDuringTheWaitThenTheBarFillsAndTheSceneSwitches) {
  Chapter c = enterChapter(3, 4);
  exitChapter(c);
  LoadOperation* op = c.loading->sceneLoadingOperation;
  // Waits in real time without stepping, so the build finishes while the game's own wait has
  // barely begun.
  loadtest::LoadHost::waitBuilt(*op);
  th().run(1.4);  // built long ago, but the wait holds the bar
  EXPECT_EQ(c.percent->text, "…");
  EXPECT_EQ(c.bar->fillAmount, 0.0f);
  EXPECT_FALSE(c.loading->DelayBool);
  EXPECT_EQ(th()->scenes.currentName(), "3-Chapter");

  while (!c.loading->DelayBool) th().step();  // the frame the wait ends: no fill yet
  // The first fill frame adds the reported 0.9 to an empty bar: the label reads 90, and since the
  // bar is not yet full the scene may not switch.
  th().step();
  EXPECT_EQ(c.percent->text, "90");
  EXPECT_FALSE(op->allowActivation);
  ASSERT_TRUE(lh->stepUntilSwitched());
  EXPECT_EQ(th()->scenes.currentName(), "4-Chapter");
  EXPECT_NE(th().scene().find("Arrived4"), nullptr);
}

TEST_F(MiniLoadingTest, TwoChaptersInARowArriveAtTheDoorTheyCameThrough) {
  Chapter c = enterChapter(3, 4);
  // Set before the exit, because the Player in scene 4 reads it on arrival.
  th()->store->setInt(keys::StartPositionIndex, 2);  // the basement passage door opened
  exitChapter(c);
  ASSERT_TRUE(lh->stepUntilSwitched());
  ASSERT_EQ(th()->scenes.currentName(), "4-Chapter");
  th().step();  // the new scene's first frame: start positions
  Entity* player = th().scene().find("Player");
  ASSERT_NE(player, nullptr);
  // The Player is authored at 0, 1, 0 and turned by 90 degrees, while the door point is at 5, 0, 2
  // without rotation, so both checks fail if the handed-over index is not used.
  EXPECT_TRUE(positionsEqual(player->position(), Vec3{5, 0, 2}));
  EXPECT_TRUE(rotationsEqual(player->localRotation, fromEuler({0, 0, 0})));
  // The index is used up on arrival, so a later chapter does not start at the same door.
  EXPECT_EQ(th()->store->getInt(keys::StartPositionIndex), 0);

  th()->time.timeScale = 0;  // the next exit
  // The old chapter's pointers went with its scene, so the splash is looked up again. It is
  // authored inactive, hence the extra argument that the Player's lookup does without.
  Entity* splash = th().scene().find("SplashScreen", true);
  splash->setActive(true);
  th().step();
  EXPECT_EQ(th()->analytics.events().back(), "From 4 To 8");
  ASSERT_TRUE(th()->scenes.loading());
  // Scene 4 authors neither loadingBar nor percent, so this load must also complete with both
  // unset.
  ASSERT_TRUE(lh->stepUntilSwitched());
  EXPECT_EQ(th()->scenes.currentName(), "8-Chapter");
}

TEST_F(MiniLoadingTest, ANextChapterThatDoesNotLoadClosesThePanelAndLeavesAWayOut) {
  content.scene(9, "9-Broken", R"([{"name": "X", "parts": [{"type": "NoSuchPart"}]}])");
  lh->th->scenes.setBuildList(content.entries);
  struct Case {
    const char* name;
    int next;
    const char* logged;
  };
  // Index 99 is refused when the load is requested, while 9 is accepted and fails in the build.
  // Both share one host and log, so the two messages must differ for each case to prove its own.
  for (const Case& k : {Case{"not in the build list", 99, "No scene with build index 99"},
                        Case{"fails to build", 9, "Scene load failed"}}) {
    SCOPED_TRACE(k.name);
    Chapter c = enterChapter(3, k.next);
    exitChapter(c);
    // Ends as soon as the panel closes; the pauses give the worker time to reach the build error.
    for (int i = 0; i < 500 && c.splash->activeSelf(); ++i) {
      th().step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(th()->log.contains(k.logged));
    EXPECT_FALSE(c.splash->activeSelf()) << "the loading panel is closed";
    EXPECT_TRUE(c.pause->activeSelf()) << "the pause menu is reachable again";
    EXPECT_TRUE(c.counter->activeSelf());
    EXPECT_EQ(th()->time.timeScale, 1.0f);
    EXPECT_EQ(th()->scenes.currentName(), "3-Chapter");
  }
}

TEST_F(MiniLoadingTest, MissingScreenEntitiesAreWarnedAboutAndTheLoadGoesOn) {
  // The counter is left out too, but no message is expected for it.
  Chapter c = enterChapter(3, 4, false);
  exitChapter(c);
  EXPECT_TRUE(th()->log.contains("no 'LoadingText'"));
  EXPECT_TRUE(th()->log.contains("no 'SettingsButton'"));
  EXPECT_TRUE(th()->scenes.loading());
}

// With the scale left at 0, a wait counted in scaled time would never end and the loop would run
// out of frames.
TEST_F(MiniLoadingTest, TheWaitRunsEvenThoughTheExitStoppedTime) {
  Chapter c = enterChapter(3, 4);
  exitChapter(c);
  // Up to the frame the 1.5 s wait ends (later frames fill the bar and may switch the scene).
  for (int i = 0; i < 96 && !c.loading->DelayBool; ++i) th().step();
  EXPECT_TRUE(c.loading->DelayBool);
}

TEST_F(MiniLoadingTest, LintNamesANextSceneOutsideTheBuildListAndMissingScreenEntities) {
  Chapter c = enterChapter(3, 7, false);
  LintReport report;
  c.loading->lint(report);
  std::vector<std::string> errors;
  for (auto& p : report.problems)
    if (!p.warning) errors.push_back(p.message);
  // Compares the order as well as the texts; warnings were filtered out above.
  EXPECT_EQ(errors, (std::vector<std::string>{"NextLevelIndex 7 is not in the build list",
                                              "the scene has no 'LoadingText' entity",
                                              "the scene has no 'SettingsButton' entity"}));

  // Replaces the first chapter's scene, so c must not be used from here on.
  Chapter ok = enterChapter(3, 4);
  LintReport clean;
  ok.loading->lint(clean);
  for (auto& p : clean.problems) EXPECT_TRUE(p.warning) << p.message;
}

TEST(NextLevelCountdown, ShowsTheLoadingPanelOnceTheCountdownRunsOut) {
  testing::TestHost th;
  Entity& panel = th.entity("LoadingScreen");
  auto& next = loadtest::addAuthored<NextLevel>(th.entity("Timer"), [&](NextLevel& n) {
    n.Countdown = 1.0f;
    n.LoadingScreen = &panel;
  });
  th.step();
  // The test never hid the panel, so NextLevel must have done it on its first frame.
  EXPECT_FALSE(panel.activeSelf());
  th.run(0.9);
  EXPECT_FALSE(panel.activeSelf());
  // Brings the total to about 1.1 s, past the countdown of 1; the 0.9 s before it fell short.
  th.run(0.2);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_LE(next.Countdown, 0.0f);
}

TEST(NextLevelCountdown, CountsScaledTime) {
  testing::TestHost th;
  Entity& panel = th.entity("LoadingScreen");
  loadtest::addAuthored<NextLevel>(th.entity("Timer"), [&](NextLevel& n) {
    n.Countdown = 0.5f;
    n.LoadingScreen = &panel;
  });
  // Set before the first frame, so nothing is taken off the 0.5 s, yet the panel is still expected
  // to be hidden.
  th->time.timeScale = 0;
  th.run(2.0);
  EXPECT_FALSE(panel.activeSelf());
}

TEST(OrmanNextLevelTrigger, AnyBodyEnteringShowsTheSplashEntity) {
  testing::TestHost th;
  Entity& splash = th.entity("SplashScreen");
  splash.setActive(false);
  auto& exit = loadtest::addAuthored<OrmanNextLevel>(th.entity("ForestExit"),
                                                     [&](OrmanNextLevel& o) { o.SplashScreen = &splash; });
  // Called directly with an entity that has no parts, so neither physics nor a player is involved.
  exit.onBodyEntered(th.entity("Rock"));
  EXPECT_TRUE(splash.activeSelf());
  // The trigger leaves story progress unwritten.
  EXPECT_FALSE(th->store->has(keys::CurrentLevel));
}

}  // namespace
}  // namespace gloam
