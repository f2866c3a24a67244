// Timed list narration: a chapter's lines chosen by the loaded scene's index, each shown
// from its start time for its display time, one after the other, on a clock of scaled
// time. The ground floor's variant adds two lines that triggers release.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"
#include "kit/subtitle_style.h"
#include "story/narration/narration_tables.h"

namespace gloam {

class TimedNarration : public Behaviour {
 public:
  std::string myFont;
  float Time_ = 0;
  std::vector<std::string> AltyaziList;
  std::vector<float> AltyaziZamanlama;
  std::vector<float> AltyaziGosterimSure;
  bool AltyaziGoster = false;
  std::string GosterilecekAltYazi;
  int LoadedLevel = 0;
  int Sira = 0;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

  // Fills the lists; the argument is ignored, the lines follow LoadedLevel.
  virtual void AltyazilariSec(int Index);

 protected:
  virtual std::span<const NarrationLine> linesFor(int sceneIndex) const = 0;
  virtual SubtitleRect rect() const { return SubtitleRect::Standard; }
  // Looks up and keeps the lines in the current language.
  void fill(std::span<const NarrationLine> table);

 private:
  Sequence Delay(float Value);
};

// The story chapters, in the wide rectangle. The depiction scene's lines exist in Turkish
// and English only: any other language shows them in English.
class Altyazilar : public TimedNarration {
  GLOAM_PART(Altyazilar)
 public:
  void AltyazilariSec(int Index) override;

 protected:
  std::span<const NarrationLine> linesFor(int i) const override { return storyNarration(i); }
  SubtitleRect rect() const override { return SubtitleRect::Wide; }
};

class AltyazilarOrman : public TimedNarration {
  GLOAM_PART(AltyazilarOrman)
 protected:
  std::span<const NarrationLine> linesFor(int i) const override { return forestNarration(i); }
};

// The ground floor: one timed line, plus the first-note line (shown 5 s) and the computer
// line (shown 5 s, 18 s after it is asked for).
class AltyazilarZemin : public TimedNarration {
  GLOAM_PART(AltyazilarZemin)
 public:
  std::vector<std::string> AltyaziTetikliList;
  bool IlkNotTrigger = false;
  bool BilgisayarTrigger = false;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

  void IlkNotuAc();
  void BilgisayarNotuAc();

  // Started by the first-note trigger and by the computer scene as sequences of this behaviour.
  Sequence Delay2(float Value);
  Sequence Delay3(float Value);

 protected:
  std::span<const NarrationLine> linesFor(int) const override { return groundFloorNarration(); }

 private:
  Sequence Delay4(float Value);
};

// A trigger volume that releases the ground floor's first-note line, once: it removes its
// own entity.
class AltyazilarZeminTetik1 : public Behaviour {
  GLOAM_PART(AltyazilarZeminTetik1)
 public:
  AltyazilarZemin* Altyazi = nullptr;

  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

}  // namespace gloam
