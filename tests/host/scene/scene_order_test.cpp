// Scene order: parents before children, a child after its parent's subtree so far, whether
// entities are created in file order (as loading does) or later under an earlier parent.
#include <gtest/gtest.h>

#include "support/test_host.h"

namespace gloam {
namespace {

std::string orderOf(const Scene& s) {
  std::string out;
  for (const Entity* e : s.entities()) out += (out.empty() ? "" : " ") + e->name;
  return out;
}

TEST(SceneOrder, ChildrenFollowTheirParentsSubtreeHoweverTheyAreCreated) {
  struct Step {
    const char* name;
    const char* parent;  // "" for a root
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    const char* order;
  } cases[] = {
      {"file order", {{"A", ""}, {"a1", "A"}, {"x", "a1"}, {"a2", "A"}, {"B", ""}, {"b1", "B"}}, "A a1 x a2 B b1"},
      {"a child of an earlier root", {{"A", ""}, {"B", ""}, {"a1", "A"}, {"b1", "B"}, {"a2", "A"}}, "A a1 a2 B b1"},
      {"a grandchild after its uncle", {{"A", ""}, {"a1", "A"}, {"a2", "A"}, {"x", "a1"}}, "A a1 x a2"},
      {"one parent, many children", {{"R", ""}, {"c1", "R"}, {"c2", "R"}, {"c3", "R"}, {"S", ""}}, "R c1 c2 c3 S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TestHost h;
    for (const Step& s : c.steps) h.entity(s.name, *s.parent ? h.scene().find(s.parent, true) : nullptr);
    EXPECT_EQ(orderOf(h.scene()), c.order);
  }
}

TEST(SceneOrder, AReparentedEntityDoesNotMisplaceLaterChildren) {
  testing::TestHost h;
  Entity& a = h.entity("A");
  Entity& b = h.entity("B");
  Entity& b1 = h.entity("b1", &b);
  // b1 moves under A but stays where it was listed; A's next child must not land after it
  // on the strength of b1 being listed last.
  b1.setParent(&a);
  h.entity("a2", &a);
  EXPECT_EQ(orderOf(h.scene()), "A a2 B b1");
}

}  // namespace
}  // namespace gloam
