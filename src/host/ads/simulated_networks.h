// The simulated ad networks: every load finishes `settings.loadDelay` real seconds after
// its request, shows draw a banner strip or a brief full-screen card, and nothing at all
// becomes ready while `settings.enabled` is false. A freshly loaded banner stays hidden
// until showBanner() asks for it.
#pragma once

#include "host/ads/ad_networks.h"

namespace gloam {

class SimulatedBanner : public BannerNetwork {
 public:
  explicit SimulatedBanner(Ads& ads) : ads_(ads) {}
  void initialize(const std::string& appId) override;
  void requestBanner(const std::string& id) override;
  void showBanner() override;
  void hideBanner() override;
  void requestInterstitial(const std::string& id) override;
  bool interstitialReady() const override { return interstitial_.loaded; }
  void showInterstitial() override;
  void advance(double now) override;

 private:
  struct Load {
    bool pending = false, loaded = false;
    double readyAt = 0;
  };
  void request(Load& load, const char* what);
  void refreshBanner();
  Ads& ads_;
  Load banner_, interstitial_;
  bool wantBanner_ = false;
};

class SimulatedVideo : public VideoNetwork {
 public:
  explicit SimulatedVideo(Ads& ads) : ads_(ads) {}
  void initialize(const std::string& appId) override;
  bool ready(const std::string& placement) const override;
  void show(const std::string& placement) override;
  void advance(double now) override;

 private:
  Ads& ads_;
  bool initialized_ = false;
  double readyAt_ = 0;
  bool showing_ = false;
  double showEndsAt_ = 0;
  std::string showingPlacement_;
};

}  // namespace gloam
