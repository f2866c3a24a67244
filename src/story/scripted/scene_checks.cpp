// Lint and log helpers shared by the story behaviours.
#include "story/scripted/scene_checks.h"

#include <string>

#include "host/behaviour/behaviour.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/physics/physics.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"

namespace gloam {

// Gathers the checks that story behaviours make on their entity and references. The three lint
// functions add findings to a LintReport, while warnUnset writes to the host log at run time and
// is what the template `required` calls for a null reference. They report and return, so the
// caller still has to skip the step that needs the missing thing.
void lintTriggerVolume(LintReport& report, const Part& part) {
  // Only the first shape is examined, so a solid shape ahead of a trigger shape is still an error.
  auto* shape = part.entity().get<CollisionShape>();
  if (!shape)
    report.error(part, "no collision shape on its entity: no body can enter it");
  else if (!shape->isTrigger)
    report.error(part, "the entity's first collision shape is solid: it is not a trigger volume");
}

void lintSet(LintReport& report, const Part& part, const void* ref, std::string_view field, std::string_view effect,
             bool error) {
  // The parameter is a const void* because only null or not null matters, which lets a pointer to
  // any object type be passed.
  if (ref) return;
  std::string message = std::string(field) + " is not set: " + std::string(effect);
  if (error)
    report.error(part, std::move(message));
  else
    report.warning(part, std::move(message));
}

void lintNamedEntity(LintReport& report, const Part& part, std::string_view name, std::string_view purpose) {
  if (part.scene().find(name, true)) return;
  report.error(part, "the scene has no entity named '" + std::string(name) + "' (" + std::string(purpose) + ")");
}

void warnUnset(Behaviour& owner, std::string_view field, std::string_view what) {
  owner.host().log.warn(ownerName(owner) + ": " + std::string(field) + " is not set; " + std::string(what) +
                        " skipped");
}

}  // namespace gloam
