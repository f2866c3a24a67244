// Registration list of the ads subsystem: every behaviour type and its UI operations.
#include "ads/ad_facade.h"
#include "ads/ad_test_screen.h"
#include "host/behaviour/registry.h"
#include "kit/registration.h"

namespace gloam {

// Each string is the name an operation is called by, as callOperation does with "SetHeart" in the
// facade, so renaming a method must leave its string alone or update whatever uses it. The
// compiler checks the method pointers but not the strings.
void registerAds(Registry& r) {
  using Facade = TumReklamlarınKombini;
  r.add<Facade>("ads");
  r.operation<Facade>("ShowBanner", &Facade::ShowBanner);
  r.operation<Facade>("HideBanner", &Facade::HideBanner);
  r.operation<Facade>("ShowInterstitial", &Facade::ShowInterstitial);
  r.operation<Facade>("ShowRewardedVideo", &Facade::ShowRewardedVideo);
  r.operation<Facade>("ShowMainMenuRewardedVideo", &Facade::ShowMainMenuRewardedVideo);
  r.operation<Facade>("ShowAfisInterstitial", &Facade::ShowAfisInterstitial);

  r.add<SadeceAfisTest>("ads");
  r.operation<SadeceAfisTest>("AfisShowBanner", &SadeceAfisTest::AfisShowBanner);
  r.operation<SadeceAfisTest>("AfisHideBanner", &SadeceAfisTest::AfisHideBanner);
  r.operation<SadeceAfisTest>("AfisInterstitial", &SadeceAfisTest::AfisInterstitial);
  // The facade registers this operation name too; the template argument ties each registration to
  // its own type.
  r.operation<SadeceAfisTest>("ShowRewardedVideo", &SadeceAfisTest::ShowRewardedVideo);
  r.operation<SadeceAfisTest>("ShowSkipable", &SadeceAfisTest::ShowSkipable);
  r.operation<SadeceAfisTest>("ResetLevel", &SadeceAfisTest::ResetLevel);
}

}  // namespace gloam
