// The basement trap: the on-screen controls shrink to nothing and, 18 s later, the fail
// panel opens with a full-screen ad. No death message; every entry starts another wait.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class TumReklamlarınKombini;

class BodrumTuzakScript : public Behaviour {
  GLOAM_PART(BodrumTuzakScript)
 public:
  static constexpr double kFailSeconds = 18.0;

  Entity* DeadPanel = nullptr;
  TumReklamlarınKombini* CallAds = nullptr;

  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;

 private:
  Sequence Delay();
};

}  // namespace gloam
