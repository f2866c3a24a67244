// The porch light switched by the key E.
#include "interaction/lights/porch_light.h"

#include <cmath>

#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/render/render_parts.h"
#include "kit/own_parts.h"

namespace gloam {

// Toggles a porch lamp when E goes down while the player is in range. onFrame plays the switch
// sound, then flips the point light, the glow and isOn together. setGlow passes its level through
// linearToGamma and scales the yellow emission of the renderer's second material by the result.
float linearToGamma(float x) {
  if (x <= 0.0f) return 0.0f;
  if (x <= 0.0031308f) return 12.92f * x;
  // The power part of the sRGB curve: 0.5 gives about 0.735 and 1 gives 1. Nothing caps it, so
  // larger levels give more than 1.
  return 1.055f * std::pow(x, 1.0f / 2.4f) - 0.055f;
}

void CottagePorchlight::describe(FieldVisitor& v) {
  v.field("isOn", isOn);
  v.field("lightSwitchSound", lightSwitchSound);
  v.field("playerInRange", playerInRange);
  v.field("pointLight", pointLight);
  v.field("r", r);
}

void CottagePorchlight::onStart() {
  pointLight = entity().getInChildren<Light>();
  r = entity().get<MeshRenderer>();
  // Only ever sets isOn to true; a disabled light leaves the field as it was.
  if (pointLight && pointLight->enabled) isOn = true;
}

void CottagePorchlight::onFrame() {
  if (!playerInRange || !host().input.keyWentDown(Key::E)) return;
  if (lightSwitchSound) playClipAtPoint(host().audio, lightSwitchSound, entity().position());
  if (!pointLight) warnOnce(*this, warnedLight_, "no light on the entity or its children; only the glow switches");
  // isOn decides, not the light's own state, so the glow still alternates when there is no light.
  if (isOn) {
    if (pointLight) pointLight->enabled = false;
    isOn = false;
    setGlow(kGlowOff);
  } else {
    if (pointLight) pointLight->enabled = true;
    setGlow(kGlowOn);
    isOn = true;
  }
}

// The host has no global-illumination report, so the emission colour alone carries the glow.
void CottagePorchlight::setGlow(float level) {
  // The glow is on material index 1, so the list needs at least two entries.
  if (!r || r->materials.size() < 2) {
    warnOnce(*this, warnedRenderer_, "no renderer with a second material; the lamp does not glow");
    return;
  }
  const float g = linearToGamma(level);
  r->materials[1].emission = Color{kYellow.r * g, kYellow.g * g, kYellow.b * g, kYellow.a * g};
}

void CottagePorchlight::lint(LintReport& report) const {
  if (!entity().getInChildren<Light>(true))
    report.warning(*this, "no light on the entity or its children: only the glow switches");
  const auto* renderer = entity().get<MeshRenderer>();
  if (!renderer || renderer->materials.size() < 2)
    report.warning(*this, "the entity's renderer has fewer than two materials: the lamp does not glow");
}

}  // namespace gloam
