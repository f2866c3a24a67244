// SettingPrefs: the main menu's controller. Reads the progress keys at start, refreshes
// every caption, applies the stored graphics quality, shows the heart counter, unlocks the
// chapter buttons, and starts a new game at once or after a confirmation.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class UiButton;
class UiImage;
class UiText;

class SettingPrefs : public Behaviour {
  GLOAM_PART(SettingPrefs)
 public:
  // Copies of the progress keys, read before the first frame.
  int CurrentLevel = 0;
  int KabusCurrentLevel = 0;
  int KacisCurrentLevel = 0;
  int IsThereSave = 0;
  int QualityLevelIndex = 0;
  std::string Dil = "EN";  // not used by the menu

  std::vector<UiButton*> Butonlar;              // the 30 chapter buttons
  std::vector<Entity*> Kilitler;                // the lock icon over each, same indices
  UiButton* KabusBolumleriButton = nullptr;     // not read
  UiButton* KacisBolumleriButton = nullptr;     // not read
  UiImage* KabusBolumleriKilitImage = nullptr;  // not read
  UiImage* KacisBolumleriKilitImage = nullptr;  // not read
  std::vector<Entity*> KaliteArkaPlanlar;       // highlights of the low, medium and high buttons
  UiText* TotalHeartText = nullptr;
  Entity* ThanksPanel = nullptr;
  UiText* ThankPanelOkayText = nullptr;
  std::vector<UiText*> LevelHeaders;    // chapter button captions
  std::vector<UiText*> GeneralHeaders;  // every other caption; entry 0 unused
  UiText* text1 = nullptr;              // return button of the story panel
  UiText* text2 = nullptr;              // return button of the about-us panel

  void describe(FieldVisitor& v) override;
  void onLoad() override;
  void onStart() override;

  // Bound operations.
  void NewGameButtonBehavior();
  void ChangeLanguage(const std::string& Lang);
  void GraphicSettings(int index);
  void CloseThankPanel();
  void SetHeart();
  void OpenThanksPanel();

  // The caption refresh, in its fixed order.
  void LanguageSettings();
  // Makes the buttons that the copied progress values unlock interactable, hides their locks.
  void UnlockChapterButtons();

 private:
  void header(std::size_t index, const char* key);
  void unlockButton(int index);
};

}  // namespace gloam
