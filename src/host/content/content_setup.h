// Reads what every run of the game needs from the content folder: the build list, the texts
// of all languages and content/settings.json (ad ids and timing, default language, whether the
// device language is followed), then chooses the start language.
#pragma once

namespace gloam {

struct Host;

// Throws ContentError naming the file and place on malformed content.
void prepareContent(Host& host);

}  // namespace gloam
