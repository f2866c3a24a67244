// Room lights: IsıklarinAcılmasi, a switch (tag "İsiklar") that plays its sound and, on the
// first use only, switches its lights on one by one after random delays of 4 to 6 seconds;
// OtomatikIsıklar, a trigger volume that uses such a switch whenever a body enters it.
#pragma once

#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class IsıklarinAcılmasi : public Behaviour {
  GLOAM_PART(IsıklarinAcılmasi)
 public:
  static constexpr int kShortestDelay = 4;  // seconds, inclusive
  static constexpr int kLongestDelay = 7;   // seconds, exclusive

  std::vector<Entity*> Lights;  // switched on in list order
  bool Bikez = false;           // the lights were started
  int index = 0;                // the next light to switch on

  void describe(FieldVisitor& v) override;
  void lint(LintReport& report) const override;

  void IsıklariAc();

 private:
  Sequence Delay(int value);
  bool warned_ = false;
};

class OtomatikIsıklar : public Behaviour {
  GLOAM_PART(OtomatikIsıklar)
 public:
  IsıklarinAcılmasi* Isıklar = nullptr;

  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;

 private:
  bool warned_ = false;
};

}  // namespace gloam
