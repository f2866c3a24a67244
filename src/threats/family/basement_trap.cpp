// The basement trap and its fail sequence.
#include "threats/family/basement_trap.h"

#include "ads/ad_facade.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"
#include "threats/death/death_flow.h"
#include "threats/death/threat_parts.h"

namespace gloam {

void BodrumTuzakScript::describe(FieldVisitor& v) {
  v.field("DeadPanel", DeadPanel);
  v.field("CallAds", CallAds);
}

// Scaled to nothing, the controls can no longer be seen or touched; they stay active.
void BodrumTuzakScript::onBodyEntered(Entity&) {
  // The controls are looked up by name at each entry, so there is no field to set for them. A
  // failed lookup is only logged, and the fail sequence below starts all the same.
  if (Entity* controls = scene().find("Controls"))
    controls->localScale = Vec3{0, 0, 0};
  else
    host().log.warn(ownerName(*this) + ": no entity named 'Controls' to hide");
  // Each entry has its own wait and nothing cancels an earlier one: bodies entering at 0 s and 5 s
  // bring the panel call at 18 s and again at 23 s.
  startSequence(Delay());
}

Sequence BodrumTuzakScript::Delay() {
  co_await wait(kFailSeconds);
  death::openFailPanel(*this, DeadPanel, FailAd::ShowInterstitial, CallAds);
}

void BodrumTuzakScript::lint(LintReport& report) const {
  death::lintPanel(report, *this, DeadPanel);
  // Only a warning, unlike the missing trigger volume, because the trap still springs and the
  // panel call is still made without an ad.
  if (!CallAds) report.warning(*this, "CallAds is unset: the fail panel shows no ad");
  if (!hasTriggerVolume(entity())) report.error(*this, "the entity has no trigger volume: the trap never springs");
  if (!scene().find("Controls", true))
    report.warning(*this, "no entity is named 'Controls': the on-screen controls stay when the trap springs");
}

}  // namespace gloam
