// Delayed on-screen controls.
#include "controls/delayed_controls.h"

#include <string>

#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"

namespace gloam {

namespace {
// A null entity is skipped, so an unset field is harmless here. All three axes are overwritten, so
// an authored scale is lost.
void setScale(Entity* e, float s) {
  if (e) e->localScale = Vec3{s, s, s};
}
void setActive(Entity* e, bool on) {
  if (e) e->setActive(on);
}
}  // namespace

void JoystickActive::describe(FieldVisitor& v) {
  v.field("hand", hand);
  v.field("countdown", countdown);
}

void JoystickActive::scaleControls(bool shown) {
  for (const Shown& c : kControls) {
    Entity* e = scene().find(c.name);
    // One flag serves all three names. A missing entity does not end the loop: setScale skips the
    // null and the remaining controls are still set.
    if (!e) warnOnce(*this, warned_, "no active entity \"" + std::string(c.name) + "\" to hide and show");
    setScale(e, shown ? c.scale : 0);
  }
}

void JoystickActive::onStart() {
  setActive(hand, false);
  scaleControls(false);
}

// Once the delay is over the controls are shown again in every frame.
void JoystickActive::onFrame() {
  // The countdown runs on below zero and is not reset, so the early return is not taken again. At
  // 1/60 s a frame, 34.5 s lasts about 2070 frames.
  countdown -= host().time.frameTime;
  if (countdown > 0) return;
  scaleControls(true);
  setActive(hand, true);
}

void JoystickActive::lint(LintReport& report) const {
  for (const Shown& c : kControls)
    if (!scene().find(c.name, true))
      report.warning(*this, "the scene has no \"" + std::string(c.name) + "\": that control is never hidden");
  if (!hand) report.warning(*this, "hand is unset: no hands appear with the controls");
}

void JoystickCreate::describe(FieldVisitor& v) {
  v.field("JoystickLeft", JoystickLeft);
  v.field("JoystickRight", JoystickRight);
  v.field("Hands", Hands);
  v.field("countdown", countdown);
}

// The joysticks are hidden by scale, the hands by their active state. Shown means scale 1,
// whatever size was authored.
void JoystickCreate::show(bool shown) {
  setScale(JoystickLeft, shown ? 1.0f : 0.0f);
  setScale(JoystickRight, shown ? 1.0f : 0.0f);
  setActive(Hands, shown);
}

void JoystickCreate::onStart() { show(false); }

void JoystickCreate::onFrame() {
  countdown -= host().time.frameTime;
  // With the default countdown of 0, the first frame already shows what onStart hid.
  if (countdown <= 0) show(true);
}

void JoystickCreate::lint(LintReport& report) const {
  if (!JoystickLeft || !JoystickRight)
    report.warning(*this, "JoystickLeft or JoystickRight is unset: that joystick is never hidden");
}

}  // namespace gloam
