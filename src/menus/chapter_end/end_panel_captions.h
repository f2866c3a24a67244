// BitisButtonlariKendiCevirisi: on the chapter end panel, sets the captions of its three
// buttons when the panel is first shown, and the message: won when the continue button was
// made usable before the panel opened, lost when it was left as authored. Shows the banner.
#pragma once

#include <string_view>

#include "host/behaviour/behaviour.h"

namespace gloam {

class TumReklamlarınKombini;

class BitisButtonlariKendiCevirisi : public Behaviour {
  GLOAM_PART(BitisButtonlariKendiCevirisi)
 public:
  static constexpr std::string_view kContinueCaption = "DevamEtButtonText";
  static constexpr std::string_view kRetryCaption = "RetryButtonText";
  static constexpr std::string_view kMainMenuCaption = "BackToMainMenuButtonText";
  static constexpr std::string_view kMessage = "BitisPanelMesajText";

  TumReklamlarınKombini* CallAds = nullptr;  // may be unset

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;
};

}  // namespace gloam
