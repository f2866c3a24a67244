// The shared ad set-up: ids come from host.ads.settings (content/settings.json), never from code.
#include "ads/ad_setup.h"

#include <string>

#include "host/host.h"

namespace gloam {

namespace {

void warnIfEmpty(Host& host, const std::string& value, const char* setting) {
  if (value.empty()) host.log.warn(std::string("Ad settings: '") + setting + "' is empty; that ad cannot load");
}

}  // namespace

void setUpAdNetworks(Host& host, const AdLoadHooks& hooks) {
  const AdSettings& s = host.ads.settings;
  warnIfEmpty(host, s.videoAppId, "videoAppId");
  warnIfEmpty(host, s.interstitialId, "interstitialId");
  warnIfEmpty(host, s.bannerId, "bannerId");

  host.ads.video().initialize(s.videoAppId);
  BannerNetwork& banner = host.ads.banner();
  // Hooked before the requests: a network that finishes a load inside the request call
  // (no load delay) would otherwise report to the previous scene's hooks.
  banner.onInterstitialLoaded = [alive = hooks.alive, flag = hooks.interstitialReady](bool loaded) {
    if (loaded && !alive.expired()) *flag = true;
  };
  banner.onBannerLoaded = [alive = hooks.alive, flag = hooks.bannerReady](bool loaded) {
    if (loaded && !alive.expired()) *flag = true;
  };
  banner.requestInterstitial(s.interstitialId);
  banner.requestBanner(s.bannerId);
}

}  // namespace gloam
