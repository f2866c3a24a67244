// TumReklamlarınKombini: the ad facade every scene that shows ads carries. Other behaviours
// call it to show or hide the bottom banner, a full-screen ad or a video; it hides which
// network serves a request. Every show prefers a video and falls back to the full-screen ad;
// a request neither network can serve is dropped silently (no retry, no queue).
// Each full-screen or video request is noted in the ad call record ("facade.<operation>"),
// so playtests and dumps can tell which request a panel made.
#pragma once

#include <memory>
#include <optional>

#include "host/ads/ad_networks.h"
#include "host/behaviour/behaviour.h"

namespace gloam {

class TumReklamlarınKombini : public Behaviour {
  GLOAM_PART(TumReklamlarınKombini)
 public:
  bool AfisBannerReady = false;        // set by the banner's load callback
  bool AfisInterstatialReady = false;  // set by the full-screen ad's load callback
  // The main menu's controller (its SetHeart and OpenThanksPanel operations); set in the
  // main menu scene only. Held as a plain part so the facade does not depend on the menu.
  Part* AnaMenuSettings = nullptr;
  int ReklamModul = 0;  // 0 hides the banner as soon as the facade loads

  void describe(FieldVisitor& v) override;
  void onLoad() override;
  void onFrame() override;

  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowRewardedVideo();
  void ShowMainMenuRewardedVideo();
  void ShowAfisInterstitial();

  // The video result handler. Only the main menu's watch-video request hands its result
  // here (see ShowMainMenuRewardedVideo); a finished video earns a heart.
  void HandleShowResult(VideoResult result);

 private:
  // Shows the default video placement when ready, else the full-screen ad when loaded.
  // Returns true when a video was shown.
  bool showVideoOrFullScreen();

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  bool awaitingResult_ = false;               // a watch-video request is showing
  std::optional<VideoResult> pendingResult_;  // set by the result callback, handled next frame
};

}  // namespace gloam
