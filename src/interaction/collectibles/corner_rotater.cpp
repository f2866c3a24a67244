// Turnable corners and their never-reset count.
#include "interaction/collectibles/corner_rotater.h"

#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "interaction/collectibles/object_counter_text.h"
#include "kit/own_parts.h"

namespace gloam {

// RotateCorner starts a turn and adds one to a static total that every instance shares. onFrame
// then moves Corner a little each frame and clears Rotate on arrival, while each instance keeps
// writing the shared total to the counter text.
void CornerRotater::describe(FieldVisitor& v) {
  v.field("RotateYValue", RotateYValue);
  v.field("Rotate", Rotate);
  v.field("smooth", smooth);
  v.field("sesler", sesler);
  v.field("audio", audio);
  v.field("Corner", Corner);
}

void CornerRotater::onStart() { audio = entity().get<AudioSource>(); }

// Rotate turns away a second call only while the turn runs. After that a further call would count
// again, so the entity's own collision shape is removed here as well.
void CornerRotater::RotateCorner() {
  if (Rotate) return;
  Rotate = true;
  playListedClip(*this, audio, sesler, 0, "turn");
  removeOwnCollisionShape(entity());
  ++BulunanRotatorSayisi;
}

void CornerRotater::onFrame() {
  if (Rotate) {
    // The target is an absolute local rotation, not a step: with RotateYValue 90 the corner ends
    // at 90 degrees wherever it began. A smooth of 2 gives a rate of 2 * 1.5 = 3.
    if (!Corner) {
      // Rotate stays set, so the corner still counts once.
      warnOnce(*this, warnedNoCorner_, "Corner is unset; nothing turns");
    } else if (turnToward(Corner->localRotation, fromEuler({0, RotateYValue, 0}), smooth * kTurnRate,
                          host().time.frameTime)) {
      Rotate = false;
    }
  }
  // From the third corner on this no longer writes the text.
  if (BulunanRotatorSayisi <= kCorners)
    writeObjectCounterText(scene(), std::to_string(BulunanRotatorSayisi) + "/" + std::to_string(kCorners));
}

void CornerRotater::lint(LintReport& report) const {
  lintClips(report, *this, sesler, {"the turn"});
  if (!Corner) report.error(*this, "Corner is unset: nothing turns");
  if (!entity().get<AudioSource>()) report.warning(*this, "the entity has no audio source: the corner is silent");
}

}  // namespace gloam
