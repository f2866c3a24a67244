// Flickering, pulsing and blinking lights.
#include "interaction/lights/light_effects.h"

#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/render/render_parts.h"
#include "kit/own_parts.h"

namespace gloam {

namespace {
// Takes the own entity's light and its colour as the base colour.
Light* takeOwnLight(Behaviour& who, Color& baseColor) {
  Light* light = who.entity().get<Light>();
  // Without a light the caller's baseColor keeps the value it had.
  if (light) baseColor = light->color;
  return light;
}

void lintOwnLight(LintReport& report, const Part& part) {
  if (!part.entity().get<Light>()) report.warning(part, "the entity has no light: nothing flickers");
}
}  // namespace

void distortedLight::describe(FieldVisitor& v) {
  v.field("distortColor", distortColor);
  v.field("baseColor", baseColor);
  v.field("blinkFrequency", blinkFrequency);
  v.field("blinkIterator", blinkIterator);
  v.field("myLight", myLight);
}

void distortedLight::onStart() { myLight = takeOwnLight(*this, baseColor); }

void distortedLight::onFrame() {
  blinkIterator += host().time.frameTime;
  // The count starts at 0, so by default the first switch takes the full blinkFrequency. Later
  // ones start ahead: with blinkFrequency 1, a draw of 0.6 restarts the count at 0.3 and leaves
  // 0.7 seconds.
  if (blinkIterator < blinkFrequency) return;
  // The next switch comes between half of blinkFrequency and the whole of it.
  blinkIterator = host().random.value(0, blinkFrequency) * 0.5f;
  if (!myLight) {
    warnOnce(*this, warned_, "no light on the entity; nothing flickers");
    return;
  }
  // The light's present colour serves as the state, so a colour set from elsewhere turns to
  // distortColor at the next switch.
  myLight->color = colorsEqual(myLight->color, distortColor) ? baseColor : distortColor;
}

void distortedLight::lint(LintReport& report) const { lintOwnLight(report, *this); }

void lerpedLight::describe(FieldVisitor& v) {
  v.field("distortColor", distortColor);
  v.field("baseColor", baseColor);
  v.field("blinkFrequency", blinkFrequency);
  v.field("lerper", lerper);
  v.field("myLight", myLight);
  v.field("direction", direction);
}

void lerpedLight::onStart() { myLight = takeOwnLight(*this, baseColor); }

void lerpedLight::onFrame() {
  // With blinkFrequency 0.5 the factor needs 2 seconds to go from 0 to 1.
  const float step = blinkFrequency * host().time.frameTime;
  if (direction > 0) lerper += step;
  if (direction < 0) lerper -= step;
  if (!myLight) {
    warnOnce(*this, warned_, "no light on the entity; nothing pulses");
    return;
  }
  // Only the blend is clamped, which lets the colour reach each end exactly and the tests below
  // turn the pulse. A factor of 0.98 plus a step of 0.05 gives 1.03, shown as 1; direction becomes
  // -1 and the next equal step returns to 0.98.
  myLight->color = lerp(baseColor, distortColor, clamp01(lerper));
  // With equal colours both hold and the pulse keeps rising.
  if (colorsEqual(myLight->color, distortColor)) direction = -1;
  if (colorsEqual(myLight->color, baseColor)) direction = 1;
}

void lerpedLight::lint(LintReport& report) const { lintOwnLight(report, *this); }

void SeyirenIsik::describe(FieldVisitor& v) {
  v.field("blinkFrequency", blinkFrequency);
  v.field("myLight", myLight);
}

// Replaces any listed value. The + 1 brings the maximum itself into the draw, and a draw of 0
// switches the light in the first frame.
void SeyirenIsik::onStart() { blinkFrequency = static_cast<float>(host().random.range(0, kFirstBlinkMax + 1)); }

void SeyirenIsik::onFrame() {
  blinkFrequency -= host().time.frameTime;
  if (blinkFrequency > 0) return;
  if (myLight)
    myLight->setActive(!myLight->activeSelf());
  else
    warnOnce(*this, warned_, "myLight is unset; nothing blinks");
  // The new wait replaces the remainder, so time overshot in this frame is dropped, not carried
  // over.
  blinkFrequency = static_cast<float>(host().random.range(kBlinkMin, kBlinkMax + 1));
}

void SeyirenIsik::lint(LintReport& report) const {
  if (!myLight)
    report.warning(*this, "myLight is unset: nothing blinks");
  else if (entity().isDescendantOf(*myLight) || myLight == &entity())
    report.warning(*this, "myLight holds this behaviour: once switched off it never comes back on");
}

}  // namespace gloam
