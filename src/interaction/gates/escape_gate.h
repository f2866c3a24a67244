// The escape-chapter exit gate KacısBolumleriKapı with its class-wide found-object counter,
// and the two trigger volumes that work it: one that tries the gate after a delay, one that
// counts a found object once.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"
#include "interaction/gates/missing_object_line.h"

namespace gloam {

class AdetliAltyaziTetik;
class AdetliOutlineEffect;
class AudioSource;
class UiButton;
class UiText;
struct AudioClip;

class KacısBolumleriKapı : public Behaviour, public MissingObjectFields {
  GLOAM_PART(KacısBolumleriKapı)
 public:
  // Shared by every gate of the class and kept across scene loads; each gate's start resets it.
  static inline int BulunanObjeSayisi = 0;
  static void BulunanObjeSayisiniArttir() { ++BulunanObjeSayisi; }
  static void resetCounters() { BulunanObjeSayisi = 0; }

  static constexpr double kLineSeconds = 5.0;

  Entity* BitisButtonlariPanel = nullptr;  // not used
  UiButton* DevamButtonu = nullptr;        // not used
  std::vector<const AudioClip*> sesler;    // 0: success, 1: refusal
  AudioSource* audio = nullptr;
  int ToplanicakObjeArayüzGoster = 0;  // 1: show the count in the object counter text
  int LevelSelectButtonIndex = 0;
  AdetliAltyaziTetik* AltyaziKapat = nullptr;
  Entity* SplashScreen = nullptr;
  UiText* ObjeToplamUI = nullptr;  // found when the behaviour loads

  void describe(FieldVisitor& v) override;
  void onLoad() override;
  void onStart() override;
  void onFrame() override;
  void onGui(Gui& gui) override;

  void KapıyıAc();

  void lint(LintReport& report) const override;

 private:
  void open();
  Sequence Delay();
};

// Tries its gate DelayTime seconds after every entry; the trigger volume stays.
class TetikliBolumGecis : public Behaviour {
  GLOAM_PART(TetikliBolumGecis)
 public:
  float DelayTime = 0;
  KacısBolumleriKapı* Kapi = nullptr;

  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;

 private:
  Sequence Delay();
};

// Counts one found object for KacısBolumleriKapı on the first entry.
class TetikliObjeler : public Behaviour {
  GLOAM_PART(TetikliObjeler)
 public:
  bool Birkez = false;  // already counted
  bool AdetliOutlineVarMi = false;
  AdetliOutlineEffect* Adetli = nullptr;

  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

}  // namespace gloam
