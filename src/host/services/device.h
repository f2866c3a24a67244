// The device: opening a URL with the desktop opener (an argument list, never a shell)
// after checking its form, and quitting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gloam {

class Log;

// http(s) URLs of printable ASCII without spaces or quotes, and store pages
// "market://details?id=" followed by a package id (letters, digits, '.', '_'), only.
bool isSafeUrl(std::string_view url);

// Where the links of the menus lead, from content/settings.json: the package ids of the
// sibling games (in button order), the maker's social pages, the game the cross-promotion
// panel offers, and this game's own package id.
struct LinkSettings {
  std::vector<std::string> siblingGames;
  std::vector<std::string> socialPages;
  std::string promotedGame;
  std::string thisGame;
};

class Device {
 public:
  explicit Device(Log& log) : log_(log) {}
  // Opens the URL when it is well formed; returns whether it was handed to the opener.
  bool openUrl(std::string_view url);
  LinkSettings links;
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  const std::vector<std::string>& openedUrls() const { return opened_; }
  // Headless runs record URLs without starting a program.
  bool launchOpener = true;

 private:
  Log& log_;
  bool quitRequested_ = false;
  std::vector<std::string> opened_;
};

}  // namespace gloam
