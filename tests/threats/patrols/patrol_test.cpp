// Patrols: the closed route, the per-frame speed and turn, the time scale rule, the switch
// operations, one-waypoint routes and routes that cannot be walked.
#include "threats/patrols/patrol.h"

#include "host/behaviour/registry.h"
#include "threats/threat_fixture.h"

namespace gloam::testing {
namespace {

class PatrolTest : public ThreatTest {
 protected:
  template <class Walker>
  Walker& walker(std::vector<Vec3> route, float speed = 0.05f, bool on = true) {
    Entity& w = entity("Walker");
    auto& p = w.template add<Walker>();
    for (std::size_t i = 0; i < route.size(); ++i) {
      Entity& node = entity("Node" + std::to_string(i));
      node.localPosition = route[i];
      p.Nodes.push_back(&node);
    }
    p.PatrolSpeed = speed;
    p.Patrol_ = on;
    return p;
  }
  Vec3 at(Behaviour& b) { return b.entity().position(); }
};

TEST_F(PatrolTest, TheBurningWalkerFacesItsWaypointAtOnceAndStepsItsSpeedEachFrame) {
  auto& w = walker<PatrolAtes>({{0, 0, 10}, {10, 0, 10}});
  step();
  EXPECT_NEAR(at(w).z, 0.05f, 1e-4);
  EXPECT_NEAR(at(w).x, 0.0f, 1e-4);
  step(99);
  EXPECT_NEAR(at(w).z, 5.0f, 1e-3);
  // Its own forward axis points away from the waypoint.
  EXPECT_NEAR(w.entity().forward().z, -1.0f, 1e-4);
  EXPECT_NEAR(w.direction.z, -5.05f, 1e-3);
}

TEST_F(PatrolTest, TheRouteIsClosedAndEachSwitchCostsOneStillFrame) {
  auto& w = walker<PatrolAtes>({{0, 0, 3}, {3, 0, 3}}, 0.5f);
  // 0 → 2 in four frames; at exactly 1 unit the fifth frame counts the waypoint reached.
  step(4);
  EXPECT_EQ(w.NodeIndex, 0);
  EXPECT_NEAR(at(w).z, 2.0f, 1e-4);
  const Vec3 before = at(w);
  step();
  EXPECT_EQ(w.NodeIndex, 1);
  EXPECT_EQ(at(w), before);  // the frame of the switch
  // On to the second waypoint and then back to the first.
  int frames = 0;
  while (w.NodeIndex == 1 && frames++ < 100) step();
  EXPECT_EQ(w.NodeIndex, 0);
  EXPECT_LE(glm::length(w.direction), 1.0f);
  EXPECT_LE(glm::length(Vec3(at(w).x - 3, 0, at(w).z - 3)), 1.0f);  // measured from the second waypoint
}

TEST_F(PatrolTest, ThePlainWalkerTurnsATenthOfTheWayEachFrame) {
  auto& w = walker<Patrol>({{10, 0, 0}});  // to its right; it starts facing +z
  step();
  const Quat target = lookRotation(Vec3(-10, 0, 0));
  const float remaining =
      glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(w.entity().rotation(), target)))));
  EXPECT_NEAR(remaining, 81.0f, 0.1f);  // 90° less a tenth
  step(200);
  EXPECT_LT(glm::length(w.direction), 1.0f);
}

TEST_F(PatrolTest, OnlyATimeScaleOfExactlyOneMovesAWalker) {
  for (float scale : {0.0f, 0.5f, 0.999f, 2.0f}) {
    loadScene(5);
    auto& w = walker<PatrolAtes>({{0, 0, 10}});
    host().time.timeScale = scale;
    step(10);
    EXPECT_EQ(at(w), Vec3(0, 0, 0)) << "time scale " << scale;
    host().time.timeScale = 1;
    step();
    EXPECT_GT(at(w).z, 0.0f);
  }
}

TEST_F(PatrolTest, AWalkerThatStartsOffStandsUntilSwitchedOn) {
  auto& w = walker<Patrol>({{0, 0, 10}}, 0.05f, false);
  step(10);
  EXPECT_EQ(at(w), Vec3(0, 0, 0));
  ASSERT_FALSE(callOperation(host().registry, w, "PatrolOn", {}));
  step();
  EXPECT_NE(at(w), Vec3(0, 0, 0));
  ASSERT_FALSE(callOperation(host().registry, w, "PatrolOff", {}));
  const Vec3 stopped = at(w);
  step(5);
  EXPECT_EQ(at(w), stopped);
}

TEST_F(PatrolTest, AOneWaypointRouteArrivesAndStays) {
  auto& w = walker<PatrolAtes>({{0, 0, 3}}, 0.5f);
  step(60);
  EXPECT_EQ(w.NodeIndex, 0);
  EXPECT_NEAR(at(w).z, 2.0f, 1e-4);
}

TEST_F(PatrolTest, RoutesThatCannotBeWalkedWarnOnceAndStandStill) {
  auto& empty = walker<Patrol>({});
  step(3);
  EXPECT_EQ(at(empty), Vec3(0, 0, 0));

  loadScene(5);
  auto& gap = walker<Patrol>({{0, 0, 5}});
  gap.Nodes.push_back(nullptr);
  gap.NodeIndex = 1;
  step(3);
  EXPECT_EQ(at(gap), Vec3(0, 0, 0));

  loadScene(5);
  auto& outside = walker<PatrolAtes>({{0, 0, 5}});
  outside.NodeIndex = 7;
  step();
  EXPECT_EQ(outside.NodeIndex, 0);
  EXPECT_GT(at(outside).z, 0.0f);

  int warnings = 0;
  for (const auto& l : host().log.recent()) warnings += l.level == LogLevel::Warning && l.text.find("Patrol") == 0;
  EXPECT_EQ(warnings, 3);
}

TEST_F(PatrolTest, LintNamesAMissingRouteAndAStandingPatrol) {
  auto& w = walker<Patrol>({}, 0.0f);
  EXPECT_EQ(lintOf(w),
            (std::vector<std::string>{"error: Nodes is empty: the patrol has no route",
                                      "warning: PatrolSpeed is not above 0: the patrol turns but never walks"}));
}

}  // namespace
}  // namespace gloam::testing
