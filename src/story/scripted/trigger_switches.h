// Trigger volumes that switch something when any body enters them: an animator, an
// entity, a pair of cameras or entities, a trap plane, a sound. One-shot triggers remove
// their own trigger volume at the first entry; the others react to every entry.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class Animator;
class Camera;

// Disabled until the entry, then enabled for good (one-shot).
class Trigger : public Behaviour {
  GLOAM_PART(Trigger)
 public:
  Animator* anim = nullptr;
  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

// Enabled at the entry and left running (one-shot).
class AnimasyonSinirsizTetik : public Behaviour {
  GLOAM_PART(AnimasyonSinirsizTetik)
 public:
  Animator* anim = nullptr;
  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

// Enabled at the entry for the length of its first clip (one-shot).
class AnimasyonTrigger : public Behaviour {
  GLOAM_PART(AnimasyonTrigger)
 public:
  Animator* anim = nullptr;
  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;

 private:
  Sequence AnimDelay();
};

// Flips the animator's enabled flag (one-shot).
class AnimOnOffTrigger : public Behaviour {
  GLOAM_PART(AnimOnOffTrigger)
 public:
  Animator* Obje = nullptr;
  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

// Flips the entity's own active flag (one-shot).
class ObjeOnOff : public Behaviour {
  GLOAM_PART(ObjeOnOff)
 public:
  Entity* Obje = nullptr;
  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

// Every entry: camera1 off, camera2 on.
class CameraChangeTrigger : public Behaviour {
  GLOAM_PART(CameraChangeTrigger)
 public:
  Camera* camera1 = nullptr;
  Camera* camera2 = nullptr;
  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

// pickup shown, pickup1 hidden until an entry swaps them (every entry).
class ArabaSilTrigger : public Behaviour {
  GLOAM_PART(ArabaSilTrigger)
 public:
  Entity* pickup = nullptr;
  Entity* pickup1 = nullptr;
  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

// The look-behind trap: its plane appears at the entry; the behaviour then removes itself.
class ArkanaBakTuzakScript : public Behaviour {
  GLOAM_PART(ArkanaBakTuzakScript)
 public:
  Entity* Plane = nullptr;
  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

// The trap's second half: hides the plane and the note named "20" (one-shot).
class ArkanaBakTuzakScript2 : public Behaviour {
  GLOAM_PART(ArkanaBakTuzakScript2)
 public:
  Entity* Plane = nullptr;
  Entity* Note = nullptr;  // always the entity named "20"
  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

// Plays the entity's own sound once; when it has played, a second, box-shaped volume of
// the entity goes too.
class SesTrigger : public Behaviour {
  GLOAM_PART(SesTrigger)
 public:
  bool Birkez = false;
  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;

 private:
  Sequence Delay(float value);
};

}  // namespace gloam
