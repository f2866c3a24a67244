// Text catalogue: language tables, the current language as a pointer into them (so a switch
// copies nothing), the start-up choice and remembering the last switch in the progress store.
#include "host/text/text_catalogue.h"

#include <algorithm>
#include <cstdlib>

#include "host/content/content_error.h"

#include "host/services/log.h"
#include "host/store/progress_store.h"

namespace gloam {

namespace {
std::string framed(std::string_view key) { return "#!#" + std::string(key) + "#!#"; }
}  // namespace

void TextCatalogue::setTable(const std::string& code, std::map<std::string, std::string, std::less<>> table) {
  // insert_or_assign keeps the map node, so currentTable_ stays valid when its table is replaced.
  tables_.insert_or_assign(code, std::move(table));
  if (auto it = unread_.find(code); it != unread_.end()) unread_.erase(it);
}

const TextCatalogue::Table* TextCatalogue::table(std::string_view code) const {
  if (auto file = unread_.find(code); file != unread_.end()) {
    Table read = readTableFile(file->second);  // throws, leaving the language unread, on a bad file
    auto placed = tables_.insert_or_assign(file->first, std::move(read)).first;
    unread_.erase(file);  // `code` may be this entry's own key: not used past here
    return &placed->second;
  }
  auto it = tables_.find(code);
  return it == tables_.end() ? nullptr : &it->second;
}

bool TextCatalogue::has(std::string_view code, std::string_view key) const {
  const Table* t = table(code);
  return t && t->find(key) != t->end();
}

const std::map<std::string, TextCatalogue::Table, std::less<>>& TextCatalogue::tables() const {
  while (!unread_.empty()) table(unread_.begin()->first);
  return tables_;
}

std::vector<std::string> TextCatalogue::availableLanguages() const {
  std::vector<std::string> codes;
  codes.reserve(tables_.size() + unread_.size());
  for (const auto& [code, table] : tables_) codes.push_back(code);
  for (const auto& [code, file] : unread_) codes.push_back(code);
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  return codes;
}

std::string TextCatalogue::lookUp(std::string_view key) const {
  if (!currentTable_) return framed(key);
  auto it = currentTable_->find(key);
  return it == currentTable_->end() ? framed(key) : it->second;
}

bool TextCatalogue::switchLanguage(std::string_view code) {
  const Table* chosen = nullptr;
  try {
    chosen = table(code);
  } catch (const ContentError& e) {
    log_.error(std::string("Text catalogue: ") + e.what() + "; staying on '" + current_ + "'");
    return false;
  }
  if (!chosen) {
    log_.error("Text catalogue: no texts for language '" + std::string(code) + "', staying on '" + current_ + "'");
    return false;
  }
  currentTable_ = chosen;
  current_ = tables_.find(code)->first;
  try {
    store_.setString(kRememberKey, current_);
  } catch (const StoreError& e) {
    // The switch itself has happened; only the memory of it for the next run is lost.
    log_.error(std::string("Text catalogue: cannot remember the language: ") + e.what());
  }
  return true;
}

void TextCatalogue::chooseAtStart(std::string_view defaultCode, bool followDevice, std::string_view deviceCode) {
  // A malformed file of the language chosen here is an error of the content setup: it throws.
  auto pick = [this](std::string_view code) {
    const Table* chosen = code.empty() ? nullptr : table(code);
    if (!chosen) return false;
    currentTable_ = chosen;
    current_ = tables_.find(code)->first;
    return true;
  };
  if (pick(store_.getString(kRememberKey))) return;
  if (followDevice && pick(deviceCode)) return;
  if (pick(defaultCode)) return;
  log_.error("Text catalogue: the default language '" + std::string(defaultCode) + "' has no texts");
  currentTable_ = nullptr;
  current_ = defaultCode;
}

std::string TextCatalogue::deviceLanguage() {
  // The first of these that is set decides, as for the C library's message locale.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string_view locale(value);
    locale = locale.substr(0, locale.find_first_of("_.@-"));
    if (locale == "C" || locale == "POSIX" || locale.size() < 2 || locale.size() > 3) return "";
    std::string code;
    for (char c : locale) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (c < 'A' || c > 'Z') return "";
      code += c;
    }
    return code;
  }
  return "";
}

}  // namespace gloam
