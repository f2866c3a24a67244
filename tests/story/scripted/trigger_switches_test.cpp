// Switching triggers: what each entry switches, which triggers fire once (their volume is
// removed) and which repeat, and the sound trigger's second volume.
#include "story/scripted/trigger_switches.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "host/physics/physics.h"
#include "host/render/render_parts.h"
#include "support/test_host.h"

namespace gloam {
namespace {

// Builds small scenes around one trigger behaviour at a time and checks what an entry switches.
// trigger() assembles the entity and runs its first frame, enter() delivers the entry, and the
// test then reads the switched parts and whether the volume is still there. All entities live in
// the one test host, so a later trigger in a test can act on what an earlier one left behind, as
// the two look-behind traps do with their plane.
class TriggerSwitches : public ::testing::Test {
 protected:
  // An entity with a trigger volume and behaviour T, loaded with its fields set by `setUp`.
  template <class T, class SetUp>
  T& trigger(const std::string& name, SetUp setUp) {
    Entity& e = t.entity(name);
    // Kept inactive while it is put together, so that T does not start before setUp has filled its
    // fields. Activating it and stepping one frame then runs the start-up code on the finished
    // entity.
    e.setActive(false);
    auto volume = std::make_unique<CollisionShape>();
    // A new CollisionShape is solid, so the flag is set before the shape is attached.
    volume->isTrigger = true;
    e.attach(std::move(volume));
    T& b = e.add<T>();
    setUp(b);
    e.setActive(true);
    t.step();
    return b;
  }
  // Calls the handler directly, without physics, so it also works on a trigger whose volume is
  // already gone.
  void enter(Behaviour& b) { b.onBodyEntered(*body); }
  // Looks for a shape of either sort, so it answers for the trigger volume only on entities that
  // carry no solid shape as well.
  bool hasVolume(const Behaviour& b) const { return b.entity().get<CollisionShape>() != nullptr; }
  // The clip length matters to AnimasyonTrigger, which switches the animator off again after the
  // first clip's length.
  Animator& animator(const std::string& name, float clipLength = 1.5f) {
    auto& a = t.entity(name).add<Animator>();
    AnimationClip clip;
    clip.name = "attack";
    clip.length = clipLength;
    a.clips.push_back(clip);
    return a;
  }

