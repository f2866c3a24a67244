// LoadingScript: the menu's chapter load. The event and the rewarded video request, the
// label's authored text during the wait, the load held until the fill is exactly 1, a second
// selection ignored, and refused or failed loads freeing the panel.
#include "menus/loading/loading_script.h"

#include <gtest/gtest.h>

#include "ads/ad_facade.h"
#include "ads/fake_networks.h"
#include "host/ui/ui.h"
#include "menus/loading/temp_content.h"

namespace gloam {
namespace {

using loadtest::addAuthored;

std::vector<std::string> facadeRequests(const Host& host) {
  std::vector<std::string> out;
  for (auto& c : host.ads.calls())
    if (c.what.rfind("facade.", 0) == 0) out.push_back(c.what);
  return out;
}

class LoadingScriptTest : public ::testing::Test {
 protected:
  LoadingScriptTest() {
    content.scene(0, "0-Menu");
    content.scene(3, "3-Chapter", R"([{"name": "Arrived"}])");
    content.scene(5, "5-Chapter");
    content.scene(6, "6-Broken", R"([{"name": "X", "parts": [{"type": "NoSuchPart"}]}])");
    lh = std::make_unique<loadtest::LoadHost>(content);
    nets = fakes::installFakeNetworks(*th());
    Entity& canvas = th().entity("MainCanvas");
    canvasPart = &canvas.add<Canvas>();
    bar = &th().entity("Bar", &canvas).add<UiImage>();
    percent = &th().entity("Percent", &canvas).add<UiText>();
    percent->text = "Yükleniyor";
    ads = &addAuthored<TumReklamlarınKombini>(th().entity("Ads"), [](auto& f) { f.ReklamModul = 1; });
    panel = &addAuthored<LoadingScript>(th().entity("SplashScreen 1", &canvas), [&](LoadingScript& p) {
      p.loadingBar = bar;
      p.percent = percent;
      p.CallAds = ads;
    });
    th().step();  // the panel's first frame
  }

  testing::TestHost& th() { return lh->th; }
  std::string current() { return th()->scenes.currentName(); }

  // Steps to the frame the wait ends and the load starts, and no further: the load's own
  // frames fill the bar, and two of them with a quick worker would already switch the scene.
  bool stepUntilOnLoad() {
    for (int i = 0; i < 200 && !panel->OnLoad; ++i) th().step();
    return panel->OnLoad;
  }

