// Clips that move a figure's limbs: tracks aimed at entities below the animated one, their
// targets found at load (bad ones refused with file and place), followed through copies and
// destroyed limbs; and the bool that follows an entity's speed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/animation/animator.h"
#include "host/content/content_error.h"
#include "host/content/lint_report.h"
#include "support/test_host.h"

namespace gloam {
namespace {

namespace fs = std::filesystem;
using testing::TestHost;

// Walk: the root slides forward while the left leg swings 0 → 30° and the left forearm
// bends 0 → -40° over one second; the right arm has no track.
constexpr const char* kWalk = R"({
  "clips": [{"name": "walk", "length": 1,
    "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [0, 0, -1]}],
    "tracks": [
      {"target": "LegL", "keys": [{"time": 0, "euler": [0, 0, 0]}, {"time": 1, "euler": [30, 0, 0]}]},
      {"target": "Torso/ArmL/ForearmL", "keys": [{"time": 0, "euler": [0, 0, 0]}, {"time": 1, "euler": [-40, 0, 0]}]},
      {"target": "LegR", "keys": [{"time": 0, "euler": [0, 0, 0]}, {"time": 1, "euler": [-30, 0, 0]}]}]}],
  "states": [{"name": "Walk", "clip": "walk"}]
})";

// Like the animator's fixture it has a content folder of its own, and it adds a figure with limbs.
// A test builds the figure first and loads the animator afterwards, because the track targets are
// looked up among the entities that exist at load.
class FigureTracks : public ::testing::Test {
 protected:
  // The folder is made before the host that takes its path, which is why the two members are
  // declared in that order.
  FigureTracks() : dir_(makeDir()), h(1280, 720, dir_.string()) { write("Walk.json", kWalk); }
  ~FigureTracks() override { fs::remove_all(dir_); }

