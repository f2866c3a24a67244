// The main menu's start-up, captions, chapter unlocking, quality, hearts and new game.
#include "menus/main_menu/setting_prefs.h"

#include "core/progress.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "kit/captions.h"
#include "menus/main_menu/chapter_unlock.h"
#include "menus/main_menu/menu.h"
#include "menus/main_menu/menu_loading.h"
#include "menus/main_menu/menu_manager.h"
#include "menus/settings/graphics_quality.h"

namespace gloam {

// Brings the main menu into line with the stored progress and settings, and handles its buttons.
// onStart() copies the stored values into fields, then fills the captions, applies the quality,
// shows the hearts and unlocks chapters, in that order. The later steps work from those fields, so
// the reads must come first. Captions are plain text set once, which is why a language change runs
// LanguageSettings() again. Missing widgets are skipped, so one unset field does not stop the rest
// of the start-up.
void SettingPrefs::describe(FieldVisitor& v) {
  v.field("CurrentLevel", CurrentLevel);
  v.field("KabusCurrentLevel", KabusCurrentLevel);
  v.field("KacisCurrentLevel", KacisCurrentLevel);
  v.field("IsThereSave", IsThereSave);
  v.field("QualityLevelIndex", QualityLevelIndex);
  v.field("Dil", Dil);
  v.field("Butonlar", Butonlar);
  v.field("Kilitler", Kilitler);
  v.field("KabusBolumleriButton", KabusBolumleriButton);
  v.field("KacisBolumleriButton", KacisBolumleriButton);
  v.field("KabusBolumleriKilitImage", KabusBolumleriKilitImage);
  v.field("KacisBolumleriKilitImage", KacisBolumleriKilitImage);
  v.field("KaliteArkaPlanlar", KaliteArkaPlanlar);
  v.field("TotalHeartText", TotalHeartText);
  v.field("ThanksPanel", ThanksPanel);
  v.field("ThankPanelOkayText", ThankPanelOkayText);
  v.field("LevelHeaders", LevelHeaders);
  v.field("GeneralHeaders", GeneralHeaders);
  v.field("text1", text1);
  v.field("text2", text2);
}

void SettingPrefs::onLoad() {
  host().analytics.report("MainMenuOpened");
  host().time.targetFrameRate = 300;
}

void SettingPrefs::onStart() {
  auto& store = *host().store;
  // Reset at every start of the menu, so a value left by an earlier scene does not carry over.
  store.setInt(keys::ControlIndex, 0);
  CurrentLevel = store.getInt(keys::CurrentLevel);
  KabusCurrentLevel = store.getInt(keys::KabusCurrentLevel);
  KacisCurrentLevel = store.getInt(keys::KacisCurrentLevel);
  // NewGameButtonBehavior() tests this copy, so a save written to the store after this point is
  // not noticed until the menu starts again.
  IsThereSave = store.getInt(keys::IsThereSave);
  LanguageSettings();
  QualityLevelIndex = store.getInt(keys::QualityLevelIndex);
  // Uses the same path as a change of quality, so the highlight also moves to the stored index.
  GraphicSettings(QualityLevelIndex);
  SetHeart();
  UnlockChapterButtons();
}

void SettingPrefs::unlockButton(int index) {
  // A negative index turns into a huge unsigned value here and fails the size checks below.
  const auto i = static_cast<std::size_t>(index);
  // Butonlar and Kilitler run in parallel: entry i of one belongs to entry i of the other. Both
  // are checked before either is touched, so a button cannot become tappable while its lock still
  // shows.
  if (i >= Butonlar.size() || i >= Kilitler.size() || !Butonlar[i] || !Kilitler[i]) {
    host().log.warn("SettingPrefs: chapter button " + std::to_string(index) + " or its lock is not set; not unlocked");
    return;
  }
  Butonlar[i]->interactable = true;
  Kilitler[i]->setActive(false);
}

void SettingPrefs::UnlockChapterButtons() {
  // Story 3, nightmare 0 and escape -1 unlock buttons 0, 1, 2 and 10. An index may come twice, as
  // 10 does for story 12 with nightmare 0; unlocking it again changes nothing. Nothing is locked
  // here, so the locked look has to be authored in the scene.
  for (int i : unlockedChapterButtons(CurrentLevel, KabusCurrentLevel, KacisCurrentLevel)) unlockButton(i);
}

void SettingPrefs::header(std::size_t index, const char* key) {
  // An index past the end of the list is treated like an unset entry, so a short list costs
  // captions but does not read out of range.
  UiText* text = index < GeneralHeaders.size() ? GeneralHeaders[index] : nullptr;
  if (!text) {
    host().log.warn("SettingPrefs: GeneralHeaders[" + std::to_string(index) + "] is not set; caption skipped");
    return;
  }
  text->text = host().texts.lookUp(key);
}

void SettingPrefs::LanguageSettings() {
  // The position in this table is the index in GeneralHeaders. Slot 0 has no caption here, and its
  // null must not reach lookUp(), so the loop starts at 1. Keys are looked up exactly as spelled,
  // so changing one means changing the text tables too.
  static constexpr const char* kFirst[] = {nullptr,
                                           "NewGameButton_Header",
                                           "SelectLevelButton_Header",
                                           "StoryButton_Header",
                                           "AboutUsButton_Header",
                                           "OptionsButton_Header",
                                           "ExıtButton_Header",
                                           "OptionsMenu_Header",
                                           "RetunButton_Header",
                                           "LowQualityButton_Header",
                                           "MediumQualityButton_Header",
                                           "HighQualityButton_Header",
                                           "OptionsLanguageSelections_Header",
                                           "OptionsGraphicSelections_Header",
                                           "SelectLevel_Header",
                                           "SelectLevel_Header",
                                           "SelectLevel_Header"};
  for (std::size_t i = 1; i <= 16; ++i) header(i, kFirst[i]);
  // Keys count from 1 while the list counts from 0: LevelHeaders[0] gets "Level1".
  for (std::size_t i = 0; i < LevelHeaders.size(); ++i)
    setCaption(host(), LevelHeaders[i], "Level" + std::to_string(i + 1), "SettingPrefs LevelHeaders");
  for (std::size_t i = 17; i <= 20; ++i) header(i, "RetunButton_Header");
  header(21, "StoryFullText");
  setCaption(host(), text1, "RetunButton_Header", "SettingPrefs text1");
  header(22, "AboutUsFullText");
  setCaption(host(), text2, "RetunButton_Header", "SettingPrefs text2");
  static constexpr const char* kLast[] = {
      "Yes",           "No",          "ExitCheck_Header", "Yes",       "No", "NewGameCheck_Header",
      "Loading_Title", "Hikaye_Note", "Kabus_Note",       "Kacis_Note"};
  // The table is shifted by 23: header 23 takes kLast[0], "Yes", and header 32 takes kLast[9],
  // "Kacis_Note". A new entry at the end needs the upper bound raised with it.
  for (std::size_t i = 23; i <= 32; ++i) header(i, kLast[i - 23]);
  setCaption(host(), ThankPanelOkayText, "Ok_Note", "SettingPrefs ThankPanelOkayText");
}

void SettingPrefs::ChangeLanguage(const std::string& Lang) {
  // The switch must come first, because the captions are looked up in whichever language is
  // current.
  host().texts.switchLanguage(Lang);
  LanguageSettings();
}

void SettingPrefs::GraphicSettings(int index) {
  applyAndStoreQuality(host(), index);
  moveQualityHighlight(KaliteArkaPlanlar, index);
}

void SettingPrefs::SetHeart() {
  // The default stands in until a heart count has been stored; a count of 5 is shown as "5x".
  const int hearts = host().store->getInt(keys::TotalHeart, keys::TotalHeartDefault);
  if (!TotalHeartText) {
    host().log.warn("SettingPrefs: TotalHeartText is not set; heart counter not shown");
    return;
  }
  TotalHeartText->text = std::to_string(hearts) + "x";
}

void SettingPrefs::OpenThanksPanel() {
  if (ThanksPanel)
    ThanksPanel->setActive(true);
  else
    host().log.warn("SettingPrefs: ThanksPanel is not set");
  // Sent whether or not the panel is set, so the event does not depend on the scene's set-up.
  host().analytics.report("MainMenuRewardedPlayed");
}

void SettingPrefs::CloseThankPanel() {
  if (ThanksPanel) ThanksPanel->setActive(false);
}

void SettingPrefs::NewGameButtonBehavior() {
  // Without a save there is nothing to lose, so the first chapter starts at once.
  // CurrentLevelControlUnit writes IsThereSave on arrival in a chapter; after that the player is
  // asked first.
  if (IsThereSave == 0) {
    startFromMenuLoadingPanel(host(), progress::FirstChapterSceneIndex, "SettingPrefs.NewGameButtonBehavior");
    return;
  }
  Entity* canvas = scene().find("MainCanvas");
  auto* manager = canvas ? canvas->get<MenuManager>() : nullptr;
  // The confirmation panel may be inactive while closed, so the search includes inactive entities.
  Entity* confirm = scene().find("NewGameMenu", true);
  auto* menu = confirm ? confirm->get<Menu>() : nullptr;
  // Both parts are needed to ask the question; if either is missing, no game starts and the stored
  // progress stays as it is.
  if (!manager || !menu) {
    host().log.warn("SettingPrefs: no MenuManager on \"MainCanvas\" or no Menu on \"NewGameMenu\"; new game not asked");
    return;
  }
  // This only swaps the open panel for the question; the new game itself is left to
  // MenuManager::NewGameConfirm().
  manager->showMenu(menu);
}

}  // namespace gloam
