// The animator as menu panels use it: states that wait for their clip, playback speed, the
// enabled flag, real-time animators, key-frame poses, and refusal of bad controller files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/animation/animator.h"
#include "host/content/content_error.h"
#include "support/test_host.h"

namespace gloam {
namespace {

namespace fs = std::filesystem;
using testing::TestHost;

// The controller is a ring of four states: Closed, Opening, Open, Closing and back to Closed. The
// bool IsOpen starts each half of the ring, and an afterClip transition finishes it, so a panel
// cannot count as open while it is still growing. Closed and Open have no clip of their own and
// keep the scale the last clip left.
constexpr const char* kPanel = R"({
  "clips": [
    {"name": "Opening", "length": 0.5, "keys": [{"time": 0, "scale": [0, 0, 0]}, {"time": 0.5, "scale": [1, 1, 1]}]},
    {"name": "Closing", "length": 0.5, "keys": [{"time": 0, "scale": [1, 1, 1]}, {"time": 0.5, "scale": [0, 0, 0]}]}
  ],
  "states": [
    {"name": "Closed"}, {"name": "Opening", "clip": "Opening"}, {"name": "Open"}, {"name": "Closing", "clip": "Closing"}
  ],
  "transitions": [
    {"from": "Closed", "to": "Opening", "parameter": "IsOpen", "value": true},
    {"from": "Opening", "to": "Open", "afterClip": true},
    {"from": "Open", "to": "Closing", "parameter": "IsOpen", "value": false},
    {"from": "Closing", "to": "Closed", "afterClip": true}
  ]
})";

// A content folder of its own with controller files written by the test.
class AnimatorContent : public ::testing::Test {
 protected:
  // The folder must exist before the host is built with its path. Panel.json can follow later,
  // because a controller file is read when an animator loads.
  AnimatorContent() : dir_(makeDir()), h(1280, 720, dir_.string()) { write("Panel.json", kPanel); }
  // This body runs before the members are destroyed, so the folder goes while the host still
  // exists.
  ~AnimatorContent() override { fs::remove_all(dir_); }

