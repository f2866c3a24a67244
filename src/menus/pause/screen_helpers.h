// Small helpers of the pause and death screens: a pair of buttons shown or hidden
// together, and a death menu that stops time when it first shows.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class ButtonsInactive : public Behaviour {
  GLOAM_PART(ButtonsInactive)
 public:
  Entity* btn1 = nullptr;
  Entity* btn2 = nullptr;
  bool Active = true;

  void describe(FieldVisitor& v) override;

  // Hides both when they show, shows both when they are hidden.
  void check();
  void ButtonsinActive();
  void ButtonsActive();
};

class DeadMenuTimeStop : public Behaviour {
  GLOAM_PART(DeadMenuTimeStop)
 public:
  void onStart() override;
};

}  // namespace gloam
