// The trap door's three phases: closed, opening, slamming, then shut for good.
#include "interaction/doors/hilde_trap_door.h"

#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "kit/own_parts.h"

namespace gloam {

// Moves a door through opening and slamming, steered by three flags. The first tap sets open, and
// onFrame turns toward OpenValues while once holds. Arrival clears once and sets close, which
// starts the turn toward CloseValues; arriving there clears close and ends the movement.
void HildeKapıyıArkadanKapatıcak::describe(FieldVisitor& v) {
  v.field("OpenValues", OpenValues);
  v.field("CloseValues", CloseValues);
  v.field("SesKontrol", SesKontrol);
  v.field("once", once);
  v.field("open", open);
  v.field("close", close);
  v.field("smooth", smooth);
  v.field("sesler", sesler);
  v.field("audio", audio);
}

void HildeKapıyıArkadanKapatıcak::onStart() { audio = entity().get<AudioSource>(); }

void HildeKapıyıArkadanKapatıcak::ChangeDoorState() {
  // Nothing here clears open, so this branch takes later taps in all phases, even while the door
  // is still moving.
  if (open) {
    playListedClip(*this, audio, sesler, 2, "later tap");
    return;
  }
  open = true;
  if (SesKontrol) playListedClip(*this, audio, sesler, 0, "opening");
}

void HildeKapıyıArkadanKapatıcak::onFrame() {
  Quat& rotation = entity().localRotation;
  const float dt = host().time.frameTime;
  if (open && once) {
    // With smooth at 2, the opening rate is 3 and the slam rate 20.
    if (turnToward(rotation, openTarget_.at(OpenValues), smooth * kOpenRate, dt)) {
      // The slam starts in the next frame, because its branch is the else of this one.
      close = true;
      once = false;
    }
  } else if (close && !once) {
    if (turnToward(rotation, closeTarget_.at(CloseValues), smooth * kSlamRate, dt)) {
      // Played on arrival at the shut rotation, not when the slam starts; clearing close keeps it
      // from repeating.
      playListedClip(*this, audio, sesler, 1, "slam");
      close = false;
    }
  }
}

void HildeKapıyıArkadanKapatıcak::lint(LintReport& report) const {
  static constexpr const char* kPurpose[] = {"opening", "slam", "later tap"};
  for (std::size_t i = SesKontrol ? 0 : 1; i < 3; ++i)  // clip 0 plays only with SesKontrol
    if (i >= sesler.size() || !sesler[i])
      report.warning(*this,
                     "sesler has no clip " + std::to_string(i) + " (" + kPurpose[i] + "): that sound is skipped");
  if (!entity().get<AudioSource>()) report.warning(*this, "the entity has no audio source: the door is silent");
}

}  // namespace gloam