  static fs::path makeDir() {
    std::string pattern = (fs::temp_directory_path() / "gloam-tracks-XXXXXX").string();
    // mkdtemp fills in the X's inside the string itself, so the pattern is the real path
    // afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    fs::create_directories(fs::path(pattern) / "animations");
    return pattern;
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / "animations" / name) << text; }

  // Walker → Body → {Torso → {ArmL → ForearmL, ArmR}, LegL, LegR}, as the chapters build a
  // chaser: the animator on the mover, the limbs under the figure below it.
  Entity& figure(const std::string& name) {
    Entity& walker = h.entity(name);
    // The order of creation matters: LegL comes before LegR under the body, and the test that
    // destroys LegL relies on LegR changing its place. Limb names repeat from figure to figure, so
    // a limb is reached through its own walker.
    Entity& body = h.entity("Body", &walker);
    Entity& torso = h.entity("Torso", &body);
    Entity& arm = h.entity("ArmL", &torso);
    h.entity("ForearmL", &arm);
    h.entity("ArmR", &torso);
    h.entity("LegL", &body);
    h.entity("LegR", &body);
    return walker;
  }
  // Finds a limb for the checks without using the animator's own lookup. It starts at Body and
  // goes down one name per slash: Torso/ArmL/ForearmL is cut at positions 5 and 10 into three
  // names.
  static Entity& limb(Entity& walker, const std::string& path) {
    Entity* e = walker.findChild("Body");
    std::size_t start = 0;
    while (e && start <= path.size()) {
      std::size_t slash = path.find('/', start);
      // For the last name slash is npos, and the huge length that results is cut by substr to the
      // rest of the path.
      e = e->findChild(path.substr(start, slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    // A path misspelt in a test ends that test here with its name, not in a null dereference.
    if (!e) throw std::runtime_error("no limb " + path);
    return *e;
  }
  // The angle about x in degrees, the axis on which the clips from controller files swing their
  // limbs.
  static float pitch(const Entity& e) { return toEuler(e.localRotation).x; }
  // Call this once the limbs are in place and parented, since onLoaded refuses a target it cannot
  // find.
  Animator& walkOn(Entity& e, const std::string& controller = "Walk") {
    Animator& a = e.add<Animator>();
    a.controller = controller;
    a.onLoaded();
    return a;
  }

  fs::path dir_;
  TestHost h;
};

TEST_F(FigureTracks, TracksPoseTheLimbsBelowTheAnimatedEntity) {
  Entity& walker = figure("Walker");
  walkOn(walker);
  // Halfway through the one-second clip every track is at half its last key: 30 gives 15, -40
  // gives -20 and -30 gives -15. A frame moves a limb by at most 0.67 degrees, which the
  // tolerances cover.
  h.run(0.5);
  EXPECT_NEAR(walker.localPosition.z, -0.5, 0.03) << "the clip's own keys still move its entity";
  EXPECT_NEAR(pitch(limb(walker, "LegL")), 15, 1) << "a name alone is found at any depth";
  EXPECT_NEAR(pitch(limb(walker, "Torso/ArmL/ForearmL")), -20, 1.5) << "a path leads through named children";
  EXPECT_NEAR(pitch(limb(walker, "LegR")), -15, 1);
  // The identity rotation, w first: the arm was never written to.
  EXPECT_EQ(limb(walker, "Torso/ArmR").localRotation, Quat(1, 0, 0, 0)) << "an entity without a track is left alone";
  // This brings the time to 1.5 s, past the end of the clip.
  h.run(1);
  EXPECT_NEAR(pitch(limb(walker, "LegL")), 30, 0.5) << "a clip that does not loop holds its last key";
}

TEST_F(FigureTracks, APathPicksOneFigureAmongSeveralBelowTheAnimator) {
  // A struggle's rig: two figures, each with the same limb names.
  write("Shove.json", R"({
    "clips": [{"name": "shove", "length": 1, "tracks": [
      {"target": "ArmR", "keys": [{"time": 0, "euler": [0, 0, 0]}, {"time": 1, "euler": [50, 0, 0]}]},
      {"target": "Victim/Body/Torso/ArmL", "keys": [{"time": 0, "euler": [0, 0, 0]}, {"time": 1, "euler": [-50, 0, 0]}]}]}],
    "states": [{"name": "Shove", "clip": "shove"}]})");
  Entity& rig = h.entity("Rig");
  Entity& hilde = figure("Hilde");
  Entity& victim = figure("Victim");
  // Hilde is attached first, which makes her ArmR the first one below the rig. Both figures need
  // their parent before the animator loads, or the targets would not be below it.
  hilde.setParent(&rig, false);
  victim.setParent(&rig, false);
  walkOn(rig, "Shove");
  // Half a second longer than the clip, so the limbs rest on their last keys and the angles can be
  // compared closely.
  h.run(1.5);
  EXPECT_NEAR(pitch(limb(hilde, "Torso/ArmR")), 50, 0.5) << "a bare name takes the first figure in authored order";
  // The same limb on the other figure must stay at zero, which shows that a track drives a single
  // entity and not every match.
  EXPECT_NEAR(pitch(limb(victim, "Torso/ArmR")), 0, 0.01);
  EXPECT_NEAR(pitch(limb(victim, "Torso/ArmL")), -50, 0.5) << "a path through the figure's name reaches the second";
  EXPECT_NEAR(pitch(limb(hilde, "Torso/ArmL")), 0, 0.01);
}

TEST_F(FigureTracks, ClipAnimationPlaysTracksToo) {
  Entity& hands = figure("Hands");
  ClipAnimation& c = hands.add<ClipAnimation>();
  AnimationClip wave;
  wave.name = "Wave";
  wave.length = 1;
  AnimationClip::Track arm;
  arm.target = "ArmR";
  // A track built in code has to say which channels its keys carry. The position in the keys below
  // is left empty and is not applied.
  arm.animatesRotation = true;
  arm.keys = {{0, {}, {0, 0, 0}}, {1, {}, {0, 0, 60}}};
  wave.tracks = {arm};
  c.clips = {wave};
  // Tracks have targets to look up, so the component is loaded before it plays.
  c.onLoaded();
  c.play("Wave");
  // Half of the second gives 30 of 60 degrees; one frame is worth one degree.
  h.run(0.5);
  EXPECT_NEAR(toEuler(limb(hands, "Torso/ArmR").localRotation).z, 30, 1.5);
}

TEST_F(FigureTracks, BadTrackTargetsAreRefusedWithFileAndPlace) {
  // Each file has one fault. Here the first track is good, so the error must carry index 1 and not
  // just the first entry.
  write("Missing.json", R"({"clips": [{"name": "a", "tracks": [
      {"target": "LegL", "keys": [{"time": 0, "euler": [0, 0, 0]}]},
      {"target": "Tail", "keys": [{"time": 0, "euler": [0, 0, 0]}]}]}]})");
  write("Empty.json", R"({"clips": [{"name": "a", "tracks": [{"keys": []}]}]})");
  write("Hole.json", R"({"clips": [{"name": "a", "tracks": [{"target": "Torso//ArmL", "keys": []}]}]})");
  // ForearmL exists, but under ArmL. A path may not skip a level, although a bare name is found at
  // any depth.
  write("WrongPath.json", R"({"clips": [{"name": "a", "tracks": [{"target": "Torso/ForearmL", "keys": []}]}]})");
  write("Typo.json", R"({"clips": [{"name": "a", "tracks": [{"taget": "LegL"}]}]})");
  write("Ragged.json", R"({"clips": [{"name": "a", "tracks": [{"target": "LegL",
      "keys": [{"time": 0, "euler": [0, 0, 0]}, {"time": 1}]}]}]})");
  write("NotAList.json", R"({"clips": [{"name": "a", "tracks": {"target": "LegL"}}]})");
  write("Order.json", R"({"clips": [{"name": "a", "tracks": [{"target": "LegL",
      "keys": [{"time": 1, "euler": [0, 0, 0]}, {"time": 0, "euler": [0, 0, 0]}]}]}]})");
  struct Case {
    const char* controller;
    const char* where;
    const char* says;
  };
  // The last column is only a piece of the message. Keys out of order are reported for the clip as
  // a whole, while the other faults name the track list, the track or one of its fields.
  const Case cases[] = {
      {"Missing", "clips[0].tracks[1].target", "no entity 'Tail' below 'Missing'"},
      {"Empty", "clips[0].tracks[0].target", "needs a target"},
      {"Hole", "clips[0].tracks[0].target", "no entity 'Torso//ArmL'"},
      {"WrongPath", "clips[0].tracks[0].target", "no entity 'Torso/ForearmL'"},
      {"Typo", "clips[0].tracks[0]", "unknown key 'taget'"},
      {"Ragged", "clips[0].tracks[0].keys", "some keys have 'euler'"},
      {"NotAList", "clips[0].tracks", "expected a list"},
      {"Order", "clips[0]", "comes before"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.controller);
    // Every case gets a complete figure, so a refusal can only come from the fault in its file.
    // The figure bears the controller's name, which is why the first message says below 'Missing'.
    Entity& e = figure(c.controller);
    Animator& a = e.add<Animator>();
    a.controller = c.controller;
    try {
      a.onLoaded();
      // Does not end the test, so one accepted file does not hide the cases after it.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& err) {
      EXPECT_EQ(err.file, std::string("animations/") + c.controller + ".json") << err.what();
      EXPECT_EQ(err.where, c.where) << err.what();
      EXPECT_NE(std::string(err.what()).find(c.says), std::string::npos) << err.what();
    }
  }
}