  static fs::path makeDir() {
    std::string pattern = (fs::temp_directory_path() / "gloam-anim-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so from here on the pattern holds the
    // path of the new folder.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    fs::create_directories(fs::path(pattern) / "animations");
    return pattern;
  }
  // The stream is a temporary that closes at the end of the statement, so the whole text is in the
  // file before the next line can load it. Writing a name again replaces the old text.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / "animations" / name) << text; }

  // Adds another entity with the panel controller on each call and loads it by hand, once the
  // controller and speed are set. The animator comes back in its first state, Closed.
  Animator& panel(float speed = 1) {
    Animator& a = h.entity("Panel").add<Animator>();
    a.controller = "Panel";
    a.speed = speed;
    a.onLoaded();
    return a;
  }
  // Steps frames until the animator reaches `state`; returns the seconds it took, or -1.
  double secondsUntil(Animator& a, const std::string& state, double limit = 3) {
    // A step counts as a sixtieth of a second: arriving on the 30th frame gives 0.5, and the
    // default limit allows 180 frames.
    for (int i = 1; i <= limit * 60; ++i) {
      h.step();
      if (a.currentStateName() == state) return i / 60.0;
    }
    // A timeout gives -1, which lies far outside the tolerance of every caller, so it fails the
    // comparison.
    return -1;
  }

  // Declared before the host because members are built in this order and the host takes the path.
  fs::path dir_;
  TestHost h;
};

TEST_F(AnimatorContent, APanelIsOpenOnlyAfterItsOpeningClipHasPlayed) {
  struct Case {
    float speed;
    double opensAt;
  };
  // Speed divides the clip's half second: at 2 it takes 0.25 s, at 0.5 a full second. Each round
  // adds a fresh panel to the same scene.
  for (Case c : {Case{1, 0.5}, Case{2, 0.25}, Case{0.5, 1.0}}) {
    SCOPED_TRACE(c.speed);
    Animator& a = panel(c.speed);
    EXPECT_EQ(a.currentStateName(), "Closed");
    a.setBool("IsOpen", true);
    double took = secondsUntil(a, "Open");
    // Two and a half frames, about 0.042 s, leave room for the frames spent on taking the
    // transitions, yet are far less than the shortest clip time of 0.25 s.
    EXPECT_NEAR(took, c.opensAt, 2.5 / 60) << "the open state waits for the whole clip, not one frame";
    // The clip's last key must be applied before the state is left, or the panel would stay
    // slightly too small in Open, which has no clip to correct it.
    EXPECT_EQ(a.entity().localScale, Vec3(1, 1, 1));
    a.setBool("IsOpen", false);
    // A transition on a parameter has no clip to wait for, so a single frame is enough.
    h.step();
    EXPECT_EQ(a.currentStateName(), "Closing");
    EXPECT_NEAR(secondsUntil(a, "Closed"), c.opensAt, 2.5 / 60);
    EXPECT_EQ(a.entity().localScale, Vec3(0, 0, 0));
  }
}

TEST_F(AnimatorContent, OpeningIsNotOpenHalfWayThrough) {
  Animator& a = panel();
  a.setBool("IsOpen", true);
  // At 0.4 s of 0.5 s the scale is about 0.8. The bounds allow for a late frame and still exclude
  // both a jump to 1 and a clip that has not started.
  h.run(0.4);
  EXPECT_EQ(a.currentStateName(), "Opening");
  EXPECT_GT(a.entity().localScale.x, 0.6f);
  EXPECT_LT(a.entity().localScale.x, 0.9f);
}

TEST_F(AnimatorContent, ADisabledAnimatorStaysWhereItIs) {
  Animator& a = panel();
  a.enabled = false;
  a.setBool("IsOpen", true);
  // Two seconds would be enough to open the panel four times over. The bool set meanwhile is kept
  // and takes effect once the animator is enabled, and the clip then still needs its full half
  // second.
  h.run(2);
  EXPECT_EQ(a.currentStateName(), "Closed");
  a.enabled = true;
  EXPECT_NEAR(secondsUntil(a, "Open"), 0.5, 2.5 / 60);
}

TEST_F(AnimatorContent, ScaledAnimatorsStopWithTimeAndUnscaledOnesGoOn) {
  Animator& scaled = panel();
  Animator& real = panel();
  real.unscaledTime = true;
  h->time.timeScale = 0;
  scaled.setBool("IsOpen", true);
  real.setBool("IsOpen", true);
  h.run(1);
  // Taking the transition needs no time to pass, so the scaled animator enters Opening. Its clip
  // time then stands still, and the afterClip transition is never due.
  EXPECT_EQ(scaled.currentStateName(), "Opening");
  EXPECT_EQ(real.currentStateName(), "Open");
}

TEST_F(AnimatorContent, AnyStateTransitionsLeaveEveryStateButTheirTarget) {
  // Neither transition gives a value, and both fire when their bool is true. The star stands for
  // whatever state is current, except Ringing itself.
  write("Alarm.json", R"({
    "clips": [{"name": "Ring", "length": 1, "loop": true}],
    "states": [{"name": "Idle"}, {"name": "Walk"}, {"name": "Ringing", "clip": "Ring"}],
    "transitions": [
      {"from": "Idle", "to": "Walk", "parameter": "Go"},
      {"from": "*", "to": "Ringing", "parameter": "Alarm"}
    ]})");
  Animator& a = h.entity("Clock").add<Animator>();
  // The name is given with its extension here and without it elsewhere; both find the file.
  a.controller = "Alarm.json";
  a.onLoaded();
  // The length is known although the current state, Idle, plays no clip.
  EXPECT_EQ(a.firstClipLength(), 1);
  a.setBool("Go", true);
  h.step(2);
  EXPECT_EQ(a.currentStateName(), "Walk");
  a.setBool("Alarm", true);
  h.step();
  EXPECT_EQ(a.currentStateName(), "Ringing");
  // Alarm stays true for this whole second. If the star transition could enter its own target, the
  // state time would restart each frame and stay near zero.
  h.run(1);
  EXPECT_EQ(a.currentStateName(), "Ringing");
  EXPECT_LT(a.stateTime(), 1.5f) << "not re-entered every frame, but its time runs";
  EXPECT_GT(a.stateTime(), 0.9f);
}

TEST_F(AnimatorContent, KeyFramesInterpolatePositionAndRotation) {
  write("Swing.json", R"({
    "clips": [{"name": "Swing", "length": 2, "keys": [
      {"time": 0, "position": [0, 0, 0], "euler": [0, 0, 0]},
      {"time": 1, "position": [0, 4, 0], "euler": [0, 90, 0]},
      {"time": 2, "position": [2, 4, 0], "euler": [0, 90, 0]}]}],
    "states": [{"name": "Swinging", "clip": "Swing"}]})");
  Animator& a = h.entity("Door").add<Animator>();
  a.controller = "Swing";
  a.onLoaded();
  a.entity().localScale = {3, 3, 3};
  // Half a second is midway between the first two keys: y is 2 of 4 and the yaw 45 of 90 degrees.
  h.run(0.5);
  EXPECT_NEAR(a.entity().localPosition.y, 2, 0.05);
  // The yaw turns 90 degrees a second, which is 1.5 degrees a frame, so the second test accepts a
  // pose one frame off.
  EXPECT_TRUE(rotationsEqual(a.entity().localRotation, fromEuler({0, 45, 0})) ||
              std::abs(toEuler(a.entity().localRotation).y - 45) < 1.5);
  h.run(2);
  EXPECT_EQ(a.entity().localPosition, Vec3(2, 4, 0)) << "a clip that does not loop holds its last key";
  EXPECT_EQ(a.entity().localScale, Vec3(3, 3, 3)) << "channels the clip does not animate are left alone";
}

