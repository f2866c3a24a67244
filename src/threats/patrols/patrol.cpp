// The patrol walk and the burning patrol.
#include "threats/patrols/patrol.h"

#include <string>

#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/render/render_parts.h"
#include "kit/own_parts.h"
#include "threats/death/threat_parts.h"
#include "threats/patrols/walk.h"

namespace gloam {

namespace patrol {

// Drives two waypoint walkers from one shared step: each frame resolves the current waypoint,
// turns the walker, then either advances it or moves the route index on. PatrolFields holds the
// route state and is passed in by reference, so both walkers run the same code and differ in turn
// fraction. PatrolAtes adds a death on touch: its body handler starts the death flow, and its GUI
// handler draws the message and then the blur.
void describe(FieldVisitor& v, PatrolFields& f) {
  v.field("Patrol_", f.Patrol_);
  v.field("direction", f.direction);
  v.field("Nodes", f.Nodes);
  v.field("NodeIndex", f.NodeIndex);
  v.field("PatrolSpeed", f.PatrolSpeed);
}

namespace {
// The waypoint being walked to, or null (with one warning) when the route cannot be walked.
Entity* currentNode(Behaviour& walker, PatrolFields& f, bool& warned) {
  if (f.Nodes.empty()) {
    warnOnce(walker, warned, "Nodes is empty; the patrol stands still");
    return nullptr;
  }
  // An index can be out of range from authored data, for example 4 in a route of 3. It is reset
  // rather than refused, so the walk goes on from the first waypoint.
  if (f.NodeIndex < 0 || f.NodeIndex >= static_cast<int>(f.Nodes.size())) {
    warnOnce(walker, warned, "NodeIndex " + std::to_string(f.NodeIndex) + " is outside the route; starting at 0");
    f.NodeIndex = 0;
  }
  Entity* node = f.Nodes[static_cast<std::size_t>(f.NodeIndex)];
  // NodeIndex is left alone here, so the walker stays stuck at an unset waypoint instead of
  // skipping to the next one.
  if (!node) warnOnce(walker, warned, "Nodes[" + std::to_string(f.NodeIndex) + "] is unset; the patrol stands still");
  return node;
}
}  // namespace

void step(Behaviour& walker, PatrolFields& f, float turnFraction, bool& warned) {
  if (!f.Patrol_ || !movingTime(walker.host().time.timeScale)) return;
  Entity* node = currentNode(walker, f, warned);
  if (!node) return;
  Entity& self = walker.entity();
  // The offset points from the waypoint to the walker: a walker at (5, 2, 0) and a node at (2, 0,
  // 0) give (3, 0, 0). The forward axis is turned along it and advance() moves backwards along
  // that axis, so reversing the subtraction would make the walker flee its waypoint.
  f.direction = flatOffset(self.position(), node->position());
  turnToLook(self, f.direction, turnFraction);
  // Only horizontal distance counts, so a waypoint at another height can still be reached.
  if (glm::length(f.direction) > 1.0f) {
    advance(self, f.PatrolSpeed);
    return;
  }
  // Reached: head for the next waypoint, standing still for this one frame.
  f.NodeIndex = f.NodeIndex + 1 == static_cast<int>(f.Nodes.size()) ? 0 : f.NodeIndex + 1;
}

void lint(LintReport& report, const Part& part, const PatrolFields& f) {
  if (f.Nodes.empty()) report.error(part, "Nodes is empty: the patrol has no route");
  for (std::size_t i = 0; i < f.Nodes.size(); ++i)
    if (!f.Nodes[i]) report.error(part, "Nodes[" + std::to_string(i) + "] is unset: the patrol stops there");
  if (f.PatrolSpeed <= 0) report.warning(part, "PatrolSpeed is not above 0: the patrol turns but never walks");
}

}  // namespace patrol

void Patrol::describe(FieldVisitor& v) { patrol::describe(v, *this); }

void Patrol::onFrame() { patrol::step(*this, *this, kTurnFraction, warned_); }

void Patrol::lint(LintReport& report) const { patrol::lint(report, *this, *this); }

void PatrolAtes::describe(FieldVisitor& v) {
  patrol::describe(v, *this);
  v.field("SesKaynagı", SesKaynagı);
  v.field("PlayerMainCamera", PlayerMainCamera);
  death::describe(v, *this);
}

void PatrolAtes::onStart() {
  SesKaynagı = entity().get<AudioSource>();
  death::setUp(*this, *this, kDeath);
}

void PatrolAtes::onFrame() { patrol::step(*this, *this, kTurnFraction, warned_); }

// Other bodies return before the volume is removed, so they do not use up the single burn.
void PatrolAtes::onBodyEntered(Entity& body) {
  if (body.name != "Player") return;
  death::catchPlayer(SesKaynagı, Die, SettingButton, Controls);
  removeOwnTriggerVolume(entity());  // burns once
}

void PatrolAtes::onGui(Gui& gui) {
  // The blur waits until drawMessage returns true. This handler runs repeatedly, hence the
  // separate flag that keeps a missing blur to one warning.
  if (!death::drawMessage(gui, *this, *this, kDeath, kWaitSeconds)) return;
  if (!enableBlur(PlayerMainCamera)) warnOnce(*this, blurWarned_, "PlayerMainCamera has no blur effect; no blur");
}

void PatrolAtes::lint(LintReport& report) const {
  patrol::lint(report, *this, *this);
  death::lint(report, *this, *this, kDeath);
  if (!hasTriggerVolume(entity())) report.error(*this, "the entity has no trigger volume: the fire never burns");
  if (!PlayerMainCamera || !PlayerMainCamera->get<BlurEffect>())
    report.warning(*this, "PlayerMainCamera is unset or has no BlurEffect: the death shows no blur");
  if (!Controls) report.warning(*this, "Controls is unset: the on-screen controls stay during the death");
  lintOwnClip(report, *this, "burning");
}

}  // namespace gloam
