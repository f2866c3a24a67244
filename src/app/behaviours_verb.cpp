// `gloam behaviours` and the registration every verb shares.
#include <iostream>

#include "app/verbs.h"
#include "game.h"
#include "host/behaviour/registry.h"
#include "host/host_parts.h"

namespace gloam {

// Fills a registry with the host's parts first and the game's second, and also holds the listing
// of behaviour names and the reader for WxH sizes.
void registerEverything(Registry& registry) {
  registerHostParts(registry);
  registerGame(registry);
}

int listBehaviours() {
  Registry registry;
  registerEverything(registry);
  for (const PartKind* k : registry.all())
    if (k->isBehaviour) std::cout << k->name << "\n";
  return 0;
}

// Splits at the first lowercase x, so "1280x720" gives 1280 and 720. On false, w and h may already
// hold parsed values.
bool parseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    w = std::stoi(text.substr(0, x));
    h = std::stoi(text.substr(x + 1));
  } catch (...) {
    return false;
  }
  return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace gloam
