// Copying a subtree (what the spawners do): references into the copied subtree follow the
// very entity or part they named, not the first one of that name or type.
#include <gtest/gtest.h>

#include "host/behaviour/behaviour.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/render/render_parts.h"
#include "host/scene/scene.h"

namespace gloam {
namespace {

class LampSwitch : public Behaviour {
  GLOAM_PART(LampSwitch)
 public:
  Entity* Lamp = nullptr;
  Light* Bulb = nullptr;
  std::vector<Entity*> Others;
  float Delay = 0;
  void describe(FieldVisitor& v) override {
    v.field("Lamp", Lamp);
    v.field("Bulb", Bulb);
    v.field("Others", Others);
    v.field("Delay", Delay);
  }
};

const Registry& registry() {
  static const Registry r = [] {
    Registry reg;
    registerHostParts(reg);
    reg.add<LampSwitch>("test");
    return reg;
  }();
  return r;
}

TEST(SceneCopyTest, ReferencesInsideTheCopyFollowIdentityAndOthersStay) {
  HostOptions o;
  o.echoLog = false;
  Host host(registry(), std::move(o));
  Scene& scene = host.scene();

  Entity& outside = scene.create("Lamp");  // same name as the lamps inside, outside the copy
  Entity& room = scene.create("Room");
  scene.create("Lamp", &room).add<Light>();
  Entity& second = scene.create("Lamp", &room);
  second.add<Light>().range = 1;
  Light& secondBulb = second.add<Light>();  // the entity's second light
  secondBulb.range = 2;
  LampSwitch& sw = scene.create("Switch", &room).add<LampSwitch>();
  sw.Lamp = &second;
  sw.Bulb = &secondBulb;
  sw.Others = {&second, &outside, nullptr};
  sw.Delay = 1.5f;

  Entity& copy = scene.copy(room);
  ASSERT_EQ(copy.children().size(), 3u);
  Entity* secondCopy = copy.children()[1];
  auto* copied = copy.children()[2]->get<LampSwitch>();
  ASSERT_NE(copied, nullptr);

  EXPECT_EQ(copied->Lamp, secondCopy) << "the second 'Lamp', not the first";
  EXPECT_EQ(copied->Bulb, secondCopy->getAll<Light>().at(1)) << "the second light, not the first";
  EXPECT_FLOAT_EQ(copied->Bulb->range, 2);
  EXPECT_EQ(copied->Others, (std::vector<Entity*>{secondCopy, &outside, nullptr}));
  EXPECT_FLOAT_EQ(copied->Delay, 1.5f);
  // The original is left exactly as it was.
  EXPECT_EQ(sw.Lamp, &second);
  EXPECT_EQ(sw.Bulb, &secondBulb);
  EXPECT_EQ(sw.Others, (std::vector<Entity*>{&second, &outside, nullptr}));
}

}  // namespace
}  // namespace gloam
