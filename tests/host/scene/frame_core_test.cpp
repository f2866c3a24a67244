// The frame's bookkeeping: cached world transforms stay right whatever changes under them,
// each pass visits the behaviours with that hook in attach order, and the drawing camera is
// chosen as before from the scene's camera list.
#include <functional>

#include "host/render/render_parts.h"
#include "support/test_host.h"

namespace gloam::testing {
namespace {

// The world matrix composed from scratch, parent chain first.
Mat4 composed(const Entity& e) {
  // The order is translate * rotate * scale, so a point is scaled first, then turned, then moved.
  // A parent's matrix goes on the left, which carries the local result into the parent's space.
  const Mat4 local =
      glm::translate(Mat4(1), e.localPosition) * glm::mat4_cast(e.localRotation) * glm::scale(Mat4(1), e.localScale);
  return e.parent() ? composed(*e.parent()) * local : local;
}

// Compares the entity's own world reads with values worked out afresh from the local fields of it
// and its ancestors, so a stale cache shows up as a mismatch. It only reads, but those reads also
// fill the caches, and the test below relies on that.
void expectWorldMatches(const Entity& e) {
  const Mat4 m = composed(e);
  const Vec3 p = e.position();
  // glm stores matrices by column, so m[3] is the translation column and m[3][i] is the world
  // position along axis i.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(p[i], m[3][i]) << e.name << " position[" << i << "]";
  const Mat4 w = e.worldMatrix();
  // The matrix gets an absolute tolerance of 1e-5, because the entity may multiply in another
  // order than composed() and round differently.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(w[c][r], m[c][r], 1e-5f) << e.name << " matrix[" << c << "][" << r << "]";
  Quat q = e.localRotation;
  Vec3 s = e.localScale;
  // Walks from the parent up to the root, putting each ancestor on the left, so Leaf's rotation
  // ends as root * (mid * leaf). Scales multiply per component without regard to rotation: a root
  // scale of {1, 3, 1} over Mid's {2, 2, 2} gives Mid {2, 6, 2}.
  for (const Entity* a = e.parent(); a; a = a->parent()) {
    q = a->localRotation * q;
    s = a->localScale * s;
  }
  EXPECT_TRUE(rotationsEqual(e.rotation(), q)) << e.name;
  EXPECT_EQ(e.lossyScale(), s) << e.name;
}

struct TransformChange {
  const char* name;
  // Gets all four entities, so a change can touch any of them or move one under another. Root, Mid
  // and Leaf form a chain, and Other is a separate root.
  std::function<void(Entity& root, Entity& mid, Entity& leaf, Entity& other)> apply;
};

class WorldCache : public ::testing::TestWithParam<TransformChange> {};

TEST_P(WorldCache, EveryReadAfterAChangeSeesIt) {
  TestHost t;
  Entity& root = t.entity("Root");
  Entity& mid = t.entity("Mid", &root);
  Entity& leaf = t.entity("Leaf", &mid);
  Entity& other = t.entity("Other");
  root.localPosition = {1, 2, 3};
  root.localRotation = fromEuler({0, 30, 0});
  mid.localPosition = {0, 1, 0};
  // With Mid unrotated, this scale puts Leaf at {0, 1, 0} + 2 * {0, 0, 1} = {0, 1, 2} in Root's
  // space, so Leaf's place depends on its parent's scale as well as on its position.
  mid.localScale = {2, 2, 2};
  leaf.localPosition = {0, 0, 1};
  other.localPosition = {-5, 0, 0};
  other.localRotation = fromEuler({0, 0, 45});
  // Read everything once so that every cache is filled before the change.
  for (const Entity* e : {&root, &mid, &leaf, &other}) expectWorldMatches(*e);
  GetParam().apply(root, mid, leaf, other);
  // Leaf is read first this time. Its read has to notice a change in Root or Mid by itself,
  // because no read of an ancestor has refreshed anything since the change.
  for (const Entity* e : {&leaf, &mid, &root, &other}) expectWorldMatches(*e);
  // And a second read (from the cache now) still agrees.
  expectWorldMatches(leaf);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WorldCache,
    ::testing::Values(
        TransformChange{"RootMoves", [](Entity& r, Entity&, Entity&, Entity&) { r.localPosition.x += 4; }},
        TransformChange{"RootTurns",
                        [](Entity& r, Entity&, Entity&, Entity&) {
                          r.localRotation = fromEuler({10, 0, 0});
                        }},
        TransformChange{"RootScales",
                        [](Entity& r, Entity&, Entity&, Entity&) {
                          // A scale that differs per axis, above a child: Mid's lossy scale must
                          // go from {2, 2, 2} to {2, 6, 2} although nothing on Mid was written.
                          r.localScale = {1, 3, 1};
                        }},
        TransformChange{"MiddleTurns",
                        [](Entity&, Entity& m, Entity&, Entity&) {
                          m.setLocalEuler({0, 90, 0});
                        }},
        TransformChange{"LeafMoves",
                        [](Entity&, Entity&, Entity& l, Entity&) {
                          l.localPosition = {1, 1, 1};
                        }},
        TransformChange{"LeafSetsWorldPosition",
                        [](Entity&, Entity&, Entity& l, Entity&) {
                          // composed() reads only local fields, so this case passes only if the
                          // setter turns the world position into a matching localPosition under
                          // Mid and Root, and does not merely store it in the cache.
                          l.setPosition({7, 8, 9});
                        }},
        TransformChange{"MiddleSetsWorldRotation",
                        [](Entity&, Entity& m, Entity&, Entity&) {
                          // Has the same need to write back to the local field, and Leaf below
                          // must turn along with Mid.
                          m.setRotation(fromEuler({0, 0, 60}));
                        }},
        TransformChange{"MiddleMovesToAnotherParent",
                        [](Entity&, Entity& m, Entity&, Entity& o) { m.setParent(&o, false); }},
        TransformChange{"MiddleLeavesItsParentKeepingItsPlace",
                        [](Entity&, Entity& m, Entity&, Entity&) { m.setParent(nullptr); }},
        TransformChange{"LeafJumpsToTheRoot", [](Entity& r, Entity&, Entity& l, Entity&) { l.setParent(&r); }},
        TransformChange{"RootWrittenWithTheSameValues",
                        [](Entity& r, Entity&, Entity&, Entity&) { r.localPosition = Vec3(1, 2, 3); }}),
    [](const ::testing::TestParamInfo<TransformChange>& i) { return std::string(i.param.name); });

// Behaviours that log their hooks; the classes differ in which hooks they override and how.
std::vector<std::string>* hookLog = nullptr;
// Writes entries such as "C.start". hookLog must point at a live vector before any hook runs,
// because it is used here without a check.
void logHook(const Behaviour& b, const char* hook) { hookLog->push_back(b.entity().name + "." + hook); }

class FrameOnly : public Behaviour {
  GLOAM_PART(FrameOnly)
 public:
  void onFrame() override { logHook(*this, "frame"); }
};
class GuiOnly : public Behaviour {
  GLOAM_PART(GuiOnly)
 public:
  void onGui(Gui&) override { logHook(*this, "gui"); }
};
class StartAndPhysics : public Behaviour {
  GLOAM_PART(StartAndPhysics)
 public:
  void onStart() override { logHook(*this, "start"); }
  void onPhysicsStep() override { logHook(*this, "physics"); }
};
// A hook inherited from a game base class, and one overridden out of public view.
class FramingBase : public Behaviour {
 public:
  // Spelled out by hand because this class carries no GLOAM_PART; the failure message of the hook
  // table test prints it.
  std::string_view typeName() const override { return "FramingBase"; }
  void onFrame() override { logHook(*this, "frame"); }
};
// Overrides nothing itself, yet must report the frame hook, which it gets from FramingBase.
class Inherits : public FramingBase {
  GLOAM_PART(Inherits)
};
class Hidden : public Behaviour {
  GLOAM_PART(Hidden)
 private:
  // A private override is still reached by a virtual call through Behaviour, so the pass must
  // visit it like a public one.
  void onGui(Gui&) override { logHook(*this, "gui"); }
};
class NoHooks : public Behaviour {
  GLOAM_PART(NoHooks)
};

TEST(Hooks, EachClassAnswersTheHooksItOverrides) {
  struct Case {
    // A reference to one of the locals declared below, which therefore have to outlive the table.
    const Part& part;
    unsigned hooks;
  };
  FrameOnly a;
  GuiOnly b;
  StartAndPhysics c;
  Inherits d;
  Hidden e;
  NoHooks f;
  FramingBase g;  // no GLOAM_PART: every hook, to be safe
  const Case cases[] = {{a, kHookFrame}, {b, kHookGui}, {c, kHookStart | kHookPhysicsStep},
                        {d, kHookFrame}, {e, kHookGui}, {f, 0},
                        {g, kAllHooks}};
  // The masks are compared for equality, so a hook reported without an override fails just as a
  // missing one does.
  for (const Case& k : cases) EXPECT_EQ(k.part.overriddenHooks(), k.hooks) << k.part.typeName();
}

TEST(Hooks, PassesVisitTheirBehavioursInAttachOrderAndSkipTheDisabled) {
  std::vector<std::string> log;
  hookLog = &log;
  TestHost t;
  t.entity("A").add<GuiOnly>();
  t.entity("B").add<FrameOnly>();
  auto& c = t.entity("C").add<StartAndPhysics>();
  auto& d = t.entity("D").add<Inherits>();
  t.entity("E").add<Hidden>();
  t.entity("F").add<NoHooks>();
  // Switched off before the first step, so D has no entry at all in the first log.
  d.setEnabled(false);
  t.step(1, 0.025f);  // one physics step
  // The passes run as start, physics, frame, gui. The gui pass comes twice in one step, which is
  // why A and E appear as a pair two times.
  const std::vector<std::string> first = {"C.start", "C.physics", "B.frame", "A.gui", "E.gui", "A.gui", "E.gui"};
  EXPECT_EQ(log, first);
  log.clear();
  d.setEnabled(true);
  // C has had its start already; with its entity inactive, its physics entry must vanish too.
  c.entity().setActive(false);
  t.step(1, 0.025f);
  // D comes after B because it was attached later. Being enabled late does not change its place,
  // and C leaves no entry.
  const std::vector<std::string> second = {"B.frame", "D.frame", "A.gui", "E.gui", "A.gui", "E.gui"};
  EXPECT_EQ(log, second);
  hookLog = nullptr;
}

TEST(Hooks, ABehaviourWithoutHooksStillCountsAsStarted) {
  TestHost t;
  // Its hook mask is 0, so no pass has a reason to visit it, but started() must become true all
  // the same.
  auto& quiet = t.entity("Quiet").add<NoHooks>();
  t.step();
  EXPECT_TRUE(quiet.started());
}

TEST(Hooks, ABehaviourDestroyedBeforeItsFirstFrameIsNeverVisited) {
  std::vector<std::string> log;
  hookLog = &log;
  TestHost t;
  auto& gone = t.entity("Gone").add<FrameOnly>();
  t.entity("Kept").add<FrameOnly>();
  // Gone was attached first, so an entry left behind for it would be visited before Kept in the
  // very first frame.
  gone.entity().destroyPart(gone);
  t.step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"Kept.frame", "Kept.frame"}));
  hookLog = nullptr;
}

