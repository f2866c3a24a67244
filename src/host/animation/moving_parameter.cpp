// MovingParameter: an animator's bool that follows how fast its entity goes, so a figure
// moved by a behaviour (a patrol, a follower) walks without the behaviour knowing of it.
#include <glm/geometric.hpp>

#include "host/animation/animator.h"
#include "host/content/lint_report.h"
#include "host/host.h"

namespace gloam {

void MovingParameter::describe(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("parameter", parameter);
  v.field("minSpeed", minSpeed);
  v.field("holdTime", holdTime);
}

// Measured from where the entity stands when it becomes active, so a teleport while it was
// off does not count as a step.
void MovingParameter::onActivated() { seen_ = false; }

void MovingParameter::lint(LintReport& report) const {
  if (!entity().get<Animator>()) report.error(*this, "needs an Animator on the same entity");
  if (parameter.empty()) report.error(*this, "names no parameter");
}

void MovingParameter::advance(float scaledDt) {
  const Vec3 now = entity().position();
  if (!seen_) {
    last_ = now;
    seen_ = true;
    return;
  }
  const float step = glm::length(now - last_);
  last_ = now;
  if (!enabled || scaledDt <= 0) return;
  const float speed = step / scaledDt;
  if (speed > minSpeed) {
    moving_ = true;
    still_ = 0;
  } else if (moving_ && (still_ += scaledDt) >= holdTime) {
    moving_ = false;
  }
  if (auto* a = entity().get<Animator>()) a->setBool(parameter, moving_);
}

void MovingParameter::tick(Host& host) { advance(host.time.frameTime); }

}  // namespace gloam
