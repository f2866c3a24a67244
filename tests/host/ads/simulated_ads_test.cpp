// The simulated ad networks: ready only after the load delay of real time, callbacks that
// report each load once, cards and banner state for the renderer, the call record, and
// networks switched off in the settings.
#include <gtest/gtest.h>

#include <optional>

#include "host/ads/ad_networks.h"

namespace gloam {
namespace {

class SimulatedAds : public ::testing::Test {
 protected:
  SimulatedAds() {
    ads.settings.loadDelay = 1.0;
    ads.settings.cardSeconds = 1.5;
    // Adding the bool counts successful loads only; a report of failure leaves the counter as it
    // was.
    ads.banner().onBannerLoaded = [this](bool ok) { bannerLoads += ok; };
    ads.banner().onInterstitialLoaded = [this](bool ok) { interstitialLoads += ok; };
    ads.video().onResult = [this](const std::string& p, VideoResult r) {
      lastPlacement = p;
      result = r;
    };
  }
  // Called by the tests themselves. The framework's own hook is SetUp with a capital S, which
  // would run before a test could change ads.settings.
  void setUp() {
    ads.video().initialize("game");
    ads.banner().requestInterstitial("inter");
    ads.banner().requestBanner("banner");
  }
  void run(double seconds, double step = 1.0 / 60) {
    // Adding 0.5 rounds to the nearest step count. A quotient such as 53.999 for 0.9 seconds would
    // otherwise be cut to 53 steps instead of 54.
    for (int i = 0; i < static_cast<int>(seconds / step + 0.5); ++i) ads.update(step);
  }
  std::vector<std::string> calls() const {
    std::vector<std::string> out;
    for (const auto& c : ads.calls()) out.push_back(c.what);
    return out;
  }

  Ads ads;
  int bannerLoads = 0, interstitialLoads = 0;
  std::optional<VideoResult> result;
  std::string lastPlacement;
};

TEST_F(SimulatedAds, NothingIsReadyBeforeTheLoadDelay) {
  setUp();
  run(0.9);
  EXPECT_FALSE(ads.video().ready("video"));
  EXPECT_FALSE(ads.banner().interstitialReady());
  EXPECT_EQ(bannerLoads + interstitialLoads, 0);
  // Brings the total to 1.1 seconds, just past the load delay.
  run(0.2);
  EXPECT_TRUE(ads.video().ready("video"));
  EXPECT_TRUE(ads.video().ready("rewardedVideo"));
  EXPECT_TRUE(ads.banner().interstitialReady());
  // Five more seconds give a repeated report the chance to show up in the counters.
  run(5);
  EXPECT_EQ(bannerLoads, 1) << "each load reports once";
  EXPECT_EQ(interstitialLoads, 1);
}

TEST_F(SimulatedAds, TheBannerShowsOnceLoadedAndAskedFor) {
  setUp();
  EXPECT_FALSE(ads.bannerVisible);
  ads.banner().showBanner();
  EXPECT_FALSE(ads.bannerVisible) << "not loaded yet";
  run(1.1);
  EXPECT_TRUE(ads.bannerVisible) << "a show asked for before the load takes effect on load";
  ads.banner().hideBanner();
  EXPECT_FALSE(ads.bannerVisible);
}

TEST_F(SimulatedAds, AFullScreenAdShowsACardOnceAndIsUsedUp) {
  setUp();
  run(1.1);
  ads.banner().showInterstitial();
  EXPECT_TRUE(ads.cardShowing());
  EXPECT_FALSE(ads.cardText.empty());
  EXPECT_FALSE(ads.banner().interstitialReady());
  run(1.6);
  EXPECT_FALSE(ads.cardShowing());
  EXPECT_FALSE(ads.banner().interstitialReady()) << "not loaded again on its own";
}

TEST_F(SimulatedAds, AVideoFinishesAfterItsCardAndLoadsTheNextOne) {
  setUp();
  run(1.1);
  ads.video().show("rewardedVideo");
  EXPECT_TRUE(ads.cardShowing());
  EXPECT_FALSE(ads.video().ready("rewardedVideo")) << "busy while it shows";
  run(1.4);
  EXPECT_FALSE(result.has_value());
  // 1.4 + 0.2 = 1.6 seconds, just past the 1.5 of the card. The result arrives only then.
  run(0.2);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, VideoResult::Finished);
  EXPECT_EQ(lastPlacement, "rewardedVideo");
  EXPECT_FALSE(ads.video().ready("video"));
  // The next load starts when the card ends and takes the full 1.0 second again, so it is complete
  // after this run.
  run(1.1);
  EXPECT_TRUE(ads.video().ready("video"));
}

TEST_F(SimulatedAds, AVideoThatIsNotReadyFails) {
  setUp();
  ads.video().show("video");
  // No update runs in between, so the failure must be reported from inside show() itself.
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, VideoResult::Failed);
  EXPECT_FALSE(ads.cardShowing());
}

TEST_F(SimulatedAds, SwitchedOffNothingEverBecomesReady) {
  ads.settings.enabled = false;
  setUp();
  ads.banner().showBanner();
  // Sixty steps of half a second, thirty times the load delay.
  run(30, 0.5);
  EXPECT_FALSE(ads.video().ready("video"));
  EXPECT_FALSE(ads.banner().interstitialReady());
  EXPECT_FALSE(ads.bannerVisible);
  EXPECT_EQ(bannerLoads + interstitialLoads, 0);
  ads.banner().showInterstitial();
  EXPECT_FALSE(ads.cardShowing());
}

TEST_F(SimulatedAds, WithoutADelayAdsAreReadyAtOnce) {
  ads.settings.loadDelay = 0;
  setUp();
  EXPECT_TRUE(ads.video().ready("video"));
  EXPECT_TRUE(ads.banner().interstitialReady());
  // The load was reported during the request, since no update has run.
  EXPECT_EQ(bannerLoads, 1);
}

TEST_F(SimulatedAds, EveryRequestAndShowIsRecordedWithItsTime) {
  setUp();
  run(2);
  ads.banner().showBanner();
  ads.video().show("rewardedVideo");
  ads.banner().showInterstitial();
  ads.banner().hideBanner();
  // The interstitial request is recorded even though the video's card is still up, so the record
  // lists what was asked for, not what was shown.
  EXPECT_EQ(calls(), (std::vector<std::string>{"video.init", "interstitial.load", "banner.load", "banner.show",
                                               "video.show rewardedVideo", "interstitial.show", "banner.hide"}));
  EXPECT_EQ(ads.calls().front().time, 0);
  // The clock is a sum of 120 steps of 1/60, so it is compared with a tolerance. The first call
  // came before any step and has time 0 exactly.
  EXPECT_NEAR(ads.calls().back().time, 2, 1e-6);
}

TEST_F(SimulatedAds, TheRecordKeepsTheLatestCalls) {
  // Together with the show below, 1201 calls go in. Exactly kCalls may remain, with the newest at
  // the back.
  for (int i = 0; i < 1200; ++i) ads.banner().hideBanner();
  ads.banner().showBanner();
  EXPECT_EQ(ads.calls().size(), Ads::kCalls);
  EXPECT_EQ(ads.calls().back().what, "banner.show");
}

}  // namespace
}  // namespace gloam
