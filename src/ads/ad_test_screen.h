// SadeceAfisTest: a screen for checking the ad networks. It sets them up as the facade does,
// shows the banner, offers a button per ad kind and marks each kind "Ready" once it is.
#pragma once

#include <memory>

#include "host/behaviour/behaviour.h"

namespace gloam {

class UiText;

class SadeceAfisTest : public Behaviour {
  GLOAM_PART(SadeceAfisTest)
 public:
  bool AfisBannerReady = false;
  bool AfisInterstatialReady = false;
  UiText* AfisBannerReadyText = nullptr;
  UiText* AfisInterstitialReadyText = nullptr;
  UiText* VitrinVideoRewardedReadyText = nullptr;  // the rewarded placement
  UiText* VitrinSkipableReadyText = nullptr;       // the default placement

  void describe(FieldVisitor& v) override;
  void onLoad() override;
  void onFrame() override;

  void AfisShowBanner();
  void AfisHideBanner();
  void AfisInterstitial();
  void ShowRewardedVideo();
  void ShowSkipable();
  void ResetLevel();

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace gloam
