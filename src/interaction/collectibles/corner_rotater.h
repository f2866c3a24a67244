// CornerRotater: a corner that a tap turns about its local y axis, with a class-wide count of
// turned corners out of 2 that is never reset and carries over from one scene load to the next.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class AudioSource;
struct AudioClip;

class CornerRotater : public Behaviour {
  GLOAM_PART(CornerRotater)
 public:
  // Corners turned in this run of the program; the game never resets it.
  static inline int BulunanRotatorSayisi = 0;
  static void RotatorSayisiniArttir() { ++BulunanRotatorSayisi; }
  // For tests only: a fresh run of the program.
  static void resetCounters() { BulunanRotatorSayisi = 0; }

  static constexpr int kCorners = 2;
  static constexpr float kTurnRate = 1.5f;

  float RotateYValue = 0;  // target angle of Corner about its local y axis, degrees
  bool Rotate = false;     // the corner is turning
  float smooth = 2;
  std::vector<const AudioClip*> sesler;  // 0: the turn
  AudioSource* audio = nullptr;
  Entity* Corner = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;

  void RotateCorner();

  void lint(LintReport& report) const override;

 private:
  bool warnedNoCorner_ = false;
};

}  // namespace gloam
