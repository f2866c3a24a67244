// Patrols: a walker that goes round a closed route of waypoints (Patrol), and the burning
// walker that kills the player it touches (PatrolAtes). Chasers on the same entity switch a
// Patrol off while they pursue and on again when they give up.
#pragma once

#include <vector>

#include "host/behaviour/behaviour.h"
#include "threats/death/death_flow.h"

namespace gloam {

class AudioSource;

// The route fields both walkers carry.
struct PatrolFields {
  bool Patrol_ = false;        // walks while true
  Vec3 direction{0, 0, 0};     // walker position − waypoint position, y 0
  std::vector<Entity*> Nodes;  // the waypoints, in order; the route is closed
  int NodeIndex = 0;           // the waypoint being walked to
  float PatrolSpeed = 0;       // distance per frame
};

namespace patrol {
void describe(FieldVisitor& v, PatrolFields& f);
// One frame of walking: nothing unless Patrol_ is set and the time scale is exactly 1; turns by
// `turnFraction` toward the waypoint, then steps toward it, or, within 1 unit, picks the next.
// A route without waypoints, or an unset waypoint, is skipped with one warning.
void step(Behaviour& walker, PatrolFields& f, float turnFraction, bool& warned);
void lint(LintReport& report, const Part& part, const PatrolFields& f);
}  // namespace patrol

class Patrol : public Behaviour, public PatrolFields {
  GLOAM_PART(Patrol)
 public:
  static constexpr float kTurnFraction = 0.1f;

  void describe(FieldVisitor& v) override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  void PatrolOff() { Patrol_ = false; }
  void PatrolOn() { Patrol_ = true; }

 private:
  bool warned_ = false;
};

class PatrolAtes : public Behaviour, public PatrolFields, public DeathFlowFields {
  GLOAM_PART(PatrolAtes)
 public:
  static constexpr float kTurnFraction = 1.0f;  // faces each new heading at once
  static constexpr double kWaitSeconds = 3.0;
  static constexpr DeathRules kDeath{"Burned_Note", 10, SettingsHide::SetInactive, FailAd::None, true};

  AudioSource* SesKaynagı = nullptr;  // burning sound; the entity's own, taken before the first frame
  Entity* PlayerMainCamera = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void onBodyEntered(Entity& body) override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

  void PatrolOff() { Patrol_ = false; }
  void PatrolOn() { Patrol_ = true; }

 private:
  bool warned_ = false;
  bool blurWarned_ = false;
};

}  // namespace gloam
