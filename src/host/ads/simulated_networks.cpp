// The simulated banner/full-screen network and video network.
#include "host/ads/simulated_networks.h"

namespace gloam {

namespace {
// Plays both ad networks without a real provider, on the clock that Ads::update() moves. A request
// marks its load pending with a ready time; advance() later turns that into a loaded ad and fires
// the callback. Both networks draw through the same cardUntil and cardText in Ads, so a later card
// replaces an earlier one.
constexpr const char* kCardText = "Advertisement";
constexpr const char* kVideoCardText = "Video advertisement";
}  // namespace

void SimulatedBanner::initialize(const std::string&) { ads_.record("banner.init"); }

// With ads disabled the call is still recorded, but nothing becomes pending, so no callback
// follows. Requesting again while a load is pending pushes readyAt later: with a delay of 1,
// requests at 5.0 and 5.4 finish once the clock reaches 6.4.
void SimulatedBanner::request(Load& load, const char* what) {
  ads_.record(what);
  if (!ads_.settings.enabled) return;
  load.pending = true;
  load.readyAt = ads_.now() + ads_.settings.loadDelay;
  // Without a delay the load finishes inside the request, as a cached ad would.
  if (ads_.settings.loadDelay <= 0) advance(ads_.now());
}

void SimulatedBanner::requestBanner(const std::string&) { request(banner_, "banner.load"); }

void SimulatedBanner::requestInterstitial(const std::string&) {
  // Dropped before the new load starts, so an older ad cannot be shown meanwhile. A banner request
  // keeps its loaded flag, and a visible banner stays up during a reload.
  interstitial_.loaded = false;
  request(interstitial_, "interstitial.load");
}

void SimulatedBanner::showBanner() {
  ads_.record("banner.show");
  wantBanner_ = true;
  refreshBanner();
}

void SimulatedBanner::hideBanner() {
  ads_.record("banner.hide");
  wantBanner_ = false;
  refreshBanner();
}

// Runs on show, on hide and when a load finishes, so showBanner() may come before or after the
// load.
void SimulatedBanner::refreshBanner() { ads_.bannerVisible = wantBanner_ && banner_.loaded; }

void SimulatedBanner::showInterstitial() {
  if (!interstitial_.loaded) {
    ads_.record("interstitial.show (not ready)");
    return;
  }
  ads_.record("interstitial.show");
  interstitial_.loaded = false;  // a full-screen ad shows once; it must be loaded again
  ads_.cardUntil = ads_.now() + ads_.settings.cardSeconds;
  ads_.cardText = kCardText;
}

void SimulatedBanner::advance(double now) {
  if (banner_.pending && now >= banner_.readyAt) {
    // Cleared before the callback runs, so a request made inside the callback starts a fresh load
    // that is not wiped afterwards.
    banner_.pending = false;
    banner_.loaded = true;
    refreshBanner();
    if (onBannerLoaded) onBannerLoaded(true);
  }
  if (interstitial_.pending && now >= interstitial_.readyAt) {
    interstitial_.pending = false;
    interstitial_.loaded = true;
    if (onInterstitialLoaded) onInterstitialLoaded(true);
  }
}

void SimulatedVideo::initialize(const std::string&) {
  ads_.record("video.init");
  if (!ads_.settings.enabled) return;
  initialized_ = true;
  readyAt_ = ads_.now() + ads_.settings.loadDelay;
}

bool SimulatedVideo::ready(const std::string&) const {
  return initialized_ && ads_.settings.enabled && !showing_ && ads_.now() >= readyAt_;
}

void SimulatedVideo::show(const std::string& placement) {
  if (!ready(placement)) {
    ads_.record("video.show " + placement + " (not ready)");
    // A show that cannot start reports Failed from inside this call, while Finished arrives later
    // from advance().
    if (onResult) onResult(placement, VideoResult::Failed);
    return;
  }
  ads_.record("video.show " + placement);
  showing_ = true;
  showingPlacement_ = placement;
  showEndsAt_ = ads_.now() + ads_.settings.cardSeconds;
  ads_.cardUntil = showEndsAt_;
  ads_.cardText = kVideoCardText;
}

void SimulatedVideo::advance(double now) {
  if (!showing_ || now < showEndsAt_) return;
  // State is settled before the callback, so ready() called from it already answers for the next
  // video.
  showing_ = false;
  readyAt_ = now + ads_.settings.loadDelay;  // the next video loads after the last one
  if (onResult) onResult(showingPlacement_, VideoResult::Finished);
}

}  // namespace gloam
