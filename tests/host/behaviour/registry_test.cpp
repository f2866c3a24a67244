// The registry: one class per type name, and bound calls that get the argument they take.
#include "host/behaviour/registry.h"

#include <gtest/gtest.h>

namespace gloam {
namespace {

class Lamp : public Behaviour {
  GLOAM_PART(Lamp)
 public:
  // Starts at a value no test passes to Dim, so a refused call can be told from one that ran.
  float level = -1;
  void Dim(float to) { level = to; }
};

// Another class that claims the same type name.
class OtherLamp : public Behaviour {
 public:
  // Written by hand to clash with Lamp's type name, while the C++ class stays a different one that
  // dynamic_cast can tell apart.
  static constexpr std::string_view kTypeName = "Lamp";
  std::string_view typeName() const override { return kTypeName; }
};

TEST(Registry, ATypeNameRegisteredTwiceIsRefusedNamingBoth) {
  Registry r;
  r.add<Lamp>("story");
  r.operation<Lamp>("Dim", &Lamp::Dim);
  // The unary plus turns each lambda into a plain function pointer. Two lambdas have two types,
  // and the braced list needs a single one.
  for (auto again :
       {+[](Registry& reg) { reg.add<Lamp>("menus"); }, +[](Registry& reg) { reg.add<OtherLamp>("menus"); }}) {
    try {
      again(r);
      ADD_FAILURE() << "accepted";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "part type Lamp is registered twice (by 'story' and by 'menus')");
    }
  }
  // The first registration is kept whole.
  auto part = r.find("Lamp")->make();
  EXPECT_NE(dynamic_cast<Lamp*>(part.get()), nullptr);
  EXPECT_EQ(r.find("Lamp")->operations.count("Dim"), 1u);
}

TEST(Registry, AStandInReplacesTheClassOnPurpose) {
  Registry r;
  r.add<Lamp>("story");
  // The same name through add would throw, as the test above shows; replace takes it over.
  r.replace<OtherLamp>("test");
  auto part = r.find("Lamp")->make();
  EXPECT_NE(dynamic_cast<OtherLamp*>(part.get()), nullptr);
}

TEST(Registry, ACallNeedsTheArgumentItsOperationTakes) {
  Registry r;
  r.add<Lamp>("story");
  r.operation<Lamp>("Dim", &Lamp::Dim);
  Lamp lamp;
  EXPECT_EQ(callOperation(r, lamp, "Dim", {}), "operation Dim needs an argument and was given none");
  EXPECT_EQ(lamp.level, -1);
  EXPECT_EQ(callOperation(r, lamp, "Dim", std::string("dark")), "operation Dim takes another kind of argument");
  // The int 2 is converted to the float that Dim takes, whereas the text above is refused.
  EXPECT_EQ(callOperation(r, lamp, "Dim", 2), std::nullopt);
  EXPECT_EQ(lamp.level, 2);
}

}  // namespace
}  // namespace gloam
