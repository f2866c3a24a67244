// Ad networks for tests: readiness set by hand, every call written to one shared list in the
// order the facade made it, and load callbacks fired when the test says so.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/ads/ad_networks.h"
#include "host/host.h"

namespace gloam::fakes {

using CallList = std::vector<std::string>;

class FakeBanner : public BannerNetwork {
 public:
  explicit FakeBanner(std::shared_ptr<CallList> calls) : calls_(std::move(calls)) {}
  // Set by hand or by finishInterstitialLoad(); a request alone leaves it as it is.
  bool fullScreenReady = false;
  void initialize(const std::string& id) override { calls_->push_back("banner.init " + id); }
  void requestBanner(const std::string& id) override { calls_->push_back("banner.load " + id); }
  void showBanner() override { calls_->push_back("banner.show"); }
  void hideBanner() override { calls_->push_back("banner.hide"); }
  void requestInterstitial(const std::string& id) override { calls_->push_back("interstitial.load " + id); }
  bool interstitialReady() const override { return fullScreenReady; }
  void showInterstitial() override { calls_->push_back("interstitial.show"); }

  void finishBannerLoad(bool ok = true) {
    // Without a registered callback the result is dropped.
    if (onBannerLoaded) onBannerLoaded(ok);
  }
  void finishInterstitialLoad(bool ok = true) {
    // Set before the callback runs, so a callback that asks interstitialReady() gets the new
    // answer. A failed load also takes back an earlier readiness.
    fullScreenReady = ok;
    if (onInterstitialLoaded) onInterstitialLoaded(ok);
  }

 private:
  std::shared_ptr<CallList> calls_;
};

class FakeVideo : public VideoNetwork {
 public:
  explicit FakeVideo(std::shared_ptr<CallList> calls) : calls_(std::move(calls)) {}
  // Membership is readiness; show() neither checks nor removes a placement.
  std::set<std::string> readyPlacements;
  void initialize(const std::string& id) override { calls_->push_back("video.init " + id); }
  bool ready(const std::string& placement) const override { return readyPlacements.count(placement) > 0; }
  void show(const std::string& placement) override {
    calls_->push_back("video.show " + placement);
    // Kept for finishShow(), which reports the result under the placement shown last.
    last_ = placement;
  }
  void finishShow(VideoResult r) {
    if (onResult) onResult(last_, r);
  }

 private:
  std::shared_ptr<CallList> calls_;
  std::string last_;
};

// The list is shared with both fakes, so clear() empties the one they go on writing to. `banner`
// and `video` own nothing and are valid only while the host keeps its networks.
struct FakeNetworks {
  std::shared_ptr<CallList> calls = std::make_shared<CallList>();
  FakeBanner* banner = nullptr;
  FakeVideo* video = nullptr;
  void clear() { calls->clear(); }
};

inline constexpr const char* kDefaultPlacement = "video";
inline constexpr const char* kRewardedPlacement = "rewardedVideo";

// Puts the fakes in place of the host's networks, with test ids in the settings.
inline FakeNetworks installFakeNetworks(Host& host) {
  FakeNetworks n;
  auto banner = std::make_unique<FakeBanner>(n.calls);
  auto video = std::make_unique<FakeVideo>(n.calls);
  // The raw pointers must be taken before useNetworks(): after the moves both unique_ptrs are
  // null.
  n.banner = banner.get();
  n.video = video.get();
  host.ads.useNetworks(std::move(banner), std::move(video));
  // Ids go in before a facade exists, because set-up sends them to the networks.
  AdSettings& s = host.ads.settings;
  s.bannerId = "test-banner";
  s.interstitialId = "test-interstitial";
  s.videoAppId = "test-game";
  s.videoPlacement = kDefaultPlacement;
  s.rewardedPlacement = kRewardedPlacement;
  return n;
}

}  // namespace gloam::fakes
