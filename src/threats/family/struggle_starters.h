// What starts the family struggles: the wife's after the opening view (ActiveScript2, before
// its first frame), the daughter's after she is dragged into the room (ActiveScript, a body
// entering its trigger volume). Each enables its struggle, which was disabled in the scene.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class Animator;
class KarimizOlum;
class KizimizOlum;

class ActiveScript : public Behaviour {
  GLOAM_PART(ActiveScript)
 public:
  static constexpr double kDragLead = 0.5;  // the dragging ends this long before its clip
  static constexpr double kSoundSeconds = 15.0;

  KizimizOlum* script = nullptr;       // disabled in the scene until enabled here
  Entity* DuranKiz = nullptr;          // the daughter standing in the room before the attack
  Entity* OdayaGiris = nullptr;        // the scripted view into the room
  Entity* Suruklenme = nullptr;        // the dragging scene
  Animator* SuruklenmeAnim = nullptr;  // its first clip times the dragging
  Entity* Player = nullptr;
  Entity* Controls = nullptr;
  Entity* SesObjesi = nullptr;  // an entity with a sound, shown 15 s after the entry

  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;

 private:
  Sequence KurtulmaAnimDelay();
  Sequence SoundDelay();
};

class ActiveScript2 : public Behaviour {
  GLOAM_PART(ActiveScript2)
 public:
  static constexpr double kOpeningSeconds = 6.14;

  KarimizOlum* script = nullptr;  // disabled in the scene until enabled here
  Entity* Giris = nullptr;        // the opening view, hidden when the struggle starts

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;

 private:
  Sequence KurtulmaAnimDelay();
};

}  // namespace gloam
