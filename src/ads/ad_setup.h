// The set-up both ad behaviours share: initialise the video network, load the full-screen ad
// and the bottom banner with the ids of the content settings, and hook the load callbacks.
#pragma once

#include <memory>

namespace gloam {

struct Host;

// The readiness flags the load callbacks set. The networks outlive every scene, so a callback
// reaches the flags only while `alive` (owned by the behaviour) still exists; a load that
// finishes after its scene is gone changes nothing. The host's networks call back on the game
// thread (from Ads::update), so the flags are plain bools.
struct AdLoadHooks {
  std::weak_ptr<void> alive;
  bool* bannerReady = nullptr;
  bool* interstitialReady = nullptr;
};

// Steps of the set-up, in order: video network initialised with the game id, load callbacks
// hooked, full-screen ad requested, banner requested. Empty ids in the settings are warned
// about once each; the request still goes out so the network reports its own failure.
void setUpAdNetworks(Host& host, const AdLoadHooks& hooks);

}  // namespace gloam
