// The fixed text keys and the numbered key builders.
#include "core/text_keys.h"

#include <algorithm>

namespace gloam::texts {

bool isGameLanguage(std::string_view code) {
  return std::find(LanguageCodes.begin(), LanguageCodes.end(), code) != LanguageCodes.end();
}

namespace {
std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// Keys spelled exactly as the catalogue holds them (ExıtButton_Header has a dotless ı,
// RetunButton_Header has no second r).
constexpr std::string_view kNamedKeys[] = {
    // main menu buttons
    "NewGameButton_Header",
    "SelectLevelButton_Header",
    "StoryButton_Header",
    "AboutUsButton_Header",
    "OptionsButton_Header",
    "Ex\u0131tButton_Header",
    // main menu panels
    "OptionsMenu_Header",
    "SelectLevel_Header",
    "StoryFullText",
    "AboutUsFullText",
    "Hikaye_Note",
    "Kabus_Note",
    "Kacis_Note",
    "ExitCheck_Header",
    "NewGameCheck_Header",
    "Yes",
    "No",
    "RetunButton_Header",
    "Ok_Note",
    // graphics and language options
    "LowQualityButton_Header",
    "MediumQualityButton_Header",
    "HighQualityButton_Header",
    "OptionsLanguageSelections_Header",
    "OptionsGraphicSelections_Header",
    // loading
    "Loading_Title",
    "Main_Menu_Title",
    // pause menu
    "Resume_Header",
    "Restart_Header",
    "BackToMainMenu_Header",
    "Sensivity_Header",
    "Select_Note",
    "Controls_Header",  // the pause menu's button to the controls sub-menu
    // chapter end
    "Devamet_Note",
    "Kazanma_Note",
    "Kaybetme_Note",
    "ReplayButton_Header",
    // fail panel
    "Die_Note",
    "Burned_Note",
    "Run_Note",
    "Retry_Note",
    // missing items
    "EksikAnahtar_Note",
    "EksikNesne_Note",
    // language test screen
    "MAIN_WELCOME",
    "MAIN_INTRO",
    "MAIN_PROGRESSBAR",
    "MAIN_SELECT_LANGUAGE",
    "TEST_CHARACTERS",
};
}  // namespace

std::string levelCaptionKey(int oneBasedButton) { return numbered("Level", oneBasedButton); }
std::string subtitleKey(int n) { return numbered("Subtitle", n); }
std::string depictionSubtitleKey(int n) { return numbered("TasvirSub", n); }
std::string groundFloorNoteKey(int n) { return numbered("Zemin_3DNote", n); }
std::string noteKey(int serial) { return numbered("Oyun\u0130ciNotlar", serial); }
std::string chapterStartMessageKey(int sceneIndex) { return numbered("BolumBaslangicMesaj\u0131", sceneIndex); }

std::vector<std::string> fixedTextKeys() {
  std::vector<std::string> out(std::begin(kNamedKeys), std::end(kNamedKeys));
  for (int i = 1; i <= ChapterButtonCount; ++i) out.push_back(levelCaptionKey(i));
  for (int i = 1; i <= SubtitleCount; ++i) out.push_back(subtitleKey(i));
  for (int i = 1; i <= DepictionSubtitleCount; ++i) out.push_back(depictionSubtitleKey(i));
  for (int i = 1; i <= GroundFloorNoteCount; ++i) out.push_back(groundFloorNoteKey(i));
  return out;
}

}  // namespace gloam::texts
