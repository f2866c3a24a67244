// Store pages, social pages and the promotion panels.
#include "menus/extras/store_links.h"

#include "core/progress.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "kit/own_parts.h"

namespace gloam {

void openStorePage(Behaviour& who, const std::string& packageId) {
  if (packageId.empty()) {
    who.host().log.warn(ownerName(who) + ": no package id authored; no store page opened");
    return;
  }
  who.host().device.openUrl(std::string(kStorePagePrefix) + packageId);
}

namespace {
void openListed(Behaviour& who, const std::vector<std::string>& list, int index, bool storePage) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size() || list[index].empty()) {
    who.host().log.warn(ownerName(who) + ": no link authored at " + std::to_string(index));
    return;
  }
  if (storePage)
    openStorePage(who, list[index]);
  else
    who.host().device.openUrl(list[index]);
}

void lintCount(LintReport& report, const Part& part, const std::vector<std::string>& list, std::size_t needed,
               std::string_view field) {
  std::size_t authored = 0;
  for (const auto& s : list) authored += !s.empty();
  if (list.size() < needed || authored < needed)
    report.warning(part, std::string(field) + " needs " + std::to_string(needed) + " entries: a button opens nothing");
}
}  // namespace

void MoreGamesPanel::describe(FieldVisitor& v) {
  v.field("Panel", Panel);
  v.field("Open", Open);
  v.field("StoreIds", StoreIds);
}

void MoreGamesPanel::onStart() { Open = false; }

void MoreGamesPanel::ChangePanelStatus() {
  Open = !Open;
  if (Panel)
    Panel->setActive(Open);
  else
    host().log.warn(ownerName(*this) + ": Panel is unset");
}

void MoreGamesPanel::OpenURL(int Index) {
  if (Index < 0 || Index > 2) return;
  openListed(*this, StoreIds, Index, true);
}

void MoreGamesPanel::lint(LintReport& report) const {
  if (!Panel) report.warning(*this, "Panel is unset: the sibling games panel never shows");
  lintCount(report, *this, StoreIds, 3, "StoreIds");
}

void OpenPage::describe(FieldVisitor& v) { v.field("audio", audio); }

void OpenPage::OpenUrl(const std::string& Url) {
  openStorePage(*this, Url);
  if (auto* source = entity().get<AudioSource>())
    source->playOneShot(audio);
  else
    host().log.warn(ownerName(*this) + " has no audio source of its own; no click");
}

void OpenPage::lint(LintReport& report) const {
  if (!entity().get<AudioSource>()) report.warning(*this, "the entity has no audio source: no click");
}

void SocialMenu::describe(FieldVisitor& v) {
  v.field("SocialPages", SocialPages);
  v.field("StoreId", StoreId);
}

void SocialMenu::OpenURL(int Index) {
  if (Index == 0 || Index == 1) openListed(*this, SocialPages, Index, false);
  if (Index == 2) openStorePage(*this, StoreId);
}

void SocialMenu::lint(LintReport& report) const {
  lintCount(report, *this, SocialPages, 2, "SocialPages");
  if (StoreId.empty()) report.warning(*this, "StoreId is unset: the store button opens nothing");
}

void NewGamePanelControl::describe(FieldVisitor& v) {
  v.field("NewGamePanel", NewGamePanel);
  v.field("StoreId", StoreId);
}

void NewGamePanelControl::onStart() {
  if (NewGamePanel) NewGamePanel->setActive(true);
}

void NewGamePanelControl::OpenURL() {
  openStorePage(*this, StoreId);
  host().store->setInt(keys::NewGamePanelKontrol, 1);
}

void NewGamePanelControl::OpenURLCross() { OpenURL(); }

void NewGamePanelControl::lint(LintReport& report) const {
  if (!NewGamePanel) report.warning(*this, "NewGamePanel is unset: no promotion panel shows");
  if (StoreId.empty()) report.warning(*this, "StoreId is unset: the promotion opens nothing");
}

}  // namespace gloam
