// ButtonsInactive and DeadMenuTimeStop.
#include "menus/pause/screen_helpers.h"

#include "host/host.h"

namespace gloam {

void ButtonsInactive::describe(FieldVisitor& v) {
  v.field("btn1", btn1);
  v.field("btn2", btn2);
  v.field("Active", Active);
}

void ButtonsInactive::check() {
  if (Active)
    ButtonsinActive();
  else
    ButtonsActive();
}

void ButtonsInactive::ButtonsinActive() {
  if (btn1) btn1->setActive(false);
  if (btn2) btn2->setActive(false);
  Active = false;
}

void ButtonsInactive::ButtonsActive() {
  if (btn1) btn1->setActive(true);
  if (btn2) btn2->setActive(true);
  Active = true;
}

// Runs when the death menu's entity first becomes active.
void DeadMenuTimeStop::onStart() { host().time.timeScale = 0; }

}  // namespace gloam
