// The language test screen and the main menu title.
#include "menus/settings/language_script.h"

#include <cmath>

#include "host/host.h"
#include "host/ui/ui.h"
#include "kit/captions.h"

namespace gloam {

namespace {
constexpr float kColumnWidth = 300;  // the welcome label's width sets the column
constexpr float kListHeight = 100;
constexpr float kRowIndent = 20;
constexpr float kLanguageButtonWidth = 50;
}  // namespace

void LanguageScript::describe(FieldVisitor& v) {
  v.field("loadingText", loadingText);
  v.field("scrollView", scrollView);
}

void LanguageScript::onStart() { setCaption(host(), loadingText, "Main_Menu_Title", "LanguageScript loadingText"); }

std::string withProgressCount(std::string text, double seconds) {
  const int count = static_cast<int>(std::fmod(seconds, 4.0) * 25.0);
  const std::string placeholder = "{X}";
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
    text.replace(at, placeholder.size(), std::to_string(count));
  return text;
}

// A column 300 wide, centred on the screen: the flexible spaces above and below the labels
// centre it vertically, its position centres it horizontally.
void LanguageScript::onGui(Gui& gui) {
  const auto& texts = host().texts;
  const float w = static_cast<float>(gui.screenWidth());
  const float h = static_cast<float>(gui.screenHeight());
  const float left = (w - kColumnWidth) / 2;
  const float line = Gui::lineHeight(gui.skin.defaultFontSize);

  gui.beginArea({left, 0, kColumnWidth, h});
  gui.flexibleSpace();
  gui.layoutLabel(texts.lookUp("MAIN_WELCOME"));
  gui.layoutLabel(texts.lookUp("MAIN_INTRO"));
  gui.space(20);
  gui.layoutLabel(withProgressCount(texts.lookUp("MAIN_PROGRESSBAR"), host().time.time));
  gui.layoutLabel(texts.lookUp("MAIN_SELECT_LANGUAGE"));
  gui.space(kListHeight);
  gui.flexibleSpace();
  gui.endArea();

  // The list sits in the space reserved above: the column's content is centred, so its
  // rectangle follows from the heights of the lines before it.
  const float content = 4 * line + 20 + kListHeight;
  const float listTop = (h - content) / 2 + 4 * line + 20;
  const auto languages = texts.availableLanguages();
  const float rowHeight = line + 4;
  const Rect view{left, listTop, kColumnWidth, kListHeight};
  const Rect inner{0, 0, kColumnWidth - 20, rowHeight * static_cast<float>(languages.size())};
  scrollView = gui.beginScrollView(view, scrollView, inner);
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const Rect button{kRowIndent, rowHeight * static_cast<float>(i), kLanguageButtonWidth, line};
    if (gui.button(button, languages[i])) host().texts.switchLanguage(languages[i]);
  }
  gui.endScrollView();

  gui.layoutLabel(texts.lookUp("TEST_CHARACTERS"));  // the default area: top left
}

}  // namespace gloam
