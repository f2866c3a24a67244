// Text catalogue: one table of texts per language code, a current language, and the
// start-up choice (remembered language, then the device language, then the default).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gloam {

class ProgressStore;
class Log;

class TextCatalogue {
 public:
  // The store key under which the last chosen language is remembered.
  static constexpr std::string_view kRememberKey = "gloam.language";

  TextCatalogue(ProgressStore& store, Log& log) : store_(store), log_(log) {}

  // Loads every `<CODE>.json` file of `dir` (an object of key → text). Throws ContentError
  // naming the file and line on a malformed file. With readOnFirstUse set, only the folder is
  // listed: each language's file is read when that language is first needed (the start choice,
  // a switch, has(), tables()), and a malformed one is reported then.
  void loadDirectory(const std::string& dir);
  // Adds or replaces one language's table (tests and tools).
  void setTable(const std::string& code, std::map<std::string, std::string, std::less<>> table);

  // A run needs one or two of the ten languages; reading all of them is most of its content setup.
  bool readOnFirstUse = false;

  // Picks the current language at start: remembered, else device (when followDevice), else default.
  void chooseAtStart(std::string_view defaultCode, bool followDevice, std::string_view deviceCode);

  // The four operations the game uses.
  std::string lookUp(std::string_view key) const;
  bool switchLanguage(std::string_view code);
  const std::string& currentLanguage() const { return current_; }
  std::vector<std::string> availableLanguages() const;

  // Both read a language not yet read (and throw ContentError when its file is malformed).
  bool has(std::string_view code, std::string_view key) const;
  const std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>& tables() const;

  // The device language from the locale environment (LC_ALL, LC_MESSAGES, LANG), upper case, "" when unknown.
  static std::string deviceLanguage();

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  // The table of a language, read now if it has not been; nullptr when there is no such language.
  const Table* table(std::string_view code) const;
  static Table readTableFile(const std::string& file);

  ProgressStore& store_;
  Log& log_;
  mutable std::map<std::string, Table, std::less<>> tables_;
  mutable std::map<std::string, std::string, std::less<>> unread_;  // language code → file not read yet
  const std::map<std::string, std::string, std::less<>>* currentTable_ = nullptr;
  std::string current_;
};

}  // namespace gloam
