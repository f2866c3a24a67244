// Caption helpers shared by the main menu, the first-run panel and the pause menus.
#include "kit/captions.h"

#include <charconv>

#include "host/host.h"
#include "host/scene/entity.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"

namespace gloam {

// Writes catalogue texts into UI texts and formats numbers for display. Both caption functions
// check their target before looking up the key, and use the caller's name only in the warning.
void setCaption(Host& host, UiText* text, std::string_view key, std::string_view caller) {
  if (!text) {
    host.log.warn(std::string(caller) + ": no UI text for " + std::string(key) + "; caption skipped");
    return;
  }
  text->text = host.texts.lookUp(key);
}

void setCaptionByName(Host& host, std::string_view entityName, std::string_view key, std::string_view caller) {
  // A missing entity and an entity without a UI text end in the same warning.
  Entity* e = host.scene().find(entityName);
  UiText* text = e ? e->get<UiText>() : nullptr;
  if (!text) {
    host.log.warn(std::string(caller) + ": no UI text on an entity \"" + std::string(entityName) +
                  "\"; caption skipped");
    return;
  }
  text->text = host.texts.lookUp(key);
}

std::string formatNumber(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  // to_chars writes no terminating zero, so the string is built from the returned end.
  return std::string(buf, end);
}

}  // namespace gloam
