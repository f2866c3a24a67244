// Finding the chapter end panel, its continue button and the pause toggle by name.
#include "menus/chapter_end/chapter_end_panel.h"

#include <string>

#include "host/behaviour/behaviour.h"
#include "host/content/lint_report.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "kit/own_parts.h"

namespace gloam {

namespace {
// Finds the chapter end panel, its continue button and the pause control by entity name, anew at
// each call. The runtime lookups want an active entity and answer a miss with null or no action,
// plus a warning that the caller's flag keeps from repeating. The lint checks the same names ahead
// of play and also accepts inactive entities.
template <class T>
T* partOfNamed(Behaviour& who, std::string_view name, bool& warned, std::string_view what) {
  Entity* e = who.scene().find(name);
  T* part = e ? e->get<T>() : nullptr;
  if (!part) warnOnce(who, warned, "no " + std::string(what) + " on an active entity \"" + std::string(name) + "\"");
  return part;
}
}  // namespace

Entity* findChapterEndPanel(Behaviour& who, bool& warned) {
  Entity* root = who.scene().find(kChapterEndRoot);
  // Only the root has to be active. The panel is taken from its child list, not searched by name,
  // so it can be found while still hidden.
  if (!root || root->children().empty()) {
    warnOnce(who, warned,
             "no active entity \"" + std::string(kChapterEndRoot) + "\" with a child; no chapter end panel");
    return nullptr;
  }
  return root->children().front();
}

void setPauseControlInteractable(Behaviour& who, UiToggle* toggle, bool on, bool& warned) {
  if (toggle) {
    toggle->interactable = on;
    return;
  }
  // Reached only with a null toggle, which is why the warning speaks of a toggle or button
  // although just the button is looked up here.
  if (auto* button = partOfNamed<UiButton>(who, kSettingsButton, warned, "toggle or button")) button->interactable = on;
}

UiButton* findContinueButton(Behaviour& who, bool& warned) {
  return partOfNamed<UiButton>(who, kContinueButton, warned, "button");
}

void lintChapterEndPanel(LintReport& report, const Part& part, bool needsContinue) {
  const Scene& scene = part.scene();
  Entity* root = scene.find(kChapterEndRoot, true);
  if (!root || root->children().empty())
    report.error(part, "the scene has no \"" + std::string(kChapterEndRoot) + "\" with a child: no chapter end panel");
  Entity* settings = scene.find(kSettingsButton, true);
  // A warning, not an error: the panel can still open without a pause control, whereas without the
  // root there is nothing to open.
  if (!settings || (!settings->get<UiToggle>() && !settings->get<UiButton>()))
    report.warning(part, "the scene has no \"" + std::string(kSettingsButton) +
                             "\" with a toggle or button: the pause stays usable");
  // ZamanBolumYoneticisi passes false, as its panel opens when time is up and needs no way onward.
  if (!needsContinue) return;
  Entity* cont = scene.find(kContinueButton, true);
  if (!cont || !cont->get<UiButton>())
    report.error(part,
                 "the scene has no \"" + std::string(kContinueButton) + "\" with a button: the chapter cannot go on");
}

}  // namespace gloam
