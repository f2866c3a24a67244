// Captions: UI texts set from the text catalogue, on a referenced text or on an entity
// found by name, and the number format the settings screens show values in.
#pragma once

#include <string>
#include <string_view>

namespace gloam {

struct Host;
class UiText;

// Sets `text` to the catalogue's text for `key`; a null text is skipped with a warning.
void setCaption(Host& host, UiText* text, std::string_view key, std::string_view caller);
// Finds the active entity `entityName` and sets its UI text the same way.
void setCaptionByName(Host& host, std::string_view entityName, std::string_view key, std::string_view caller);

// A float in its shortest round-trip form: 35.0 shows as "35", 35.5 as "35.5".
std::string formatNumber(float value);

}  // namespace gloam