  // Runs frames while holding the fill at 0 before each, so it never reaches 1 on its own;
  // the pauses give the worker time to finish, so only the fill holds the switch back.
  void runHeldBack(int frames) {
    for (int i = 0; i < frames; ++i) {
      bar->fillAmount = 0;
      th().step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  loadtest::TempContent content;
  std::unique_ptr<loadtest::LoadHost> lh;
  fakes::FakeNetworks nets;
  Canvas* canvasPart = nullptr;
  UiImage* bar = nullptr;
  UiText* percent = nullptr;
  TumReklamlarınKombini* ads = nullptr;
  LoadingScript* panel = nullptr;
};

TEST_F(LoadingScriptTest, TheBarStartsEmpty) { EXPECT_EQ(bar->fillAmount, 0.0f); }

TEST_F(LoadingScriptTest, ASelectionReportsItselfAndAsksForARewardedVideo) {
  nets.video->readyPlacements.insert(fakes::kDefaultPlacement);
  nets.clear();
  panel->LevelİndexSelect(3);
  EXPECT_EQ(th()->analytics.events().back(), "MainMenuTo3");
  EXPECT_EQ(panel->Levelİndex, 3);
  EXPECT_EQ(facadeRequests(*th()), std::vector<std::string>{"facade.ShowRewardedVideo"});
  EXPECT_EQ(*nets.calls, (fakes::CallList{"banner.hide", "video.show video"}));
}

TEST_F(LoadingScriptTest, TheLabelKeepsItsTextDuringTheWaitAndTheLoadStartsAfterIt) {
  panel->LevelİndexSelect(3);
  th().run(1.4);
  EXPECT_EQ(percent->text, "Yükleniyor");
  EXPECT_FALSE(panel->OnLoad);
  EXPECT_FALSE(th()->scenes.loading());
  EXPECT_EQ(canvasPart->sortingOrder, 0);

  th().run(0.15);
  EXPECT_TRUE(panel->OnLoad);
  // The worker may already have built and switched on a fast machine; either way the load began.
  EXPECT_TRUE(th()->scenes.loading() || current() == "3-Chapter");
  EXPECT_EQ(canvasPart->sortingOrder, 2);
}

TEST_F(LoadingScriptTest, TheSceneSwitchesOnlyOnceTheFillIsExactlyOne) {
  panel->LevelİndexSelect(3);
  ASSERT_TRUE(stepUntilOnLoad());
  LoadOperation* op = panel->sceneLoadingOperation;
  ASSERT_NE(op, nullptr);
  loadtest::LoadHost::waitBuilt(*op);
  const int switches = th()->scenes.switches();

  runHeldBack(5);  // built and ready, yet each frame's fill stays below 1
  EXPECT_EQ(th()->scenes.switches(), switches);
  EXPECT_FALSE(op->allowActivation);
  EXPECT_EQ(bar->fillAmount, 0.9f);
  EXPECT_EQ(percent->text, "90");

  th().step();                       // 0.9 + 0.9 saturates at 1
  EXPECT_TRUE(op->allowActivation);  // still readable: kept one frame after the switch
  if (current() != "3-Chapter") {
    ASSERT_TRUE(lh->stepUntilSwitched());
  }
  EXPECT_EQ(current(), "3-Chapter");
  EXPECT_NE(th().scene().find("Arrived"), nullptr);
}

TEST_F(LoadingScriptTest, ASecondSelectionDuringTheWaitOrTheLoadIsIgnored) {
  panel->LevelİndexSelect(3);
  th().run(0.5);
  panel->LevelİndexSelect(5);  // during the wait
  EXPECT_EQ(panel->Levelİndex, 3);
  ASSERT_TRUE(stepUntilOnLoad());
  runHeldBack(1);
  panel->LevelİndexSelect(5);  // during the load
  panel->OpenLevelWithoutAd();

  std::vector<std::string> menuEvents;
  for (auto& e : th()->analytics.events())
    if (e.rfind("MainMenuTo", 0) == 0) menuEvents.push_back(e);
  EXPECT_EQ(menuEvents, std::vector<std::string>{"MainMenuTo3"});
  EXPECT_EQ(facadeRequests(*th()).size(), 1u);
  EXPECT_TRUE(th()->log.contains("chapter 5 ignored"));

  ASSERT_TRUE(lh->stepUntilSwitched());
  EXPECT_EQ(current(), "3-Chapter");
}

TEST_F(LoadingScriptTest, ARefusedIndexFreesThePanelForAnotherChoice) {
  canvasPart->sortingOrder = -1;  // behind the menu until a load brings it forward
  panel->LevelİndexSelect(99);
  th().run(1.6);
  EXPECT_TRUE(th()->log.contains("No scene with build index 99"));
  EXPECT_FALSE(panel->OnLoad);
  EXPECT_EQ(canvasPart->sortingOrder, -1) << "the panel went back behind the menu";

  panel->LevelİndexSelect(5);
  EXPECT_EQ(th()->analytics.events().back(), "MainMenuTo5");
  ASSERT_TRUE(stepUntilOnLoad());
  ASSERT_TRUE(lh->stepUntilSwitched());
  EXPECT_EQ(current(), "5-Chapter");
}

TEST_F(LoadingScriptTest, ASceneThatFailsToBuildLeavesTheMenuRunning) {
  canvasPart->sortingOrder = -1;
  panel->LevelİndexSelect(6);
  ASSERT_TRUE(stepUntilOnLoad());
  // Fill full, activation allowed, the build error reported, the panel lets go.
  // The worker thread may be slow on a loaded machine: allow it seconds, not frames.
  for (int i = 0; i < 10000 && panel->sceneLoadingOperation; ++i) {
    th().step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(th()->log.contains("Scene load failed"));
  EXPECT_EQ(panel->sceneLoadingOperation, nullptr);
  EXPECT_FALSE(panel->OnLoad);
  EXPECT_EQ(canvasPart->sortingOrder, -1);
  EXPECT_EQ(bar->fillAmount, 0.0f);
  th().step(3);  // nothing reads the finished load any more
  EXPECT_EQ(current(), "");
}

TEST_F(LoadingScriptTest, OpenLevelWithoutAdLoadsAtOnce) {
  panel->Levelİndex = 5;
  panel->OpenLevelWithoutAd();
  EXPECT_TRUE(panel->OnLoad);
  EXPECT_TRUE(facadeRequests(*th()).empty());
  ASSERT_TRUE(lh->stepUntilSwitched());
  EXPECT_EQ(current(), "5-Chapter");
}

}  // namespace
}  // namespace gloam
