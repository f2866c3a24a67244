// FootStepSound: the scene data calls FootStepSound_() as the player walks; every 30th call
// plays a random footstep clip, never the one played last.
#pragma once

#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class AudioSource;

class FootStepSound : public Behaviour {
  GLOAM_PART(FootStepSound)
 public:
  static constexpr int kFirstStep = 29;  // calls counted before a step plays
  static constexpr int kLastStep = 58;

  int timer = 0;                                   // calls since the last step
  std::vector<const AudioClip*> m_FootstepSounds;  // at least 2; clip 0 is the one played last
  AudioSource* m_SesKaynagı = nullptr;             // the own audio source, taken before the first frame

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;

  void FootStepSound_();

 private:
  bool warned_ = false;
};

}  // namespace gloam
