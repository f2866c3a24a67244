// The opening shot. Its windows are inclusive and tested in order, so at C1 exactly the
// first line still shows; a clock that jumps past C1 in one frame never shows a line.
#include "story/narration/opening_shot.h"

#include <algorithm>

#include "host/content/lint_report.h"
#include "host/gui/gui.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"
#include "kit/subtitle_style.h"
#include "story/notes/message_panels.h"
#include "story/scripted/scene_checks.h"

namespace gloam {

// Runs a camera shot on its own clock and shows three catalogue lines in turn. onStart looks the
// lines up and hides the controls; onFrame then advances Time_ and compares it with four bounds to
// pick the text that onGui draws. The frame step and the drawing share AltyaziGoster and
// GosterilecekAltYazi. Past the last bound, handOver turns the subtitle off, gives back the
// controls, opens the chapter message, switches on the player's camera and destroys this entity.
void AnimCamController::describe(FieldVisitor& v) {
  v.field("myFont", myFont);
  v.field("Time_", Time_);
  v.field("AltyaziCikisTime", AltyaziCikisTime);
  v.field("AltyaziTetikliList", AltyaziTetikliList);
  v.field("AltyaziGoster", AltyaziGoster);
  v.field("GosterilecekAltYazi", GosterilecekAltYazi);
  v.field("BolumMesaji", BolumMesaji);
  v.field("Controls", Controls);
  v.field("MainCamera", MainCamera);
}

void AnimCamController::onStart() {
  // onFrame reads elements 0 to 2 by position, so the three keys must stay in display order;
  // whatever the scene stored in the list is replaced here.
  AltyaziTetikliList = {host().texts.lookUp("Subtitle1"), host().texts.lookUp("Subtitle2"),
                        host().texts.lookUp("Subtitle3")};
  if (required(*this, Controls, "Controls", "hiding the controls")) Controls->setActive(false);
}

void AnimCamController::onFrame() {
  Time_ += host().time.frameTime;
  // The windows below read C[0] to C[3] through a raw pointer, so a shorter list has to leave
  // first.
  if (AltyaziCikisTime.size() < 4) {
    warnOnce(*this, warned_, "AltyaziCikisTime needs four bounds; the shot never ends");
    return;
  }
  const float T = Time_;
  const float* C = AltyaziCikisTime.data();
  // With bounds 1, 4, 7, 10: T = 0.5 shows nothing, 4.1 gives the second line, and exactly 10
  // still gives the third, so the hand-over comes in the first frame past 10. The later windows
  // change just the text and rely on the flag raised here.
  if (C[0] <= T && T <= C[1]) {
    AltyaziGoster = true;
    GosterilecekAltYazi = AltyaziTetikliList[0];
  } else if (C[1] <= T && T <= C[2]) {
    GosterilecekAltYazi = AltyaziTetikliList[1];
  } else if (C[2] <= T && T <= C[3]) {
    GosterilecekAltYazi = AltyaziTetikliList[2];
  } else if (T >= C[3]) {
    handOver();
  }
}

// Each reference is checked on its own, so an unset one skips its step and the rest still run. The
// destroy comes after the last use of this part's fields.
void AnimCamController::handOver() {
  AltyaziGoster = false;
  if (required(*this, Controls, "Controls", "showing the controls")) Controls->setActive(true);
  if (required(*this, BolumMesaji, "BolumMesaji", "the chapter start message")) BolumMesaji->BaslangicMesajiniAc();
  if (required(*this, MainCamera, "MainCamera", "the player's camera")) MainCamera->setActive(true);
  scene().destroy(entity());
}

void AnimCamController::onGui(Gui& gui) {
  applySubtitleStyle(gui, myFont);
  if (AltyaziGoster) drawSubtitle(gui, GosterilecekAltYazi);
}

void AnimCamController::lint(LintReport& report) const {
  // The size test must come first: the sort check reads four elements from begin().
  if (AltyaziCikisTime.size() < 4)
    report.error(*this, "AltyaziCikisTime holds " + std::to_string(AltyaziCikisTime.size()) +
                            " bounds, four are needed: the shot never hands over");
  else if (!std::is_sorted(AltyaziCikisTime.begin(), AltyaziCikisTime.begin() + 4))
    report.warning(*this, "AltyaziCikisTime is not in rising order: a line is skipped");
  lintSet(report, *this, Controls, "Controls", "the controls are never hidden nor shown");
  lintSet(report, *this, BolumMesaji, "BolumMesaji", "no chapter start message opens after the shot", false);
  lintSet(report, *this, MainCamera, "MainCamera", "the player's camera is not switched on");
  if (BolumMesaji && !BolumMesaji->GecikmeVar)
    report.warning(*this,
                   "BolumMesaji opens at the start by itself (GecikmeVar false), so time stands still during the shot");
  for (auto key : {"Subtitle1", "Subtitle2", "Subtitle3"}) report.textKey(*this, key);
}

}  // namespace gloam
