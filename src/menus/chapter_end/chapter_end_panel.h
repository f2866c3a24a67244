// The chapter end panel: the first child of the entity "BolumGecmeVeZamanPaneli", with its
// continue button "DevamEtButton", and the pause toggle "SettingsButton" that is locked while
// the panel shows. The nightmare power boxes and the timed chapters open it the same way.
#pragma once

#include <string_view>

namespace gloam {

class Behaviour;
class Entity;
class LintReport;
class Part;
class Scene;
class UiButton;
class UiToggle;

inline constexpr std::string_view kChapterEndRoot = "BolumGecmeVeZamanPaneli";
inline constexpr std::string_view kSettingsButton = "SettingsButton";
inline constexpr std::string_view kContinueButton = "DevamEtButton";

// The first child of "BolumGecmeVeZamanPaneli"; null (with a warning, once per `warned`
// flag) when the scene has no such entity or it has no child.
Entity* findChapterEndPanel(Behaviour& who, bool& warned);
// Locks (or frees) the pause control: `toggle` when set, else the button of "SettingsButton"
// (scenes may give it a plain button); a warning once per `warned` flag when there is neither.
// The toggle itself is found with findSettingsToggle of the message panels.
void setPauseControlInteractable(Behaviour& who, UiToggle* toggle, bool on, bool& warned);
// The button of "DevamEtButton"; null with a warning when there is none.
UiButton* findContinueButton(Behaviour& who, bool& warned);

// Lint: what opening the panel needs of the scene (the root with a child, the pause toggle,
// and with `needsContinue` the continue button).
void lintChapterEndPanel(LintReport& report, const Part& part, bool needsContinue);

}  // namespace gloam
