// Which of an entity's collision shapes each removal takes: the first (a tapped object), the
// trigger volume (a one-shot trigger, whose solid box stays a wall) or the box.
#include "kit/own_parts.h"

#include <gtest/gtest.h>

#include "host/physics/physics.h"
#include "support/test_host.h"

namespace gloam {
namespace {

struct Shape {
  const char* kind;
  bool trigger;
};

std::string describe(const Entity& e) {
  std::string out;
  for (auto* s : e.getAll<CollisionShape>())
    out += std::string(out.empty() ? "" : " ") + s->shape + (s->isTrigger ? "*" : "");
  return out;
}

TEST(OwnParts, EachRemovalTakesItsOwnKindOfShape) {
  struct Case {
    const char* name;
    std::vector<Shape> shapes;
    bool (*remove)(Entity&);
    bool removed;
    const char* left;  // "*" marks a trigger volume
  };
  const std::vector<Case> cases = {
      {"first of solid, trigger", {{"box", false}, {"box", true}}, removeOwnCollisionShape, true, "box*"},
      {"trigger of solid, trigger", {{"box", false}, {"box", true}}, removeOwnTriggerVolume, true, "box"},
      {"trigger of trigger, solid", {{"sphere", true}, {"box", false}}, removeOwnTriggerVolume, true, "box"},
      {"trigger when there is none", {{"box", false}}, removeOwnTriggerVolume, false, "box"},
      {"box of sphere, box", {{"sphere", false}, {"box", true}}, removeOwnBoxShape, true, "sphere"},
      {"box when there is none", {{"sphere", true}}, removeOwnBoxShape, false, "sphere*"},
      {"nothing to remove", {}, removeOwnCollisionShape, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestHost h;
    Entity& e = h.entity("Owner");
    for (const Shape& s : c.shapes) {
      auto shape = std::make_unique<CollisionShape>();
      shape->shape = s.kind;
      shape->isTrigger = s.trigger;
      e.attach(std::move(shape));
    }
    EXPECT_EQ(c.remove(e), c.removed);
    EXPECT_EQ(describe(e), c.left);
  }
}

}  // namespace
}  // namespace gloam
