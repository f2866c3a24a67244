// The dream chapter 7 finale on Hilde's entity: a tap on her either refuses with the
// missing-objects line while the chapter's objects (the knife) are missing, or plays the
// stabbing: the player and the interface go, four sounds on a fixed timetable, the end
// splash at 12 s and the nightmare progress raised (never lowered).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class Animator;
class AudioSource;
class Log;
class UiImage;
struct AudioClip;

class Dream7HildeBicaklama : public Behaviour {
  GLOAM_PART(Dream7HildeBicaklama)
 public:
  static constexpr std::string_view kMessageKey = "EksikNesne_Note";
  static constexpr double kMessageSeconds = 10.0;
  static constexpr double kSes1Seconds = 2.3;
  static constexpr double kSes2Seconds = 3.0;
  static constexpr double kSes3Seconds = 3.05;
  static constexpr double kSes4Seconds = 9.0;
  static constexpr double kEndSeconds = 12.0;

  // Shared by every instance and kept across scene loads; each instance's start resets it.
  static inline int BulunanObjeSayisi = 0;
  // Counts one found object and logs the new count (to the log of the scene last started).
  static void BulunanObjeSayisiniArttir();

  int GerekliObjeSayisi = 0;
  std::string HataMesajı;  // looked up from "EksikNesne_Note" before the first frame
  bool HataMesajıGoster = false;
  std::vector<const AudioClip*> sesler;  // four clips, by index 0 to 3
  AudioSource* SesKaynagı1 = nullptr;
  AudioSource* SesKaynagı2 = nullptr;
  AudioSource* SesKaynagı3 = nullptr;
  std::string myFont;
  Animator* HildeIdleAnim = nullptr;  // disabled when the finale starts
  Entity* Player = nullptr;
  int LevelSelectButtonIndex = 0;
  Entity* SplashScreen = nullptr;
  UiImage* SettingsButton = nullptr;  // disabled during the finale
  std::vector<Entity*> OffUIs;        // hidden during the finale, in list order

  ~Dream7HildeBicaklama() override;
  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

  // Dispatched by the interaction ray for a tap on "DreamHilde". No once-only guard.
  void HildeyıBıcakla();

 private:
  void startFinale();
  void playSes(AudioSource* source, std::size_t clip);
  Sequence Ses1Delay();
  Sequence Ses2Delay();
  Sequence Ses3Delay();
  Sequence Ses4Delay();
  Sequence BitisDelay();
  Sequence HataMesajıDelay();
  // The class-wide count has no scene of its own to log to: it logs where the last instance
  // started, until that instance goes.
  static inline Log* counterLog_ = nullptr;
  Log* log_ = nullptr;
};

}  // namespace gloam
