// The passage door: locked until a progress-store key reads 1, decided once before the first
// frame. A refused tap plays the refusal clip and shows the refusal line for 8 seconds; an
// unlocked door turns open and brings up the loading panel for the next scene.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"
#include "interaction/doors/euler_target.h"

namespace gloam {

class AudioSource;
struct AudioClip;

class DoorLockedScript : public Behaviour {
  GLOAM_PART(DoorLockedScript)
 public:
  bool open = false;
  float DoorOpenAngle = 270;  // degrees about the local y axis
  float DoorCloseAngle = 0;   // not read
  float smooth = 2;
  bool once = true;
  bool Locked = false;                   // decided before the first frame
  std::vector<const AudioClip*> sesler;  // 0: opening, 1: refusal
  AudioSource* audio = nullptr;          // the entity's own, set before the first frame
  std::string ProgressKeyName;           // empty: never locked
  Entity* GenelScreen = nullptr;
  Entity* LoadingScreen = nullptr;
  int DoorIndex = 0;  // 1, 2: refusal line; 3, 4: start position for the next scene
  std::string myFont;
  std::string TipText;
  bool TipTextOpen = false;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void onGui(Gui& gui) override;

  void ChangeDoorState();

  // The clips this door needs that the scene does not give.
  void lint(LintReport& report) const override;

 private:
  Sequence Delay();
  void handOver();
  bool warnedNoScreens_ = false;
  EulerTarget target_;  // the open rotation
};

}  // namespace gloam
