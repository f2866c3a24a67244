// The trap door: the first tap opens it slowly; once open it slams shut at once by itself,
// and never moves again. Every later tap only plays clip 2.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"
#include "interaction/doors/euler_target.h"

namespace gloam {

class AudioSource;
struct AudioClip;

class HildeKapıyıArkadanKapatıcak : public Behaviour {
  GLOAM_PART(HildeKapıyıArkadanKapatıcak)
 public:
  Vec3 OpenValues{0, 0, 0};   // local Euler degrees of the open door
  Vec3 CloseValues{0, 0, 0};  // local Euler degrees of the shut door
  bool SesKontrol = false;    // play clip 0 on the first tap
  bool once = true;           // the opening phase is running or not yet done
  bool open = false;          // tapped once
  bool close = false;         // the slam phase is running
  float smooth = 2;
  std::vector<const AudioClip*> sesler;  // 0: opening, 1: slam, 2: every later tap
  AudioSource* audio = nullptr;

  // Opening runs at 1.5 times the rate, the slam at 10 times.
  static constexpr float kOpenRate = 1.5f;
  static constexpr float kSlamRate = 10.0f;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;

  void ChangeDoorState();

  void lint(LintReport& report) const override;

 private:
  EulerTarget openTarget_, closeTarget_;
};

}  // namespace gloam
