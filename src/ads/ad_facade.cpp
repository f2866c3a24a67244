// The ad facade: set-up, the show operations and the video result handler.
#include "ads/ad_facade.h"

#include "ads/ad_setup.h"
#include "core/progress.h"
#include "host/host.h"

namespace gloam {

namespace {

// SettingPrefs lives in the menus; matched by its registered name.
const PartClass kSettingPrefs{"SettingPrefs", [](const Part* p) { return p->typeName() == "SettingPrefs"; }};

}  // namespace

void TumReklamlarınKombini::describe(FieldVisitor& v) {
  v.field("AfisBannerReady", AfisBannerReady);
  v.field("AfisInterstatialReady", AfisInterstatialReady);
  v.partRef("AnaMenuSettings", AnaMenuSettings, kSettingPrefs);
  v.field("ReklamModul", ReklamModul);
}

void TumReklamlarınKombini::onLoad() {
  setUpAdNetworks(host(), {alive_, &AfisBannerReady, &AfisInterstatialReady});
  // The result callback only records the result; the game thread acts on it in onFrame.
  host().ads.video().onResult = [this, alive = std::weak_ptr<int>(alive_)](const std::string&, VideoResult r) {
    if (!alive.expired() && awaitingResult_) pendingResult_ = r;
  };
  if (ReklamModul == 0) HideBanner();
}

void TumReklamlarınKombini::onFrame() {
  if (!pendingResult_) return;
  VideoResult r = *pendingResult_;
  pendingResult_.reset();
  awaitingResult_ = false;
  HandleShowResult(r);
}

void TumReklamlarınKombini::ShowBanner() {
  if (AfisBannerReady) host().ads.banner().showBanner();
  host().log.info("Banner Gösterdim");
}

void TumReklamlarınKombini::HideBanner() { host().ads.banner().hideBanner(); }

bool TumReklamlarınKombini::showVideoOrFullScreen() {
  Ads& ads = host().ads;
  const std::string& placement = ads.settings.videoPlacement;
  if (ads.video().ready(placement)) {
    ads.video().show(placement);
    return true;
  }
  if (ads.banner().interstitialReady()) ads.banner().showInterstitial();
  return false;
}

void TumReklamlarınKombini::ShowInterstitial() {
  host().ads.record("facade.ShowInterstitial");
  HideBanner();
  showVideoOrFullScreen();
}

void TumReklamlarınKombini::ShowRewardedVideo() {
  host().ads.record("facade.ShowRewardedVideo");
  HideBanner();
  showVideoOrFullScreen();
}

// The watch-video button is the one request whose result counts: without it no heart could
// ever be earned. Only a video hands back a result; the full-screen fallback earns nothing.
void TumReklamlarınKombini::ShowMainMenuRewardedVideo() {
  host().ads.record("facade.ShowMainMenuRewardedVideo");
  awaitingResult_ = showVideoOrFullScreen();
}

void TumReklamlarınKombini::ShowAfisInterstitial() {
  host().ads.record("facade.ShowAfisInterstitial");
  HideBanner();
  if (host().ads.banner().interstitialReady()) host().ads.banner().showInterstitial();
}

void TumReklamlarınKombini::HandleShowResult(VideoResult result) {
  Host& h = host();
  switch (result) {
    case VideoResult::Failed:
      h.log.error("Video failed to show");
      return;
    case VideoResult::Skipped:
      h.log.warn("Video was skipped - Do NOT reward the player");
      return;
    case VideoResult::Finished:
      h.log.info("Video completed - Offer a reward to the player");
      break;
  }
  if (!AnaMenuSettings) return;
  h.store->setInt(keys::TotalHeart, h.store->getInt(keys::TotalHeart, keys::TotalHeartDefault) + 1);
  for (const char* op : {"SetHeart", "OpenThanksPanel"})
    if (auto error = callOperation(h.registry, *AnaMenuSettings, op, {}))
      h.log.warn("TumReklamlarınKombini: " + *error);
}

}  // namespace gloam
