// The two intro camera rides.
#include "controls/intro_rides.h"

#include <string>

#include "ads/ad_facade.h"
#include "host/animation/animator.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/render/render_parts.h"
#include "kit/own_parts.h"

namespace gloam {

namespace {
void enable(Camera* cam, bool on) {
  if (cam) cam->enabled = on;
}
// One unset camera is enough for the warning. The ride still runs then, because enable skips a
// null camera and switches the other.
void lintCameras(LintReport& report, const Part& part, const Camera* freeCam, const Camera* fixedCam) {
  if (!freeCam || !fixedCam) report.warning(part, "FreeCam or FixedCam is unset: the ride does not switch cameras");
}
}  // namespace

void CameraFreeLook::describe(FieldVisitor& v) {
  v.field("timer", timer);
  v.field("FreeCam", FreeCam);
  v.field("FixedCam", FixedCam);
  v.field("CarAnim", CarAnim);
  v.field("Reklamlar", Reklamlar);
  v.field("Control", Control);
  v.field("CanvasRuya", CanvasRuya);
}

void CameraFreeLook::onStart() {
  Control = false;
  // The scale belongs to the host's clock, not to this behaviour, so it stays in force until the
  // end of the ride sets it back to 1.
  host().time.timeScale = kRideTimeScale;
}

void CameraFreeLook::onFrame() {
  timer -= host().time.frameTime;
  // Above 3 s left neither branch applies and the cameras stay as authored. A timer of 2.9 selects
  // the fixed camera, and -0.1 ends the ride.
  if (timer >= 0 && timer <= kFixedFrom) {
    enable(FreeCam, false);
    enable(FixedCam, true);
  } else if (timer >= -1 && timer < 0) {
    end();
  }
}

void CameraFreeLook::end() {
  if (CarAnim) CarAnim->enabled = false;
  // Normal speed is restored before the next scene is requested, so that scene does not inherit
  // the ride's 1.2.
  host().time.timeScale = 1;
  // A missing ad object costs only the ad; the scene load below does not depend on it.
  if (Reklamlar)
    Reklamlar->ShowInterstitial();
  else
    warnOnce(*this, warned_, "Reklamlar is unset; no full-screen ad");
  host().scenes.load(std::string(kNextScene));
}

void CameraFreeLook::lint(LintReport& report) const {
  lintCameras(report, *this, FreeCam, FixedCam);
  if (!Reklamlar) report.warning(*this, "Reklamlar is unset: no full-screen ad after the ride");
}

void CameraFreeLook2::describe(FieldVisitor& v) {
  v.field("timer", timer);
  v.field("FreeCam", FreeCam);
  v.field("FixedCam", FixedCam);
  v.field("SplashScreen", SplashScreen);
  v.field("Control", Control);
}

void CameraFreeLook2::onStart() {
  Control = false;
  host().time.timeScale = kRideTimeScale;
}

void CameraFreeLook2::onFrame() {
  timer -= host().time.frameTime;
  // This test also holds inside the fixed window, so it has to come first. At 3.5 s left the free
  // camera is switched on here and off again just below, which leaves only the fixed one changed
  // to on.
  if (timer <= kFreeFrom) enable(FreeCam, true);
  if (timer >= 0 && timer <= kFixedFrom) {
    enable(FreeCam, false);
    enable(FixedCam, true);
    return;
  }
  if (timer >= -1 && timer < 0) {
    host().time.timeScale = 1;
    if (SplashScreen)
      SplashScreen->setActive(true);
    else
      warnOnce(*this, warned_, "SplashScreen is unset; the next chapter does not load");
  }
}

void CameraFreeLook2::lint(LintReport& report) const {
  lintCameras(report, *this, FreeCam, FixedCam);
  // An error, not a warning as for the cameras: this ride loads no scene itself and relies on the
  // splash entity to lead on.
  if (!SplashScreen) report.error(*this, "SplashScreen is unset: the ride loads nothing");
}

}  // namespace gloam
