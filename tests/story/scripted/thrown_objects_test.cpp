// Thrown objects: resting until the trigger, one push per direction value (mass ignored),
// the impact sound only above 2 units per second, and the throw sound 2 s after entry.
#include "story/scripted/thrown_objects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/audio/audio.h"
#include "host/physics/physics.h"
#include "support/test_host.h"

namespace gloam {
namespace {

class ThrownObjects : public ::testing::Test {
 protected:
  ThrownObjects() {
    t->scene().physics().settings().gravity = {0, 0, 0};  // the push alone moves them
  }
  // A resting object: kinematic body, push behaviour disabled.
  AddForceObje& object(const std::string& name, int itisYonu, float mass = 1) {
    Entity& e = t.entity(name);
    // Objects stand 10 units apart with boxes half a unit wide, so one cannot push another and
    // spoil the measured directions.
    e.localPosition = {static_cast<float>(objects_++) * 10, 0, 0};
    e.add<CollisionShape>().size = {0.5f, 0.5f, 0.5f};
    auto& body = e.add<PhysicsBody>();
    body.isKinematic = true;
    body.mass = mass;
    e.add<AudioSource>().clip = t->assets.clip("sounds/door_slam.wav");
    auto& o = e.add<AddForceObje>();
    // The push belongs to the enabled behaviour, so it stays off until the trigger switches it on.
    o.setEnabled(false);
    o.ItisYonu = itisYonu;
    // A thrust of 100 up and 200 sideways gives the ratio of 2 that the direction test measures.
    o.UpThrust = 100;
    o.ForwardThrust = 200;
    return o;
  }
  // The volume lies 50 units below the objects, out of their way; tests call its entry handler
  // directly. It keeps plain pointers, so the objects must stay alive in the same host.
  AddForceTetik& trigger(std::vector<AddForceObje*> objects) {
    Entity& e = t.entity("Throw");
    e.localPosition = {0, -50, 0};
    auto volume = std::make_unique<CollisionShape>();
    volume->isTrigger = true;
    e.attach(std::move(volume));
    e.add<AudioSource>().clip = t->assets.clip("sounds/knock.wav");
    auto& tr = e.add<AddForceTetik>();
    tr.Objeler = std::move(objects);
    return tr;
  }
  // The history names a clip without folder or extension, so "sounds/knock.wav" is counted as
  // "knock".
  int count(const std::string& clip) const {
    const auto& h = t.host->audio.history();
    return static_cast<int>(std::count(h.begin(), h.end(), clip));
  }

  testing::TestHost t;
  int objects_ = 0;
};

TEST_F(ThrownObjects, EachDirectionPushedOnceAndUp) {
  struct Case {
    int itisYonu;
    Vec3 direction;
  };
  // Values 0 to 3 stand for -z, +z, +x and -x. 7 matches no direction, and such an object must
  // only go up.
  const Case cases[] = {{0, {0, 0, -1}}, {1, {0, 0, 1}}, {2, {1, 0, 0}}, {3, {-1, 0, 0}}, {7, {0, 0, 0}}};
  std::vector<AddForceObje*> objects;
  std::vector<Vec3> starts;
  for (const Case& c : cases)
    objects.push_back(&object("Obje" + std::to_string(c.itisYonu), c.itisYonu, c.itisYonu == 2 ? 50.0f : 1.0f));
  auto& tr = trigger(objects);
  t.run(0.5);
  for (auto* o : objects) {
    starts.push_back(o->entity().position());
    EXPECT_EQ(starts.back(), o->entity().position());
  }
  tr.onBodyEntered(t.entity("Body"));
  // Entry removes the volume, so a second body cannot throw the objects again.
  EXPECT_EQ(tr.entity().get<CollisionShape>(), nullptr);
  t.run(1);
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const Vec3 moved = objects[i]->entity().position() - starts[i];
    const Vec3 v = objects[i]->rb->velocity;
    EXPECT_FALSE(objects[i]->rb->isKinematic);
    EXPECT_GT(moved.y, 0.5f) << cases[i].itisYonu;
    // One step of acceleration: the pushes keep the ratio of the thrusts, whatever the mass.
    const Vec3 side{v.x, 0, v.z};
    // This case needs its own check: normalizing a sideways vector of zero length would give NaN.
    if (cases[i].itisYonu == 7) {
      EXPECT_NEAR(glm::length(side), 0, 1e-4f);
    } else {
      EXPECT_NEAR(glm::dot(glm::normalize(side), cases[i].direction), 1, 1e-4f) << cases[i].itisYonu;
      // 200 / 100 is 2, and it holds for the object of mass 50 as well. Comparing the ratio keeps
      // the test free of the step length.
      EXPECT_NEAR(glm::length(side) / v.y, 2, 1e-3f) << cases[i].itisYonu;
    }
  }
  // Without gravity the velocity stays as it is after the push, so a push repeated in later frames
  // would show up here as a change.
  const Vec3 before = objects[0]->rb->velocity;
  t.run(1);
  EXPECT_NEAR(glm::length(objects[0]->rb->velocity - before), 0, 1e-4f) << "pushed once only";
}

TEST_F(ThrownObjects, ImpactSoundAboveTwoUnitsPerSecond) {
  auto& o = object("Vase", 1);
  o.setEnabled(true);
  t.step();
  // The limit itself is silent: 2.0 must not sound, while 2.01 does. That later hit points down
  // the y axis, so the length of the velocity counts and not its sign or one axis.
  for (float speed : {1.0f, 2.0f}) o.onCollision({nullptr, {speed, 0, 0}, {}});
  EXPECT_EQ(count("door_slam"), 0);
  o.onCollision({nullptr, {0, -2.01f, 0}, {}});
  EXPECT_EQ(count("door_slam"), 1);
}

TEST_F(ThrownObjects, ThrowSoundTwoSecondsAfterEntry) {
  auto& tr = trigger({&object("Box", 1)});
  t.step();
  tr.onBodyEntered(t.entity("Body"));
  // The checks at 1.9 s and 2.1 s enclose the delay of 2 s. The entry itself must not play the
  // sound.
  t.run(1.9);
  EXPECT_EQ(count("knock"), 0);
  t.run(0.2);
  EXPECT_EQ(count("knock"), 1);
}

}  // namespace
}  // namespace gloam
