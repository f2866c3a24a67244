// Footsteps on every 30th call.
#include "controls/footsteps.h"

#include <utility>

#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "kit/own_parts.h"

namespace gloam {

void FootStepSound::describe(FieldVisitor& v) {
  v.field("timer", timer);
  v.field("m_FootstepSounds", m_FootstepSounds);
  v.field("m_SesKaynagı", m_SesKaynagı);
}

// Replaces whatever the scene data put in the field; lint looks the source up on the entity for
// the same reason.
void FootStepSound::onStart() { m_SesKaynagı = entity().get<AudioSource>(); }

void FootStepSound::FootStepSound_() {
  // c is the count before this call: from timer 0, the 30th call sees 29 and is the first to pass
  // the range check.
  const int c = timer++;
  if (c < kFirstStep || c > kLastStep) return;
  const int count = static_cast<int>(m_FootstepSounds.size());
  if (count < 2 || !m_SesKaynagı) {
    warnOnce(*this, warned_, "needs an audio source and at least two footstep clips; the steps are silent");
    return;
  }
  // Clip 0 is never drawn; the one played moves there so the next step differs.
  const int a = host().random.range(1, count);
  m_SesKaynagı->playOneShot(m_FootstepSounds[a]);
  // Swapping after the play keeps the rule for clip 0. With clips A, B, C and a = 2, C plays and
  // the list becomes C, B, A, so the next draw is between B and A.
  std::swap(m_FootstepSounds[a], m_FootstepSounds[0]);
  timer = 0;
}

void FootStepSound::lint(LintReport& report) const {
  if (m_FootstepSounds.size() < 2)
    report.warning(*this, "m_FootstepSounds holds fewer than two clips: the steps are silent");
  if (!entity().get<AudioSource>()) report.warning(*this, "the entity has no audio source: the steps are silent");
}

}  // namespace gloam
