// The keyed dream-street door AnahtarliBolumKapisi: it swings open once enough chapter-door
// keys are found; beyond it the chapter goes on, nothing is recorded.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"
#include "interaction/gates/missing_object_line.h"

namespace gloam {

class AudioSource;
struct AudioClip;

class AnahtarliBolumKapisi : public Behaviour, public MissingObjectFields {
  GLOAM_PART(AnahtarliBolumKapisi)
 public:
  static inline int BulunanObjeSayisi = 0;
  // Also writes the new count to the log.
  static void BulunanObjeSayisiniArttir();
  static void resetCounters() { BulunanObjeSayisi = 0; }

  static constexpr double kLineSeconds = 10.0;

  std::vector<const AudioClip*> sesler;  // 0: opening, 1: refusal
  AudioSource* audio = nullptr;
  bool open = false;
  float DoorOpenAngle = 90;  // degrees about the local z axis
  float smooth = 2;
  bool once = true;

  ~AnahtarliBolumKapisi() override;
  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void onGui(Gui& gui) override;

  void KapıyıAc();

  void lint(LintReport& report) const override;

 private:
  Sequence Delay();
  static inline AnahtarliBolumKapisi* lastStarted_ = nullptr;
};

}  // namespace gloam
