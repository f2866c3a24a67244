// The growing blur and its delayed start.
#include "menus/pause/blur.h"

#include "host/host.h"
#include "host/render/render_parts.h"

namespace gloam {

// Blur2 copies its own fields into the BlurEffect on its entity, at start and again on each frame
// while Basla is set. BlurIcın waits and then enables the Blur2 it points to.
void Blur2::describe(FieldVisitor& v) {
  v.field("Basla", Basla);
  v.field("iterations", iterations);
  v.field("blurSpread", blurSpread);
  v.field("blurShader", blurShader);
}

void Blur2::onStart() {
  Basla = true;
  effect_ = entity().get<BlurEffect>();
  if (!effect_ || blurShader != kBlurShader) {
    host().log.warn("Blur2 on \"" + entity().name + "\": no blur effect or an unsupported shader; blur off");
    setEnabled(false);
    return;
  }
  pushToEffect();
}

void Blur2::onFrame() {
  if (!Basla) return;
  // From the default 3.0, five frames bring this to about 4.0. Disabling does not reset it, so a
  // later enabling continues from the value reached.
  iterations += 0.2f;
  pushToEffect();
}

// The effect draws only while this behaviour is enabled, as an image effect of the camera.
void Blur2::onEnabled() {
  // Before onStart has run effect_ is still null; pushToEffect then sets the flag from enabled().
  if (effect_) effect_->enabled = true;
}

void Blur2::onDisabled() {
  if (effect_) effect_->enabled = false;
}

void Blur2::pushToEffect() {
  if (!effect_) return;
  effect_->iterations = iterations;
  effect_->blurSpread = blurSpread;
  effect_->enabled = enabled();
}

void BlurIcın::describe(FieldVisitor& v) {
  v.field("Sure", Sure);
  v.field("Blur", Blur);
}

void BlurIcın::onStart() { startSequence(Delay()); }

Sequence BlurIcın::Delay() {
  // The wait counts scaled time, so it stands still while a pause menu holds the time scale at 0.
  co_await wait(Sure);
  if (Blur)
    Blur->setEnabled(true);
  else
    host().log.warn("BlurIcın on \"" + entity().name + "\": Blur is not set");
}

}  // namespace gloam
