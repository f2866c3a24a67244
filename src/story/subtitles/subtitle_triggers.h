// Trigger volumes that show a subtitle line when a body enters them, each once per scene
// load: the trigger volume is removed at the first entry.
#pragma once

#include <string>
#include <string_view>

#include "host/behaviour/behaviour.h"

namespace gloam {

class AdetliAltyaziTetik;

// The shared shape of AltyaziTrigger and AnahtarBulunmaAltyaziTetik: a fixed text key,
// shown for 5 seconds from the first pass that draws it.
class FixedLineTrigger : public Behaviour {
 public:
  bool TriggerEnter = false;
  std::string TriggerNote;
  std::string myFont;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

 protected:
  virtual std::string_view textKey() const = 0;

 private:
  Sequence Delay(float Value);
};

class AltyaziTrigger : public FixedLineTrigger {
  GLOAM_PART(AltyaziTrigger)
 protected:
  std::string_view textKey() const override { return "Subtitle13"; }
};

class AnahtarBulunmaAltyaziTetik : public FixedLineTrigger {
  GLOAM_PART(AnahtarBulunmaAltyaziTetik)
 protected:
  std::string_view textKey() const override { return "Subtitle14"; }
};

// An authored line for 3 seconds, or one report to a counted subtitle instead.
class GenelAltyaziTetik : public Behaviour {
  GLOAM_PART(GenelAltyaziTetik)
 public:
  std::string AltyaziMesajiString;  // text key
  std::string AltyaziMesajı;
  bool TriggerEnter = false;
  bool AdetliMi = false;
  AdetliAltyaziTetik* AdetliAltyazi = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

 private:
  Sequence Delay(float Value);
};

// An authored line shown from 2 to 6 seconds after entry.
class GecikmeliAltyazi : public Behaviour {
  GLOAM_PART(GecikmeliAltyazi)
 public:
  bool TriggerEnter = false;
  std::string TriggerNote;  // authored as a text key, replaced by its text
  int TriggerSira = 0;      // not used

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

 private:
  Sequence Delay1(float Value);
  Sequence Delay2(float Value);
};

// Two authored lines in turn, 4 seconds each.
class DelayliAltyaziTetik : public Behaviour {
  GLOAM_PART(DelayliAltyaziTetik)
 public:
  bool TriggerEnter = false;
  std::string TriggerNote1;  // authored as text keys, replaced by their texts
  std::string TriggerNote2;
  std::string TriggerNote;  // the line on screen
  int TriggerSira = 0;      // set to 0, not used otherwise

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

 private:
  Sequence Delay1(float Value);
  Sequence Delay2(float Value);
};

}  // namespace gloam
