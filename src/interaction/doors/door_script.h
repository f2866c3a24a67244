// The plain door that a tap opens once, and its small helpers: the trigger volume that opens
// such a door, the tap-anywhere animator switch, and a door sound that nothing calls.
#pragma once

#include "host/behaviour/behaviour.h"
#include "interaction/doors/euler_target.h"

namespace gloam {

class Animator;

// Opens once, easing its local rotation to (0, 0, DoorOpenAngle); no way back.
class DoorScript : public Behaviour {
  GLOAM_PART(DoorScript)
 public:
  bool open = false;
  float DoorOpenAngle = 90;  // degrees about the local z axis
  float DoorCloseAngle = 0;  // not read
  float smooth = 2;          // easing rate, per second
  bool once = true;          // the door turns only while this holds

  void describe(FieldVisitor& v) override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  void ChangeDoorState();

 private:
  // The open rotation, made again only when DoorOpenAngle changes.
  EulerTarget target_;
};

// A trigger volume that opens a DoorScript door when any body walks in, once per load.
class KapıAcmaTrigger : public Behaviour {
  GLOAM_PART(KapıAcmaTrigger)
 public:
  Entity* Kapı = nullptr;
  DoorScript* KapıScript = nullptr;  // fetched from Kapı before the first frame

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

// Enables its animator on every tap anywhere on the screen.
class DoorOpenTrigger : public Behaviour {
  GLOAM_PART(DoorOpenTrigger)
 public:
  Animator* anim = nullptr;

  void describe(FieldVisitor& v) override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  bool warnedNoAnimator_ = false;
};

// ChangeDoorState() only plays the entity's own audio source; its door fields are not read.
class KilitliKapıSesi : public Behaviour {
  GLOAM_PART(KilitliKapıSesi)
 public:
  bool open = false;
  float DoorOpenAngle = 90;
  float DoorCloseAngle = 0;
  float smooth = 2;
  bool once = true;

  void describe(FieldVisitor& v) override;

  void ChangeDoorState();
};

}  // namespace gloam