TEST_F(AnimatorContent, BadControllersAreRefusedWithFileAndPlace) {
  // Each file has a single fault. Typo leads to a state that is not listed, Ragged leaves the
  // scale out of its second key, and Huge holds a valid JSON number too large for a float.
  write("Typo.json", R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "parameter": "P"}]})");
  write("Unknown.json", R"({"states": [{"name": "A", "clips": "x"}]})");
  write("Broken.json", R"({"states": [)");
  write("Kinds.json", R"({"clips": [{"name": "C", "length": "long"}]})");
  write("Ragged.json", R"({"clips": [{"name": "C", "keys": [{"time": 0, "scale": [1, 1, 1]}, {"time": 1}]}]})");
  write("NoClip.json", R"({"states": [{"name": "A", "clip": "Missing"}]})");
  write("Huge.json", R"({"clips": [{"name": "C", "keys": [{"time": 0, "scale": [1, 1e300, 1]}]}]})");
  struct Case {
    const char* controller;
    const char* file;
    const char* where;
  };
  // Faults in the data are placed by list index and key, faults in the syntax by line and column.
  // The text of Broken is 12 characters long, so the parser runs out at column 13. A file that is
  // absent has no place to name.
  const Case cases[] = {
      {"Typo", "animations/Typo.json", "transitions[0].to"},
      {"Unknown", "animations/Unknown.json", "states[0]"},
      {"Broken", "animations/Broken.json", "line 1, column 13"},
      {"Kinds", "animations/Kinds.json", "clips[0].length"},
      {"Ragged", "animations/Ragged.json", "clips[0].keys"},
      {"NoClip", "animations/NoClip.json", "states[0].clip"},
      {"Huge", "animations/Huge.json", "clips[0].keys[0].scale"},
      {"Absent", "animations/Absent.json", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.controller);
    Animator& a = h.entity(c.controller).add<Animator>();
    a.controller = c.controller;
    try {
      a.onLoaded();
      // A non-fatal failure, so the remaining controllers are still tried.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file, c.file) << e.what();
      EXPECT_EQ(e.where, c.where) << e.what();
    }
  }
}

TEST_F(AnimatorContent, AControllerFileIsReadAgainOnceItChanges) {
  // Off and On! are both three letters long, so neither size nor time stamp need differ after the
  // rewrite. A reader that compared only those would hand the second lamp the old state.
  write("Lamp.json", R"({"states": [{"name": "Off"}]})");
  Animator& first = h.entity("Lamp1").add<Animator>();
  first.controller = "Lamp";
  first.onLoaded();
  EXPECT_EQ(first.currentStateName(), "Off");
  // Same size, and written within the same tick of the file system's clock.
  write("Lamp.json", R"({"states": [{"name": "On!"}]})");
  Animator& second = h.entity("Lamp2").add<Animator>();
  second.controller = "Lamp";
  second.onLoaded();
  EXPECT_EQ(second.currentStateName(), "On!");
  write("Lamp.json", R"({"states": [{"name": "Broken")");
  Animator& third = h.entity("Lamp3").add<Animator>();
  third.controller = "Lamp";
  EXPECT_THROW(third.onLoaded(), ContentError) << "a fault in the new text is reported, not the old text served";
}

TEST_F(AnimatorContent, InlineStatesNameTheSceneEntityOnError) {
  h.scene().file = "scenes/menu.json";
  Animator& a = h.entity("Lid").add<Animator>();
  a.states = {{"Shut", ""}};
  // Ajar is not among the states. With no controller file to blame, the error names the scene file
  // and leads through the entity and its component to the list entry.
  a.transitions = {{"Shut", "Ajar", "Open", true, false}};
  try {
    a.onLoaded();
    FAIL() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file, "scenes/menu.json");
    EXPECT_EQ(e.where, "entity 'Lid' / Animator.transitions[0].to");
  }
}

TEST(ClipAnimationPart, PlaysNamedClipsUntilStoppedOrDone) {
  TestHost h;
  ClipAnimation& c = h.entity("Hands").add<ClipAnimation>();
  AnimationClip throwClip;
  throwClip.name = "Throw";
  throwClip.length = 0.5f;
  throwClip.animatesPosition = true;
  throwClip.keys = {{0, {0, 0, 0}}, {0.5f, {0, 0, 5}}};
  AnimationClip idle = throwClip;
  idle.name = "Idle";
  idle.loop = true;
  c.clips = {throwClip, idle};
  c.play("Throw");
  // Half of the 0.5 s clip has passed, so z is half of 5.
  h.run(0.25);
  EXPECT_TRUE(c.isPlaying("Throw"));
  EXPECT_NEAR(c.entity().localPosition.z, 2.5, 0.1);
  // Now 0.6 s have passed: the clip has ended by itself and the entity stays at the last key.
  h.run(0.35);
  EXPECT_FALSE(c.isPlaying("Throw"));
  EXPECT_EQ(c.entity().localPosition.z, 5);
  c.play("Idle");
  // Three seconds are six lengths of the looping clip, so only stop can end it.
  h.run(3);
  EXPECT_TRUE(c.isPlaying("Idle"));
  c.stop("Idle");
  EXPECT_FALSE(c.isPlaying("Idle"));
  // An unknown name is logged and does not throw.
  c.play("Nothing");
  EXPECT_TRUE(h->log.contains("no clip 'Nothing'"));
}

}  // namespace
}  // namespace gloam
