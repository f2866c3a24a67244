// TumReklamlarınKombini: set-up with the settings' ids, ReklamModul, the banner, the video-first
// choice with its full-screen fallback, late load callbacks, and the video result handler.
#include "ads/ad_facade.h"

#include <gtest/gtest.h>

#include "ads/fake_networks.h"
#include "core/progress.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "menus/main_menu/setting_prefs.h"
#include "support/test_host.h"

namespace gloam {
namespace {

using fakes::CallList;

// Tests the ad facade against fake networks that record each call as a text line, so most tests
// compare the recorded calls or the log. The fixture installs the fakes, and addFacade() then
// attaches a configured facade, which performs its set-up calls. Tests interested in later calls
// clear the record first, then call an operation and let the fakes finish a load or a show. Reward
// tests add a small main menu and read the stored heart count.
class AdFacadeTest : public ::testing::Test {
 protected:
  AdFacadeTest() : nets(fakes::installFakeNetworks(*th)) {}

  // Fields are authored before the entity loads, as a scene file would.
  TumReklamlarınKombini& addFacade(int reklamModul = 1, Part* menu = nullptr) {
    auto part = std::make_unique<TumReklamlarınKombini>();
    part->ReklamModul = reklamModul;
    part->AnaMenuSettings = menu;
    // The reference is taken before the pointer is moved. Moving a unique_ptr does not move the
    // object it owns, so the reference stays valid after attach().
    auto& facade = *part;
    th.entity("Ads").attach(std::move(part));
    return facade;
  }

