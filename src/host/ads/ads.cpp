// Ads: the two networks in use (simulated by default), their clock and the record of calls.
#include "host/ads/ad_networks.h"
#include "host/ads/simulated_networks.h"

namespace gloam {

Ads::Ads() : banner_(std::make_unique<SimulatedBanner>(*this)), video_(std::make_unique<SimulatedVideo>(*this)) {}

Ads::~Ads() = default;

void Ads::useNetworks(std::unique_ptr<BannerNetwork> b, std::unique_ptr<VideoNetwork> v) {
  if (b) banner_ = std::move(b);
  if (v) video_ = std::move(v);
}

void Ads::update(double realStep) {
  now_ += realStep;
  banner_->advance(now_);
  video_->advance(now_);
}

void Ads::record(std::string what) {
  calls_.push_back({now_, std::move(what)});
  ++callCount_;
  while (calls_.size() > kCalls) calls_.pop_front();
}

}  // namespace gloam
