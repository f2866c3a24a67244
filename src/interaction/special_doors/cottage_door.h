// CottageDoor: a door that the player opens and closes with the key E while standing within
// 2 units of it, with a prompt on screen and a squeak. The open or closed status flips only
// when a movement ends.
#pragma once

#include <string>

#include "host/behaviour/behaviour.h"

namespace gloam {

class CottageDoor : public Behaviour {
  GLOAM_PART(CottageDoor)
 public:
  static constexpr float kRange = 2;           // the player counts as in range below this distance
  static constexpr float kDoneDegrees = 0.5f;  // a movement ends this close to its target
  static constexpr int kPromptFontSize = 35;

  float doorOpenAngle = 90;
  float doorClosedAngle = 0;
  float speed = 10;
  const AudioClip* doorSqueak = nullptr;
  std::string font;
  Quat doorOpen{1, 0, 0, 0};
  Quat doorClosed{1, 0, 0, 0};
  bool doorStatus = false;  // the door counts as open
  bool playerInRange = false;
  Entity* player = nullptr;  // the entity tagged "Player", found before the first frame

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

  static Rect promptRect(int w, int h);

 private:
  Sequence moveDoor(Quat target);
};

}  // namespace gloam
