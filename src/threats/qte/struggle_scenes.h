// The three prepared scenes of a struggle (the struggle itself, the escape, the death) and the two
// ways a settled struggle gives way to the next; the tap challenges and the family struggles share
// them. An unset reference is skipped, as in every scripted step.
#pragma once

#include "host/animation/animator.h"
#include "host/scene/entity.h"
#include "threats/family/switches.h"

namespace gloam {

struct StruggleScenes {
  Entity* BogusmaItem = nullptr;  // the struggle scene
  Animator* BogusmaAnim = nullptr;
  Entity* KurtulmaItem = nullptr;    // the escape scene
  Animator* KurtulmaAnim = nullptr;  // its first clip times the escape
  Entity* OlmeItem = nullptr;        // the death scene
  Animator* OlmeAnim = nullptr;      // its first clip times the fail sequence

  // The struggle scene gives way to the escape scene and its animation.
  void playEscape() {
    sequence_steps::show(BogusmaItem, false);
    sequence_steps::run(BogusmaAnim, false);
    sequence_steps::show(KurtulmaItem, true);
    sequence_steps::run(KurtulmaAnim, true);
  }
  // The struggle scene gives way to the death scene and its animation.
  void playDeath() {
    sequence_steps::run(BogusmaAnim, false);
    sequence_steps::show(BogusmaItem, false);
    sequence_steps::show(OlmeItem, true);
    sequence_steps::run(OlmeAnim, true);
  }
  double escapeClipSeconds() const { return KurtulmaAnim ? KurtulmaAnim->firstClipLength() : 0.0; }
};

}  // namespace gloam