TEST_F(FigureTracks, InlineTracksNameTheSceneEntityOnError) {
  h.scene().file = "scenes/forest.json";
  Entity& e = figure("Shadow");
  Animator& a = e.add<Animator>();
  AnimationClip clip;
  clip.name = "walk";
  // The figure has ArmL and ArmR but no ArmX. The clip comes from the component itself, so the
  // error names the scene file and the entity.
  clip.tracks = {{"ArmX", false, true, false, {{0, {}, {0, 0, 0}}}}};
  a.clips = {clip};
  a.states = {{"Walk", "walk"}};
  try {
    a.onLoaded();
    FAIL() << "accepted";
  } catch (const ContentError& err) {
    EXPECT_EQ(err.file, "scenes/forest.json");
    EXPECT_EQ(err.where, "entity 'Shadow' / Animator.clips[0].tracks[0].target");
  }
}

TEST_F(FigureTracks, ALimbTakenAwayIsSkippedAndItsSiblingsStillMove) {
  Entity& walker = figure("Walker");
  walkOn(walker);
  h.run(0.2);
  h.scene().destroy(limb(walker, "LegL"));  // LegR moves up one place among Body's children
  // Together with the 0.2 s before, the clip is at 0.5 s. The remaining limbs must be at their
  // half-way angles as if nothing had been removed.
  h.run(0.3);
  EXPECT_NEAR(pitch(limb(walker, "LegR")), -15, 1) << "found again after its place changed";
  // The loss goes to the log and does not stop the animator, which still has other tracks to play.
  EXPECT_TRUE(h->log.contains("lost its track target 'LegL'"));
  EXPECT_NEAR(pitch(limb(walker, "Torso/ArmL/ForearmL")), -20, 1.5);
}

