// Reads what every run of the game needs from the content folder: the build list, the texts
// of all languages and content/settings.json (ad ids and timing, default language, whether the
// device language is followed), then chooses the start language.
#pragma once

#include <string>

namespace gloam {

struct Host;

// Throws ContentError naming the file and place on malformed content. The device language is
// the locale's unless given (headless runs pass "" so that the machine never decides).
void prepareContent(Host& host);
void prepareContent(Host& host, const std::string& deviceLanguage);

}  // namespace gloam