TEST(DrawingCamera, HighestDepthWinsAndEqualsGoToTheFirstInSceneOrder) {
  TestHost t;
  EXPECT_EQ(drawingCamera(t.scene()), nullptr);
  Entity& rig = t.entity("Rig");
  Entity& later = t.entity("Later");
  auto& back = later.add<Camera>();
  // Created after "Later" but placed before it in scene order, under "Rig".
  auto& front = t.entity("Front", &rig).add<Camera>();
  // Both depths are still equal, so scene order decides: Rig, Front, Later. Going by creation
  // order would pick the other camera.
  EXPECT_EQ(drawingCamera(t.scene()), &front);
  back.depth = 1;
  EXPECT_EQ(drawingCamera(t.scene()), &back);
  // A disabled camera is passed over even though its depth of 1 is still the highest.
  back.enabled = false;
  EXPECT_EQ(drawingCamera(t.scene()), &front);
  back.enabled = true;
  later.setActive(false);
  EXPECT_EQ(drawingCamera(t.scene()), &front);
  // The destroyed camera drops out of the choice at once, before the frame ends. Later is still
  // inactive, so nothing is left and the answer is null.
  front.entity().destroyPart(front);
  EXPECT_EQ(drawingCamera(t.scene()), nullptr);
  later.setActive(true);
  t.step();  // the destroyed camera's part goes at the end of the frame
  EXPECT_EQ(drawingCamera(t.scene()), &back);
}

}  // namespace
}  // namespace gloam::testing