  testing::TestHost t;
  // Must stay declared after t, since members are initialised in order and this one creates its
  // entity in the host.
  Entity* body = &t.entity("Body");
};

TEST_F(TriggerSwitches, AOneShotTriggerWithASolidBoxFirstLosesItsVolumeAndKeepsItsWall) {
  Entity& door = t.entity("Door");
  Entity& e = t.entity("Switch");
  e.setActive(false);
  // With the solid box first, removing whichever shape is found first would take the wall and
  // leave the trigger in place.
  e.add<CollisionShape>();  // a solid box, listed before the volume
  auto volume = std::make_unique<CollisionShape>();
  volume->isTrigger = true;
  e.attach(std::move(volume));
  auto& sw = e.add<ObjeOnOff>();
  sw.Obje = &door;
  e.setActive(true);
  t.step();
  enter(sw);
  t.step();
  ASSERT_EQ(e.getAll<CollisionShape>().size(), 1u);
  EXPECT_FALSE(e.get<CollisionShape>()->isTrigger) << "the wall stays; the volume went";
}

TEST_F(TriggerSwitches, AnimatorTriggers) {
  Animator& a = animator("A");
  auto& tr = trigger<Trigger>("T", [&](Trigger& b) { b.anim = &a; });
  // The animator was added enabled, so it is the trigger's first frame that switched it off.
  EXPECT_FALSE(a.enabled) << "disabled until the entry";
  enter(tr);
  EXPECT_TRUE(a.enabled);
  EXPECT_FALSE(hasVolume(tr));

  Animator& endless = animator("Endless");
  endless.enabled = false;
  auto& s = trigger<AnimasyonSinirsizTetik>("S", [&](AnimasyonSinirsizTetik& b) { b.anim = &endless; });
  enter(s);
  // Far longer than the 1.5 s clip, to show that this trigger sets no end.
  t.run(10);
  EXPECT_TRUE(endless.enabled);
  EXPECT_FALSE(hasVolume(s));

  Animator& once = animator("Once", 1.5f);
  once.enabled = false;
  auto& o = trigger<AnimasyonTrigger>("O", [&](AnimasyonTrigger& b) { b.anim = &once; });
  enter(o);
  EXPECT_FALSE(hasVolume(o));
  // 1.4 s lies inside the 1.5 s clip, and 0.2 s more makes 1.6 s, past its end.
  t.run(1.4);
  EXPECT_TRUE(once.enabled);
  t.run(0.2);
  EXPECT_FALSE(once.enabled) << "stopped after its first clip's length";

  Animator& flip = animator("Flip");  // enabled: the entry disables it
  auto& f = trigger<AnimOnOffTrigger>("F", [&](AnimOnOffTrigger& b) { b.Obje = &flip; });
  enter(f);
  EXPECT_FALSE(flip.enabled);
  EXPECT_FALSE(hasVolume(f));
}

TEST_F(TriggerSwitches, EntityAndCameraSwitches) {
  Entity& hidden = t.entity("Hidden");
  hidden.setActive(false);
  auto& onOff = trigger<ObjeOnOff>("OnOff", [&](ObjeOnOff& b) { b.Obje = &hidden; });
  enter(onOff);
  EXPECT_TRUE(hidden.activeSelf());
  EXPECT_FALSE(hasVolume(onOff));

  auto& c1 = t.entity("Cam1").add<Camera>();
  auto& c2 = t.entity("Cam2").add<Camera>();
  c2.enabled = false;
  auto& cams = trigger<CameraChangeTrigger>("Cams", [&](CameraChangeTrigger& b) {
    b.camera1 = &c1;
    b.camera2 = &c2;
  });
  enter(cams);
  EXPECT_FALSE(c1.enabled);
  EXPECT_TRUE(c2.enabled);
  // Puts both cameras back by hand, so that the second entry has something to switch.
  c1.enabled = true;
  c2.enabled = false;
  t.step();
  enter(cams);  // repeats: its volume stays
  EXPECT_TRUE(hasVolume(cams));
  EXPECT_FALSE(c1.enabled);
  EXPECT_TRUE(c2.enabled);

  Entity& car = t.entity("Car");
  car.setActive(false);
  Entity& wreck = t.entity("Wreck");
  auto& swap = trigger<ArabaSilTrigger>("Swap", [&](ArabaSilTrigger& b) {
    b.pickup = &car;
    b.pickup1 = &wreck;
  });
  // The car was inactive and the wreck active before loading, so both states here come from the
  // trigger's start-up.
  EXPECT_TRUE(car.activeSelf());
  EXPECT_FALSE(wreck.activeSelf());
  enter(swap);
  EXPECT_FALSE(car.activeSelf());
  EXPECT_TRUE(wreck.activeSelf());
  EXPECT_TRUE(hasVolume(swap));
}

TEST_F(TriggerSwitches, LookBehindTrapShowsThenHidesItsPlane) {
  Entity& plane = t.entity("Plane");
  Entity& note20 = t.entity("20");
  Entity& authored = t.entity("Authored note");
  auto& first = trigger<ArkanaBakTuzakScript>("Trap1", [&](ArkanaBakTuzakScript& b) { b.Plane = &plane; });
  // The entity is fetched before the entry because the behaviour destroys itself, after which
  // first must not be used.
  Entity& trap = first.entity();
  EXPECT_FALSE(plane.activeSelf());
  enter(first);
  t.step();
  EXPECT_TRUE(plane.activeSelf());
  EXPECT_EQ(trap.get<ArkanaBakTuzakScript>(), nullptr) << "the behaviour removes itself";
  EXPECT_NE(t.scene().find("Trap1"), nullptr) << "its entity stays";

  auto& second = trigger<ArkanaBakTuzakScript2>("Trap2", [&](ArkanaBakTuzakScript2& b) {
    b.Plane = &plane;
    b.Note = &authored;
  });
  // The authored Note is replaced at load, so the entity named 20 has to exist before this trigger
  // is built.
  EXPECT_EQ(second.Note, &note20) << "always the entity named \"20\"";
  enter(second);
  EXPECT_FALSE(plane.activeSelf());
  EXPECT_FALSE(note20.activeSelf());
  EXPECT_TRUE(authored.activeSelf());
  EXPECT_FALSE(hasVolume(second));
}

TEST_F(TriggerSwitches, SoundPlaysOnceThenTheBoxVolumeGoes) {
  const AudioClip* clip = t->assets.clip("sounds/knock.wav");
  auto& s = trigger<SesTrigger>("Knock", [&](SesTrigger& b) {
    b.entity().add<AudioSource>().clip = clip;
    auto box = std::make_unique<CollisionShape>();  // a second, solid box
    // trigger() has already attached the volume, so the solid box comes second in the entity's
    // list.
    b.entity().attach(std::move(box));
  });
  enter(s);
  EXPECT_TRUE(s.Birkez);
  t.step();
  EXPECT_TRUE(s.entity().get<AudioSource>()->isPlaying());
  ASSERT_NE(s.entity().get<CollisionShape>(), nullptr) << "the box stays while the sound plays";
  enter(s);  // taken once: nothing more plays
  const auto& history = t->audio.history();
  // The history holds the clip's name without folder or extension.
  EXPECT_EQ(std::count(history.begin(), history.end(), "knock"), 1);
  t.run(clip->length + 0.1);
  // A null result means that no shape is left at all, so both the volume and the box are gone.
  EXPECT_EQ(s.entity().get<CollisionShape>(), nullptr);
}

}  // namespace
}  // namespace gloam
