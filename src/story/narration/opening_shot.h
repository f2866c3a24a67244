// AnimCamController: a chapter's opening camera shot with three timed lines; at its end the
// player gets the controls and the camera, and the chapter start message opens.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class BolumMesajıKontrol;

class AnimCamController : public Behaviour {
  GLOAM_PART(AnimCamController)
 public:
  std::string myFont;
  float Time_ = 0;
  std::vector<float> AltyaziCikisTime;  // window bounds C0 ≤ C1 ≤ C2 ≤ C3
  std::vector<std::string> AltyaziTetikliList;
  bool AltyaziGoster = false;
  std::string GosterilecekAltYazi;
  BolumMesajıKontrol* BolumMesaji = nullptr;
  Entity* Controls = nullptr;
  Entity* MainCamera = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

 private:
  void handOver();
  bool warned_ = false;
};

}  // namespace gloam
