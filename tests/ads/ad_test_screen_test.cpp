// SadeceAfisTest: shared set-up then the banner, the four readiness texts (set once, never
// set back), each button's network call, and the reset that reloads the scene.
#include "ads/ad_test_screen.h"

#include <gtest/gtest.h>

#include "ads/fake_networks.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "menus/loading/temp_content.h"
#include "support/test_host.h"

namespace gloam {
namespace {

using fakes::CallList;

// The fake ad networks go in before a screen exists, so each test decides when the screen's set-up
// runs by calling addScreen. The four texts start as "Not ready", which lets a later "Ready" be
// put down to the screen alone.
class AdTestScreenTest : public ::testing::Test {
 protected:
  AdTestScreenTest() : nets(fakes::installFakeNetworks(*th)) {
    for (UiText** t : {&texts[0], &texts[1], &texts[2], &texts[3]}) {
      *t = &th.entity("Text").add<UiText>();
      (*t)->text = "Not ready";
    }
  }

  // The texts are assigned before attach because the screen's set-up calls are already recorded
  // when this returns, without a step. The reference is taken before the move, since `part` is
  // null afterwards and the entity holds the component.
  SadeceAfisTest& addScreen() {
    auto part = std::make_unique<SadeceAfisTest>();
    part->AfisBannerReadyText = texts[0];
    part->AfisInterstitialReadyText = texts[1];
    part->VitrinVideoRewardedReadyText = texts[2];
    part->VitrinSkipableReadyText = texts[3];
    auto& screen = *part;
    th.entity("AdTest").attach(std::move(part));
    return screen;
  }

  // The order is banner, interstitial, rewarded, skipable, matching the assignments in addScreen,
  // so a position in an expected list names one ad.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (UiText* t : texts) out.push_back(t->text);
    return out;
  }

  // Must stay declared before `nets`: members are built in declaration order, and the constructor
  // passes the host to installFakeNetworks.
  testing::TestHost th;
  fakes::FakeNetworks nets;
  UiText* texts[4]{};
};

TEST_F(AdTestScreenTest, SetsUpLikeTheFacadeThenAsksForTheBanner) {
  addScreen();
  EXPECT_EQ(*nets.calls, (CallList{"video.init test-game", "interstitial.load test-interstitial",
                                   "banner.load test-banner"}));  // not loaded: no show
}

TEST_F(AdTestScreenTest, EachTextTurnsReadyWithItsOwnAdAndStays) {
  addScreen();
  th.step();
  EXPECT_EQ(shown(), (std::vector<std::string>{"Not ready", "Not ready", "Not ready", "Not ready"}));

  // Only the rewarded placement is ready here, so only the third text may turn; the skipable one
  // depends on the default placement.
  nets.video->readyPlacements.insert(fakes::kRewardedPlacement);
  th.step();
  EXPECT_EQ(shown(), (std::vector<std::string>{"Not ready", "Not ready", "Ready", "Not ready"}));

  nets.banner->finishBannerLoad();
  nets.banner->finishInterstitialLoad();
  // Assigning the set drops the rewarded placement, yet the third text is still expected to read
  // "Ready".
  nets.video->readyPlacements = {fakes::kDefaultPlacement};  // the rewarded one is gone again
  th.step();
  EXPECT_EQ(shown(), (std::vector<std::string>{"Ready", "Ready", "Ready", "Ready"}));
}

TEST_F(AdTestScreenTest, ButtonsShowOnlyWhatIsReady) {
  auto& screen = addScreen();
  // Drops the calls made during set-up, so the list below holds only what the buttons cause.
  nets.clear();
  screen.AfisShowBanner();
  screen.AfisInterstitial();
  screen.ShowRewardedVideo();
  screen.ShowSkipable();
  EXPECT_TRUE(nets.calls->empty());

  nets.banner->finishBannerLoad();
  nets.banner->finishInterstitialLoad();
  nets.video->readyPlacements = {fakes::kDefaultPlacement, fakes::kRewardedPlacement};
  screen.AfisShowBanner();
  screen.AfisInterstitial();
  screen.ShowRewardedVideo();
  screen.ShowSkipable();
  screen.AfisHideBanner();
  EXPECT_EQ(*nets.calls, (CallList{"banner.show", "interstitial.show", "video.show rewardedVideo", "video.show video",
                                   "banner.hide"}));
}

// The reload is proved by a marker: AddedSinceLoad is not in the scene file, so it can only vanish
// if scene 40 is built afresh. The name check alone would also pass if nothing had happened.
TEST(AdTestScreenReset, HidesTheBannerAndReloadsTheCurrentScene) {
  loadtest::TempContent content;
  content.scene(0, "0-Menu");
  content.scene(40, "40-AdTest", R"([{"name": "FromFile"}])");
  loadtest::LoadHost lh(content);
  fakes::FakeNetworks nets = fakes::installFakeNetworks(*lh.th);
  lh.th->scenes.load(40);
  lh.th.step();
  lh.th.entity("AddedSinceLoad");
  auto& screen = lh.th.entity("AdTest").add<SadeceAfisTest>();
  nets.clear();
  // Counted after the first load has had its step, so the difference of one belongs to ResetLevel.
  const int before = lh.th->scenes.switches();
  screen.ResetLevel();
  EXPECT_EQ(*nets.calls, CallList{"banner.hide"});
  // The switch is checked after a step. Don't use `screen` past this point, because its entity
  // belonged to the scene that was replaced.
  lh.th.step();
  EXPECT_EQ(lh.th->scenes.switches(), before + 1);
  EXPECT_EQ(lh.th->scenes.currentName(), "40-AdTest");
  EXPECT_EQ(lh.th.scene().find("AddedSinceLoad"), nullptr);
}

}  // namespace
}  // namespace gloam
