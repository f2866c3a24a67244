// Store pages, social pages and the promotion panels.
#include "menus/extras/store_links.h"

#include "core/progress.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "kit/own_parts.h"

namespace gloam {

// Opens store and social pages for the promotion buttons. A handler picks an index or id,
// orSettings chooses between the behaviour's own links and the host's, and openListed checks the
// entry before the device opens it. Store entries are bare package ids, since this function puts
// kStorePagePrefix in front, while social entries are passed on unchanged. A missing link ends in
// a logged warning, and most lint methods resolve links through the same fallback.
void openStorePage(Behaviour& who, const std::string& packageId) {
  if (packageId.empty()) {
    who.host().log.warn(ownerName(who) + ": no package id authored; no store page opened");
    return;
  }
  who.host().device.openUrl(std::string(kStorePagePrefix) + packageId);
}

namespace {
// A list authored on the behaviour wins; an empty one means the links of settings.json.
const std::vector<std::string>& orSettings(const std::vector<std::string>& authored,
                                           const std::vector<std::string>& settings) {
  // The choice covers the whole list: one authored entry is enough to hide the settings list, and
  // gaps are not filled from it. The result refers to one of the arguments, so that argument must
  // outlive its use.
  return authored.empty() ? settings : authored;
}
const std::string& orSettings(const std::string& authored, const std::string& settings) {
  return authored.empty() ? settings : authored;
}

void openListed(Behaviour& who, const std::vector<std::string>& list, int index, bool storePage) {
  // The range tests must precede list[index], which does no checking of its own. With two entries,
  // 0 and 1 pass, while -1 and 2 are logged; an empty entry counts as no link.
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
  // Each comparison adds 0 or 1, so blanks do not count: three entries with one blank give 2 and
  // miss a need of 3.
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

// Resets only the flag, not the panel's own active state, so the first ChangePanelStatus shows the
// panel even if it was already visible.
void MoreGamesPanel::onStart() { Open = false; }

void MoreGamesPanel::ChangePanelStatus() {
  // The flag flips even when Panel is unset.
  Open = !Open;
  if (Panel)
    Panel->setActive(Open);
  else
    host().log.warn(ownerName(*this) + ": Panel is unset");
}

void MoreGamesPanel::OpenURL(int Index) {
  // Other indices are dropped silently; a missing link at 0 to 2 gets a warning from openListed.
  if (Index < 0 || Index > 2) return;
  openListed(*this, orSettings(StoreIds, host().device.links.siblingGames), Index, true);
}

void MoreGamesPanel::lint(LintReport& report) const {
  if (!Panel) report.warning(*this, "Panel is unset: the sibling games panel never shows");
  lintCount(report, *this, orSettings(StoreIds, host().device.links.siblingGames), 3,
            "StoreIds (or links.siblingGames of settings.json)");
}

void OpenPage::describe(FieldVisitor& v) { v.field("audio", audio); }

void OpenPage::OpenUrl(const std::string& Url) {
  // Url is used as a package id, so a full address would end up behind the store prefix. The click
  // below plays even when an empty id opened nothing.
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
  // Indices 0 and 1 are social pages, 2 is the promoted game's store page, and other values do
  // nothing.
  if (Index == 0 || Index == 1)
    openListed(*this, orSettings(SocialPages, host().device.links.socialPages), Index, false);
  if (Index == 2) openStorePage(*this, orSettings(StoreId, host().device.links.promotedGame));
}

void SocialMenu::lint(LintReport& report) const {
  lintCount(report, *this, orSettings(SocialPages, host().device.links.socialPages), 2,
            "SocialPages (or links.socialPages of settings.json)");
  if (orSettings(StoreId, host().device.links.promotedGame).empty())
    report.warning(*this, "StoreId and links.promotedGame are unset: the store button opens nothing");
}

void NewGamePanelControl::describe(FieldVisitor& v) {
  v.field("NewGamePanel", NewGamePanel);
  v.field("StoreId", StoreId);
}

void NewGamePanelControl::onStart() {
  if (NewGamePanel) NewGamePanel->setActive(true);
}

void NewGamePanelControl::OpenURL() {
  openStorePage(*this, orSettings(StoreId, host().device.links.promotedGame));
  // Set even when an empty id opened no page, so the value 1 records the press and not a
  // successful visit.
  host().store->setInt(keys::NewGamePanelKontrol, 1);
}

// Has the full effect of OpenURL, including the store page and the stored key.
void NewGamePanelControl::OpenURLCross() { OpenURL(); }

void NewGamePanelControl::lint(LintReport& report) const {
  if (!NewGamePanel) report.warning(*this, "NewGamePanel is unset: no promotion panel shows");
  // Same fallback as in OpenURL, so this warns exactly when both ids are empty.
  if (orSettings(StoreId, host().device.links.promotedGame).empty())
    report.warning(*this, "StoreId and links.promotedGame are unset: the promotion opens nothing");
}

}  // namespace gloam
