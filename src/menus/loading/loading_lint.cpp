// What the loading panels and start positions expect of their scene, for `gloam lint`.
#include <string>

#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "menus/loading/loading_script.h"
#include "menus/loading/mini_loading.h"
#include "menus/loading/start_positions.h"

namespace gloam {

namespace {

// Checks the authored set-up of the loading panels and start positions and records each finding in
// the report. Each lint override tests its own part's fields, and needEntity covers the entities
// that are looked up by name. Warnings are for what a load or start can do without, such as the
// bar, the label or the ad; errors are for a scene outside the build list or an unset screen.
void needEntity(LintReport& report, const Part& part, const char* name, bool error) {
  // With true the search also takes in inactive entities, so one that starts hidden counts as
  // present.
  if (part.scene().find(name, true)) return;
  std::string message = std::string("the scene has no '") + name + "' entity";
  if (error)
    report.error(part, message);
  else
    report.warning(part, message);
}

}  // namespace

void LoadingScript::lint(LintReport& report) const {
  if (!CallAds) report.warning(*this, "CallAds is unset: chapters load without an ad");
  if (!loadingBar) report.warning(*this, "loadingBar is unset: the load shows no bar");
  if (!percent) report.warning(*this, "percent is unset: the load shows no percentage");
}

void MiniLoading::lint(LintReport& report) const {
  if (!CallAds) report.warning(*this, "CallAds is unset: the next chapter loads without an ad");
  if (!loadingBar) report.warning(*this, "loadingBar is unset: the load shows no bar");
  if (!percent) report.warning(*this, "percent is unset: the load shows no percentage");
  // A load of an unlisted index is refused, and MiniLoading then closes its panel and stays in the
  // old chapter.
  if (!scene().host().scenes.entry(NextLevelIndex))
    report.error(*this, "NextLevelIndex " + std::to_string(NextLevelIndex) + " is not in the build list");
  // prepareScreen() finds both entities by these exact names, so a rename in the scene loses the
  // caption or leaves the pause button showing.
  needEntity(report, *this, "LoadingText", true);
  needEntity(report, *this, "SettingsButton", true);
  report.textKey(*this, "Loading_Title");
}

void NextLevel::lint(LintReport& report) const {
  if (!LoadingScreen) report.error(*this, "LoadingScreen is unset: the countdown shows nothing");
}

void OrmanNextLevel::lint(LintReport& report) const {
  if (!SplashScreen) report.error(*this, "SplashScreen is unset: the exit loads nothing");
}

// Only warnings: when a target is missing, placePlayer() leaves the player where the scene put
// them.
void StartPosition::lint(LintReport& report) const {
  needEntity(report, *this, "UstKatKapisiYeri", false);
  needEntity(report, *this, "BodrumKapisiYeri", false);
}

void FabrikaStartPosition::lint(LintReport& report) const { needEntity(report, *this, "DonusBaslangic", false); }

}  // namespace gloam
