// Captions and the won-or-lost message of the chapter end panel.
#include "menus/chapter_end/end_panel_captions.h"

#include <string>

#include "ads/ad_facade.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/ui/ui.h"
#include "kit/captions.h"
#include "menus/chapter_end/chapter_end_panel.h"

namespace gloam {

namespace {
// Fills the end panel's texts once, in onStart, and reads the continue button's state to choose
// between the won and lost message. That button must therefore be made interactable before this
// behaviour starts; a later change leaves the message as it is. The lint covers the same text keys
// and caption entities.
constexpr std::string_view kWho = "BitisButtonlariKendiCevirisi";
constexpr std::string_view kWon = "Kazanma_Note";
constexpr std::string_view kLost = "Kaybetme_Note";
}  // namespace

void BitisButtonlariKendiCevirisi::describe(FieldVisitor& v) { v.field("CallAds", CallAds); }

void BitisButtonlariKendiCevirisi::onStart() {
  // The banner is optional: without a facade the captions are still set.
  if (CallAds) CallAds->ShowBanner();
  setCaptionByName(host(), kContinueCaption, "Devamet_Note", kWho);
  setCaptionByName(host(), kRetryCaption, "Restart_Header", kWho);
  setCaptionByName(host(), kMainMenuCaption, "BackToMainMenu_Header", kWho);
  // A local flag is enough, since the button is looked up just once here.
  bool warned = false;
  const UiButton* cont = findContinueButton(*this, warned);
  // A missing continue button counts as lost; the null test must come before interactable is read.
  setCaptionByName(host(), kMessage, cont && cont->interactable ? kWon : kLost, kWho);
}

void BitisButtonlariKendiCevirisi::lint(LintReport& report) const {
  for (std::string_view key :
       {"Devamet_Note", "Restart_Header", "BackToMainMenu_Header", "Kazanma_Note", "Kaybetme_Note"})
    report.textKey(*this, key);
  for (std::string_view name : {kContinueCaption, kRetryCaption, kMainMenuCaption, kMessage}) {
    Entity* e = scene().find(name, true);
    if (!e || !e->get<UiText>())
      report.warning(*this, "the scene has no \"" + std::string(name) + "\" with a UI text: that caption stays empty");
  }
}

}  // namespace gloam