TEST_F(FigureTracks, ACopyMovesItsOwnLimbs) {
  Entity& original = figure("Walker");
  Animator& a = walkOn(original);
  Entity& copy = h.scene().copy(original);
  // Switched off only after the copy was made, so the copy keeps an enabled animator. With the
  // original at rest, a copy that still drove the original's limbs would show up as a leg away
  // from zero.
  a.enabled = false;
  h.run(0.5);
  EXPECT_NEAR(pitch(limb(copy, "LegL")), 15, 1);
  EXPECT_NEAR(pitch(limb(original, "LegL")), 0, 0.01) << "the copy's tracks lead to the copy's limbs";
}

// MovingParameter on an entity moved by hand between frames, as a patrol moves it.
struct Mover {
  // The animator needs only a bare state here: the tests read the bool and never a pose. The
  // moving parameter sits on the same entity, where it finds the animator.
  explicit Mover(TestHost& h) : h(h), e(h.entity("Guard")) {
    anim = &e.add<Animator>();
    anim->states = {{"Idle", ""}};
    param = &e.add<MovingParameter>();
  }
  // Each frame moves the entity first and then steps, so the component sees the new position. The
  // speed is the step times 60.
  void frames(int n, float stepPerFrame) {
    for (int i = 0; i < n; ++i) {
      e.localPosition.z -= stepPerFrame;
      h.step();
    }
  }
  bool moving() const { return anim->getBool("IsMoving"); }
  TestHost& h;
  Entity& e;
  Animator* anim;
  MovingParameter* param;
};

TEST(MovingParameterPart, FollowsTheEntitysSpeedAndIgnoresABriefStop) {
  TestHost h;
  Mover m(h);
  // Three frames of movement are enough to set the bool.
  m.frames(3, 0.02f);  // 1.2 m/s at 60 frames a second
  EXPECT_TRUE(m.moving());
  m.frames(1, 0);  // the frame a patrol turns at a waypoint
  EXPECT_TRUE(m.moving()) << "a stop shorter than holdTime keeps the walk";
  // Twenty still frames last longer than holdTime, so the walk ends.
  m.frames(20, 0);  // a third of a second
  EXPECT_FALSE(m.moving());
  m.frames(3, 0.002f);  // 0.12 m/s: below minSpeed
  EXPECT_FALSE(m.moving());
  m.frames(3, 0.02f);
  h->time.timeScale = 0;
  // Thirty still frames would be more than enough to end the walk, as twenty did above, but no
  // game time passes to count against holdTime.
  m.frames(30, 0);
  EXPECT_TRUE(m.moving()) << "nothing changes while time stands still";
  h->time.timeScale = 1;
  // Lets the walk run out first, so the last check depends on the jump alone.
  m.frames(20, 0);
  m.e.setActive(false);
  // Counted as one frame's step this would be 3000 m/s, so the position from before the pause must
  // not be compared with the one after it.
  m.e.localPosition.z -= 50;  // moved while off: not a step
  m.e.setActive(true);
  m.frames(5, 0);
  EXPECT_FALSE(m.moving());
}

TEST(MovingParameterPart, LintWantsAnAnimatorBesideItAndAParameter) {
  TestHost h;
  struct Case {
    bool animator;
    const char* parameter;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {true, "IsMoving", {}},
      {false, "IsMoving", {"needs an Animator on the same entity"}},
      {true, "", {"names no parameter"}},
  };
  // The components are linted directly after being set up, without a load or a frame. The whole
  // list of messages is compared, so the good case also proves that nothing else is reported.
  for (const auto& c : cases) {
    Entity& e = h.entity("Walker");
    if (c.animator) e.add<Animator>();
    e.add<MovingParameter>().parameter = c.parameter;
    LintReport report;
    e.get<MovingParameter>()->lint(report);
    std::vector<std::string> errors;
    for (auto& p : report.problems) errors.push_back(p.message);
    EXPECT_EQ(errors, c.errors) << c.parameter;
  }
}

}  // namespace
}  // namespace gloam
