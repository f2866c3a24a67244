// Ad networks: a banner and full-screen network, and a video network with placements.
// Load callbacks only set flags. The simulated pair is the default; every request and show
// is recorded for playtests and dumps.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace gloam {

struct AdSettings {
  bool enabled = true;
  double loadDelay = 1.0;    // seconds until a simulated ad is ready
  double cardSeconds = 1.5;  // how long the simulated full-screen card shows
  std::string bannerId, interstitialId, videoAppId, rewardedPlacement, videoPlacement;
};

struct AdCall {
  double time;       // real seconds
  std::string what;  // "banner.show", "interstitial.load", "video.show rewardedVideo", ...
};

// Results a video show reports back.
enum class VideoResult { Finished, Skipped, Failed };

class BannerNetwork {
 public:
  virtual ~BannerNetwork() = default;
  virtual void initialize(const std::string& appId) = 0;
  virtual void requestBanner(const std::string& id) = 0;
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
  virtual void requestInterstitial(const std::string& id) = 0;
  virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;
  // Moves the network's own clock to `now` (real seconds); the simulated network finishes
  // its loads here. A real network reports through its callbacks instead.
  virtual void advance(double /*now*/) {}
  // Called by the network when a load finishes (flags only).
  std::function<void(bool loaded)> onInterstitialLoaded;
  std::function<void(bool loaded)> onBannerLoaded;
};

class VideoNetwork {
 public:
  virtual ~VideoNetwork() = default;
  virtual void initialize(const std::string& appId) = 0;
  virtual bool ready(const std::string& placement) const = 0;
  virtual void show(const std::string& placement) = 0;
  virtual void advance(double /*now*/) {}
  std::function<void(const std::string& placement, VideoResult)> onResult;
};

// The simulated networks, their state for the renderer, and the record of calls.
class Ads {
 public:
  Ads();
  ~Ads();
  AdSettings settings;
  BannerNetwork& banner() { return *banner_; }
  VideoNetwork& video() { return *video_; }
  void useNetworks(std::unique_ptr<BannerNetwork> b, std::unique_ptr<VideoNetwork> v);

  // Advances simulated loads and cards by real seconds.
  void update(double realStep);
  double now() const { return now_; }

  // What the simulated networks show now, for the renderer.
  bool bannerVisible = false;
  double cardUntil = -1;  // a full-screen card shows until this time
  std::string cardText;

  // The last kCalls requests and shows, oldest first.
  static constexpr std::size_t kCalls = 1000;
  void record(std::string what);
  const std::deque<AdCall>& calls() const { return calls_; }
  // How many calls were ever made (calls() keeps only the last of them).
  std::uint64_t callCount() const { return callCount_; }
  // Whether a full-screen card shows now.
  bool cardShowing() const { return now_ < cardUntil; }

 private:
  std::unique_ptr<BannerNetwork> banner_;
  std::unique_ptr<VideoNetwork> video_;
  std::deque<AdCall> calls_;
  std::uint64_t callCount_ = 0;
  double now_ = 0;
  friend class SimulatedBanner;
  friend class SimulatedVideo;
};

}  // namespace gloam
