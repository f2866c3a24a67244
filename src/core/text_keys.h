// The game's side of the text catalogue: the ten language codes, every text key the code
// names or builds, and the builders of the numbered keys.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gloam::texts {

// Upper-case codes of the ten languages the game is written for.
inline constexpr std::array<std::string_view, 10> LanguageCodes{"TR", "EN", "DE", "ES", "FR",
                                                                "ZH", "RU", "HI", "PT", "ID"};
bool isGameLanguage(std::string_view code);

// The chapter select has 30 buttons, captioned Level1 .. Level30.
inline constexpr int ChapterButtonCount = 30;
inline constexpr int SubtitleCount = 24;
inline constexpr int DepictionSubtitleCount = 11;
inline constexpr int GroundFloorNoteCount = 6;

// Numbered keys, built as the behaviours build them: prefix then the number in decimal.
std::string levelCaptionKey(int oneBasedButton);     // "Level" + n
std::string subtitleKey(int n);                      // "Subtitle" + n
std::string depictionSubtitleKey(int n);             // "TasvirSub" + n
std::string groundFloorNoteKey(int n);               // "Zemin_3DNote" + n
std::string noteKey(int serial);                     // "OyunİciNotlar" + n
std::string chapterStartMessageKey(int sceneIndex);  // "BolumBaslangicMesajı" + index

// Every key that the code names or builds from a fixed range, each once, in the order of
// the catalogue's key table. Note and chapter start message keys depend on scene data
// (serial numbers, scene indices) and authored keys live in scene files, so neither is here.
std::vector<std::string> fixedTextKeys();

}  // namespace gloam::texts
