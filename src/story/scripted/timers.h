// Timers of the scripted scenes: a sound at intervals, hands that come later, an entity
// hidden after a countdown, a delayed start, and the forest chapter's timed opening. All
// count scaled time, so they stand still while time is stopped.
#pragma once

#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

// Plays its entity's sound first after Dongu1 seconds, then every Dongu2 seconds.
class BelliAralıklarlaSes : public Behaviour {
  GLOAM_PART(BelliAralıklarlaSes)
 public:
  float Dongu1 = 0;
  float Dongu2 = 0;
  float GecenZaman = 0;
  int DonguDegeri = 0;
  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;
};

// Shows the hands once the countdown runs out, then removes itself.
class EllerSonradanGelsin : public Behaviour {
  GLOAM_PART(EllerSonradanGelsin)
 public:
  float Countdown = 0;
  Entity* Hands = nullptr;
  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;
};

// Hides `hand` once the countdown runs out, and again in every later frame.
class ObjeDelete : public Behaviour {
  GLOAM_PART(ObjeDelete)
 public:
  Entity* hand = nullptr;
  float countdown = 0;
  void describe(FieldVisitor& v) override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  bool warned_ = false;
};

// Starts its entity's animator, or shows a list of entities, GecikmeSuresi seconds after
// the scene starts.
class ZamanAyarlamaScript : public Behaviour {
  GLOAM_PART(ZamanAyarlamaScript)
 public:
  enum class GecikicekObje { Anim = 0, Obje = 1, Audio = 2 };
  GecikicekObje Objetipi = GecikicekObje::Anim;
  float GecikmeSuresi = 0;
  std::vector<Entity*> Objeler;
  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;

 private:
  Sequence AnimDelay();
  Sequence ObjeDelay();
};

// The forest opening: the scene runs 10 % fast with the controls hidden; the old hands go
// at 32.5 s left, and at 0 the new hands and the controls come and time runs at 1.
class OrmanBaslangic : public Behaviour {
  GLOAM_PART(OrmanBaslangic)
 public:
  float CountDown = 0;
  Entity* Controls = nullptr;
  Entity* eskiel = nullptr;  // the old hands
  Entity* yeniel = nullptr;  // the new hands
  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  bool warned_ = false;
};

}  // namespace gloam
