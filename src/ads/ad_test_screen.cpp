// The ad test screen: readiness texts and one operation per ad kind.
#include "ads/ad_test_screen.h"

#include "ads/ad_setup.h"
#include "host/host.h"
#include "host/ui/ui.h"

namespace gloam {

namespace {

// A text turns "Ready" once and is never set back.
void markReady(UiText* text, bool ready) {
  // A text left unset in the scene is skipped.
  if (text && ready) text->text = "Ready";
}

}  // namespace

void SadeceAfisTest::describe(FieldVisitor& v) {
  v.field("AfisBannerReady", AfisBannerReady);
  v.field("AfisInterstatialReady", AfisInterstatialReady);
  v.field("AfisBannerReadyText", AfisBannerReadyText);
  v.field("AfisInterstitialReadyText", AfisInterstitialReadyText);
  v.field("VitrinVideoRewardedReadyText", VitrinVideoRewardedReadyText);
  v.field("VitrinSkipableReadyText", VitrinSkipableReadyText);
}

void SadeceAfisTest::onLoad() {
  // The hooks hold alive_ only weakly, so a load that finishes after this behaviour is destroyed
  // leaves the two flags alone.
  setUpAdNetworks(host(), {alive_, &AfisBannerReady, &AfisInterstatialReady});
  // Takes effect here only if the banner finished loading inside the set-up call; otherwise the
  // flag is still false and the call does nothing.
  AfisShowBanner();
}

void SadeceAfisTest::onFrame() {
  Ads& ads = host().ads;
  markReady(AfisBannerReadyText, AfisBannerReady);
  markReady(AfisInterstitialReadyText, AfisInterstatialReady);
  // The video network is polled every frame for each placement, while the two flags above are set
  // by load callbacks.
  markReady(VitrinVideoRewardedReadyText, ads.video().ready(ads.settings.rewardedPlacement));
  markReady(VitrinSkipableReadyText, ads.video().ready(ads.settings.videoPlacement));
}

void SadeceAfisTest::AfisShowBanner() {
  if (AfisBannerReady) host().ads.banner().showBanner();
}

void SadeceAfisTest::AfisHideBanner() { host().ads.banner().hideBanner(); }

void SadeceAfisTest::AfisInterstitial() {
  // Asks the network instead of the flag, since the flag stays true once a load has succeeded.
  if (host().ads.banner().interstitialReady()) host().ads.banner().showInterstitial();
}

void SadeceAfisTest::ShowRewardedVideo() {
  Ads& ads = host().ads;
  if (ads.video().ready(ads.settings.rewardedPlacement)) ads.video().show(ads.settings.rewardedPlacement);
}

void SadeceAfisTest::ShowSkipable() {
  Ads& ads = host().ads;
  if (ads.video().ready(ads.settings.videoPlacement)) ads.video().show(ads.settings.videoPlacement);
}

void SadeceAfisTest::ResetLevel() {
  // The banner belongs to a network that outlives the scene, so reloading alone would not hide it.
  AfisHideBanner();
  host().scenes.load(host().scenes.currentIndex());
}

}  // namespace gloam