  // Members are initialised in declaration order, and installing the fakes needs the host, so th
  // has to stay above nets.
  testing::TestHost th;
  fakes::FakeNetworks nets;
};

TEST_F(AdFacadeTest, SetUpUsesTheIdsOfTheSettingsAndReklamModulZeroHidesTheBanner) {
  addFacade(0);
  // The whole list is compared, so order counts: the banner is hidden only after its load was
  // requested.
  EXPECT_EQ(*nets.calls, (CallList{"video.init test-game", "interstitial.load test-interstitial",
                                   "banner.load test-banner", "banner.hide"}));
}

TEST_F(AdFacadeTest, OtherReklamModulValuesLeaveTheBannerAlone) {
  addFacade(1);
  // Set-up ends with the banner load, so finding it last shows that no hide followed.
  EXPECT_EQ(nets.calls->back(), "banner.load test-banner");
}

TEST_F(AdFacadeTest, EmptyIdsAreWarnedAbout) {
  // The id has to be cleared before addFacade(), because the warning comes from the set-up.
  th->ads.settings.bannerId.clear();
  addFacade();
  EXPECT_TRUE(th->log.contains("'bannerId' is empty"));
}

TEST_F(AdFacadeTest, HiddenAtSetUpThenShownOnceTheBannerHasLoaded) {
  auto& facade = addFacade(0);
  // Drops the set-up calls, so the empty check below sees only what ShowBanner() did.
  nets.clear();
  facade.ShowBanner();  // not loaded yet: only the log line
  EXPECT_TRUE(nets.calls->empty());
  EXPECT_TRUE(th->log.contains("Banner Gösterdim"));

  nets.banner->finishBannerLoad();
  EXPECT_TRUE(facade.AfisBannerReady);
  facade.ShowBanner();
  EXPECT_EQ(*nets.calls, CallList{"banner.show"});
}

TEST_F(AdFacadeTest, LoadCallbacksOnlySetTheirFlagAndAFailedLoadSetsNothing) {
  auto& facade = addFacade();
  nets.clear();
  nets.banner->finishBannerLoad(false);
  nets.banner->finishInterstitialLoad(true);
  // The two loads get opposite results, which shows that each callback touches its own flag and
  // that neither shows an ad by itself.
  EXPECT_FALSE(facade.AfisBannerReady);
  EXPECT_TRUE(facade.AfisInterstatialReady);
  EXPECT_TRUE(nets.calls->empty());
}

TEST_F(AdFacadeTest, ALoadThatFinishesAfterTheSceneIsGoneChangesNothing) {
  auto& facade = addFacade();
  th.scene().destroy(facade.entity());
  th.step();
  // The facade reference dangles from here on and must not be used. The test passes by getting
  // through these three callbacks without a crash.
  nets.banner->finishBannerLoad();  // would write into the destroyed facade
  nets.banner->finishInterstitialLoad();
  nets.video->finishShow(VideoResult::Finished);
  SUCCEED();
}

struct ShowCase {
  const char* name;
  // A pointer to member lets one test body run every show operation.
  void (TumReklamlarınKombini::*op)();
  bool videoReady;
  bool fullScreenReady;
  CallList expected;
};

class AdShowChoice : public AdFacadeTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdShowChoice, PrefersTheVideoThenTheFullScreenAdThenNothing) {
  const ShowCase& c = GetParam();
  auto& facade = addFacade();
  if (c.videoReady) nets.video->readyPlacements.insert(fakes::kDefaultPlacement);
  nets.banner->fullScreenReady = c.fullScreenReady;
  // Comes after the readiness settings, so the expected lists hold only the operation's own calls.
  // The video cases rely on clear() leaving readiness as it was set.
  nets.clear();
  (facade.*c.op)();
  EXPECT_EQ(*nets.calls, c.expected);
}

using F = TumReklamlarınKombini;
// Three rules show in the table: ShowMainMenuRewardedVideo leaves the banner alone, the others
// hide it even when no ad is ready, and ShowAfisInterstitial ignores a ready video. The last
// argument turns each case's name into the test suffix, so names must be unique and contain only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Operations, AdShowChoice,
    ::testing::Values(
        ShowCase{"InterstitialVideo", &F::ShowInterstitial, true, true, {"banner.hide", "video.show video"}},
        ShowCase{"InterstitialFullScreen", &F::ShowInterstitial, false, true, {"banner.hide", "interstitial.show"}},
        ShowCase{"InterstitialNeither", &F::ShowInterstitial, false, false, {"banner.hide"}},
        ShowCase{"RewardedVideo", &F::ShowRewardedVideo, true, false, {"banner.hide", "video.show video"}},
        ShowCase{"RewardedFullScreen", &F::ShowRewardedVideo, false, true, {"banner.hide", "interstitial.show"}},
        ShowCase{"RewardedNeither", &F::ShowRewardedVideo, false, false, {"banner.hide"}},
        ShowCase{"MainMenuVideo", &F::ShowMainMenuRewardedVideo, true, true, {"video.show video"}},
        ShowCase{"MainMenuFullScreen", &F::ShowMainMenuRewardedVideo, false, true, {"interstitial.show"}},
        ShowCase{"MainMenuNeither", &F::ShowMainMenuRewardedVideo, false, false, {}},
        ShowCase{"AfisSkipsTheVideo", &F::ShowAfisInterstitial, true, true, {"banner.hide", "interstitial.show"}},
        ShowCase{"AfisNotLoaded", &F::ShowAfisInterstitial, true, false, {"banner.hide"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdFacadeTest, EachRequestIsNotedInTheAdCallRecord) {
  auto& facade = addFacade();
  facade.ShowRewardedVideo();
  facade.ShowInterstitial();
  std::vector<std::string> notes;
  // rfind with position 0 can match only at the start, which makes it a prefix test. No ad is
  // ready in this test, so the notes record requests rather than ads shown.
  for (auto& c : th->ads.calls())
    if (c.what.rfind("facade.", 0) == 0) notes.push_back(c.what);
  EXPECT_EQ(notes, (std::vector<std::string>{"facade.ShowRewardedVideo", "facade.ShowInterstitial"}));
}

// The main menu's controller with just the parts the handler reaches.
struct MenuParts {
  SettingPrefs* prefs = nullptr;
  Entity* thanks = nullptr;
  UiText* hearts = nullptr;
};

// The menu entity is off while SettingPrefs is added and is switched on once both references are
// set, so the part never becomes active without them. The thanks panel starts hidden, so a visible
// panel later proves that the reward ran. The returned pointers own nothing.
MenuParts addMenu(testing::TestHost& th) {
  MenuParts m;
  m.thanks = &th.entity("ThanksPanel");
  m.thanks->setActive(false);
  m.hearts = &th.entity("Hearts").add<UiText>();
  Entity& e = th.entity("Menu");
  e.setActive(false);
  m.prefs = &e.add<SettingPrefs>();
  m.prefs->ThanksPanel = m.thanks;
  m.prefs->TotalHeartText = m.hearts;
  e.setActive(true);
  return m;
}

TEST_F(AdFacadeTest, AFinishedWatchVideoEarnsAHeartAndThanks) {
  MenuParts menu = addMenu(th);
  auto& facade = addFacade(1, menu.prefs);
  nets.video->readyPlacements.insert(fakes::kDefaultPlacement);
  facade.ShowMainMenuRewardedVideo();
  // The result arrives only when the fake finishes the show, so the reward is checked after this
  // call and one step.
  nets.video->finishShow(VideoResult::Finished);
  th.step();
  EXPECT_EQ(th->store->getInt(keys::TotalHeart), 2);  // never written: 1, plus one
  EXPECT_EQ(menu.hearts->text, "2x");
  EXPECT_TRUE(menu.thanks->activeSelf());
  EXPECT_TRUE(th->log.contains("Video completed - Offer a reward to the player"));
  const auto& events = th->analytics.events();
  EXPECT_NE(std::find(events.begin(), events.end(), "MainMenuRewardedPlayed"), events.end());
}

TEST_F(AdFacadeTest, OnlyTheWatchVideoRequestHandsItsResultToTheHandler) {
  MenuParts menu = addMenu(th);
  auto& facade = addFacade(1, menu.prefs);
  // The video is ready and finishes just as in the reward test, so the request made is the only
  // difference that can withhold the heart.
  nets.video->readyPlacements.insert(fakes::kDefaultPlacement);
  facade.ShowRewardedVideo();  // a chapter load's video
  nets.video->finishShow(VideoResult::Finished);
  th.step();
  // Asks whether the key exists rather than for its value, since a key never written reads as 1 in
  // the reward test.
  EXPECT_FALSE(th->store->has(keys::TotalHeart));
  EXPECT_FALSE(th->log.contains("Video completed"));
}

TEST_F(AdFacadeTest, AFullScreenFallbackEarnsNothing) {
  MenuParts menu = addMenu(th);
  auto& facade = addFacade(1, menu.prefs);
  // Only the full-screen ad is ready, so the request falls back to it and the Finished result
  // below belongs to no video request.
  nets.banner->fullScreenReady = true;
  facade.ShowMainMenuRewardedVideo();
  nets.video->finishShow(VideoResult::Finished);  // a stray result from the network
  th.step();
  EXPECT_FALSE(th->store->has(keys::TotalHeart));
}

struct ResultCase {
  const char* name;
  VideoResult result;
  LogLevel level;
  const char* line;
};

class AdShowResult : public AdFacadeTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(AdShowResult, FailedAndSkippedVideosAreLoggedAndRewardNothing) {
  const ResultCase& c = GetParam();
  MenuParts menu = addMenu(th);
  auto& facade = addFacade(1, menu.prefs);
  // Calls the handler directly, so the outcome does not depend on a request or on the fake video
  // network.
  facade.HandleShowResult(c.result);
  const auto& lines = th->log.recent();
  auto it = std::find_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == c.line; });
  // The assertion ends the test when the line is missing, so the iterator is not dereferenced at
  // the end of the list.
  ASSERT_NE(it, lines.end());
  EXPECT_EQ(it->level, c.level);
  EXPECT_FALSE(th->store->has(keys::TotalHeart));
  EXPECT_FALSE(menu.thanks->activeSelf());
}

// The two results differ in log level: a failed show is an error, a skipped one a warning.
INSTANTIATE_TEST_SUITE_P(Results, AdShowResult,
                         ::testing::Values(ResultCase{"Failed", VideoResult::Failed, LogLevel::Error,
                                                      "Video failed to show"},
                                           ResultCase{"Skipped", VideoResult::Skipped, LogLevel::Warning,
                                                      "Video was skipped - Do NOT reward the player"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdFacadeTest, AFinishedVideoOutsideTheMainMenuRaisesNoHeart) {
  // No menu is passed, so AnaMenuSettings is null. The count is preset to 4 so that an unwanted
  // reward would show up as a changed number.
  auto& facade = addFacade();
  th->store->setInt(keys::TotalHeart, 4);
  facade.HandleShowResult(VideoResult::Finished);
  EXPECT_EQ(th->store->getInt(keys::TotalHeart), 4);
}

}  // namespace
}  // namespace gloam
