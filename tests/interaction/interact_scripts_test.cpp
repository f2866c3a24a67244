// InteractScripts: reach, nearest hit, hover tag vs tap tag, dispatch by class name,
// taps without the hand and at time scale 0, and the hand icon rectangle.
#include "interaction/interact_scripts.h"

#include <gtest/gtest.h>

#include "host/ui/ui.h"

#include <algorithm>

#include "app/game.h"
#include "host/content/field_json.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/scene/scene.h"
#include "support/test_host.h"

namespace gloam {
namespace {

// Stand-ins for the handler behaviours of other subsystems, registered under their class
// names, so the dispatch is tested without them.
template <std::size_t N>
struct FixedName {
  // N includes the terminating zero. The array has to be public for the struct to serve as a
  // template argument.
  char s[N];
  // Implicit and constexpr, so a string literal can be written directly as the template argument.
  constexpr FixedName(const char (&v)[N]) { std::copy_n(v, N, s); }
};

// Counts calls and exposes Check by name, so a test can tell the two kinds of tap apart: one calls
// an operation, the other sets a field.
class FakeHandlerBase : public Behaviour {
 public:
  int calls = 0;
  bool Check = false;
  void handle() { ++calls; }
  void describe(FieldVisitor& v) override { v.field("Check", Check); }
};

template <FixedName Name>
class FakeHandler : public FakeHandlerBase {
 public:
  // The terminating zero is cut off, or the name would not match in the registry: "KeyScript" is
  // stored in 10 chars and viewed as 9. The view stays valid because a template argument object
  // has static storage.
  static constexpr std::string_view kTypeName{Name.s, sizeof(Name.s) - 1};
  std::string_view typeName() const override { return kTypeName; }
};

template <FixedName Name>
void addFake(Registry& r, const char* op) {
  r.replace<FakeHandler<Name>>("test");
  if (*op) r.operation<FakeHandler<Name>>(op, &FakeHandlerBase::handle);
}

// Written out here with literal UTF-8, apart from the code's own table.
const Registry& fakeRegistry() {
  // Built on first use and then shared, so the registry outlives each Host that is constructed
  // with it.
  static const Registry registry = [] {
    Registry r;
    registerHostParts(r);
    registerGame(r);
    addFake<"DoorScript">(r, "ChangeDoorState");
    addFake<"DoorLockedScript">(r, "ChangeDoorState");
    addFake<"KacısBolumleriKapı">(r, "KapıyıAc");
    addFake<"AnahtarliBolumKapisi">(r, "KapıyıAc");
    addFake<"HildeKapıyıArkadanKapatıcak">(r, "ChangeDoorState");
    addFake<"KacisBolumleriItemGecme">(r, "BolumuGec");
    addFake<"NesnelerinHareketi">(r, "ChangeDoorState");
    // No operation here: a key tap has to work through the Check field alone.
    addFake<"KeyScript">(r, "");
    addFake<"IsıklarinAcılmasi">(r, "IsıklariAc");
    addFake<"Dream7HildeBicaklama">(r, "HildeyıBıcakla");
    // Offers the same operation name as the door classes, so a dispatch that ignored the class
    // name would be noticed.
    addFake<"SomeOtherBehaviour">(r, "ChangeDoorState");
    return r;
  }();
  return registry;
}

// The class must be registered, as the lookup result is used unchecked. The raw pointer is taken
// before the part moves into the entity, which owns it from then on; do not use it once the entity
// is destroyed.
FakeHandlerBase* attachFake(Host& host, Entity& e, std::string_view className) {
  auto part = host.registry.find(className)->make();
  auto* fake = dynamic_cast<FakeHandlerBase*>(part.get());
  e.attach(std::move(part));
  return fake;
}

class InteractScriptsTest : public ::testing::Test {
 protected:
  explicit InteractScriptsTest(int w = 1280, int h = 720) {
    HostOptions o;
    o.screenWidth = w;
    o.screenHeight = h;
    o.echoLog = false;
    host = std::make_unique<Host>(fakeRegistry(), std::move(o));
    host->scenes.adopt(std::make_unique<Scene>(*host, "interaction", 1));
    player = &scene().create("Player");
    ray = &player->add<InteractScripts>();
    // The view and the behaviour's own entity are the same here, so the hover ray and the tap ray
    // coincide until a test changes Camera_.
    ray->Camera_ = player;
    ray->HandTex = &handTexture;
  }
  Scene& scene() { return host->scene(); }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) host->frame(1.0f / 60.0f);
  }
  // One frame sees the press; the release is queued for the next one. Step once before tapping
  // again, so that the release is seen and the second press counts as new.
  void tap() {
    host->input.pointerDownAt({10, 10});  // anywhere: the tap does not look at the pointer
    step();
    host->input.pointerUpAt({10, 10});
  }
  // A 1 × 1 × 0.2 box straight ahead whose near face is `distance` from the view.
  Entity& thing(const std::string& name, std::string tag, float distance) {
    Entity& e = scene().create(name);
    e.tag = std::move(tag);
    // The shape is 0.2 deep, so its centre lies 0.1 behind the near face: a distance of 2.9 puts
    // the centre at 3.0.
    e.localPosition = {0, 0, distance + 0.1f};
    addPanelShape(e);
    return e;
  }
  // Shapes join the physics world when attached, so they are sized first.
  static void addPanelShape(Entity& e) {
    auto shape = std::make_unique<CollisionShape>();
    shape->size = {1, 1, 0.2f};
    e.attach(std::move(shape));
  }
  bool handDrawn() const {
    const auto& cmds = host->gui.lastRepaint();
    return std::any_of(cmds.begin(), cmds.end(), [&](const GuiCommand& c) {
      // Both the texture and the rectangle must match, so another texture or a misplaced hand does
      // not count.
      return c.kind == GuiCommand::Kind::Texture && c.texture == &handTexture && c.rect == ray->position;
    });
  }

  Texture handTexture;
  std::unique_ptr<Host> host;
  Entity* player = nullptr;
  InteractScripts* ray = nullptr;
};

TEST_F(InteractScriptsTest, ReachIsInteractDistance) {
  struct Case {
    float distance;
    bool reached;
  };
  // The two distances lie on either side of a reach of 3.
  for (Case c : {Case{2.9f, true}, Case{3.1f, false}}) {
    Entity& door = thing("Door", "DoorObject", c.distance);
    auto* handler = attachFake(*host, door, "DoorScript");
    step();
    EXPECT_EQ(ray->DrawObjectOpenBool, c.reached) << c.distance;
    EXPECT_EQ(handDrawn(), c.reached) << c.distance;
    tap();
    EXPECT_EQ(handler->calls, c.reached ? 1 : 0) << c.distance;
    // The near panel would block the ray to the farther one in the next case, so it is removed and
    // a frame is run first.
    scene().destroy(door);
    step();
  }
}

TEST_F(InteractScriptsTest, OnlyTheNearestHitCounts) {
  // Both panels are within reach. The untagged wall must block the door rather than be skipped for
  // the next usable hit.
  thing("Wall", "", 1.5f);
  auto* handler = attachFake(*host, thing("Door", "DoorObject", 2.5f), "DoorScript");
  step();
  EXPECT_FALSE(ray->DrawObjectOpenBool);
  tap();
  EXPECT_EQ(handler->calls, 0);
}

TEST_F(InteractScriptsTest, CollectibleShowsTheHandButDispatchesNothing) {
  Entity& item = thing("Item", "ToplanabilenNesne", 2.0f);
  auto* handler = attachFake(*host, item, "DoorScript");  // would answer a door tag
  step();
  EXPECT_TRUE(handDrawn());
  tap();
  EXPECT_EQ(handler->calls, 0);
}

TEST_F(InteractScriptsTest, TapDoesNotNeedTheHand) {
  auto* handler = attachFake(*host, thing("Door", "DoorObject", 2.0f), "DoorScript");
  // The view looks away: no hand, but the tap casts from the behaviour's own entity.
  Entity& view = scene().create("View");
  view.setLocalEuler({0, 180, 0});
  ray->Camera_ = &view;
  step();
  EXPECT_FALSE(ray->DrawObjectOpenBool);
  tap();
  EXPECT_EQ(handler->calls, 1);
}

TEST_F(InteractScriptsTest, TapInTheFirstFrameOfLookingOpens) {
  auto* handler = attachFake(*host, thing("Door", "DoorObject", 2.0f), "DoorScript");
  // Looking sideways for a frame leaves the hand off. The tap then lands in the same frame in
  // which the view is back on the door, before any earlier hover test could have found it.
  player->setLocalEuler({0, 90, 0});
  step();
  EXPECT_FALSE(ray->DrawObjectOpenBool);
  player->setLocalEuler({0, 0, 0});
  tap();
  EXPECT_EQ(handler->calls, 1);
}

TEST_F(InteractScriptsTest, TapsActWhileTimeIsStoppedAndHoldingDoesNotRepeat) {
  auto* handler = attachFake(*host, thing("Door", "DoorObject", 2.0f), "DoorScript");
  // Stopped time must not stop taps, since frames still run at scale 0.
  host->time.timeScale = 0;
  host->input.pointerDownAt({5, 5});
  step(5);  // held for five frames
  EXPECT_EQ(handler->calls, 1);
  host->input.pointerUpAt({5, 5});
  // Lets a frame see the release; without it the next press could pass for the same hold.
  step();
  tap();
  EXPECT_EQ(handler->calls, 2);
}

// A panel over the middle of the view: the hand hides, and a tap on the panel is the panel's,
// not the door's. A tap beside the panel still opens the door, as taps do anywhere.
TEST_F(InteractScriptsTest, APanelOverTheViewHidesTheHandAndKeepsItsTaps) {
  auto* handler = attachFake(*host, thing("Door", "DoorObject", 2.0f), "DoorScript");
  Entity& canvas = scene().create("Canvas");
  canvas.add<Canvas>();
  Entity& card = scene().create("Card", &canvas);
  auto& rt = card.add<RectTransform>();
  rt.anchorMin = {0.25f, 0.25f};
  rt.anchorMax = {0.75f, 0.75f};
  rt.offsetMin = rt.offsetMax = {0, 0};
  card.add<UiImage>();
  step();
  EXPECT_TRUE(ray->DrawObjectOpenBool);
  EXPECT_FALSE(handDrawn());
  host->input.pointerDownAt({640, 360});
  step();
  host->input.pointerUpAt({640, 360});
  step();
  EXPECT_EQ(handler->calls, 0);
  tap();  // at (10, 10), beside the card
  EXPECT_EQ(handler->calls, 1);
  card.setActive(false);
  step();
  EXPECT_TRUE(handDrawn());
}

TEST_F(InteractScriptsTest, HoverFollowsTheBodyTagAndTapTheShapeTag) {
  // A tagged shape under a body with another tag, and the reverse.
  struct Case {
    std::string bodyTag, shapeTag;
    bool hand;
    int calls;
  };
  for (const Case& c : {Case{"Untagged", "DoorObject", false, 1}, Case{"DoorObject", "Untagged", true, 0}}) {
    Entity& body = scene().create("Body");
    body.tag = c.bodyTag;
    // The panel sits at the body's centre, so its near face is 2.0 away, well within reach.
    body.localPosition = {0, 0, 2.1f};
    auto rb = std::make_unique<PhysicsBody>();
    // Kinematic and without gravity, so the body stays in the ray's path while frames run.
    rb->isKinematic = true;
    rb->useGravity = false;
    body.attach(std::move(rb));
    Entity& part = scene().create("Panel", &body);
    part.tag = c.shapeTag;
    addPanelShape(part);
    // Handlers on both entities show which one a tap reaches: the shape's, and only when the shape
    // itself has the tag. The body's stays at 0 in both cases.
    auto* onBody = attachFake(*host, body, "DoorScript");
    auto* onShape = attachFake(*host, part, "DoorScript");
    step();
    EXPECT_EQ(ray->DrawObjectOpenBool, c.hand) << c.bodyTag;
    tap();
    EXPECT_EQ(onShape->calls, c.calls) << c.shapeTag;
    EXPECT_EQ(onBody->calls, 0);
    scene().destroy(body);
    step();
  }
}

TEST_F(InteractScriptsTest, EveryDispatchTagCallsItsOwnClass) {
  struct Case {
    const char* tag;
    const char* className;
  };
  const Case cases[] = {
      {"DoorObject", "DoorScript"},
      {"LockedDoorObject", "DoorLockedScript"},
      {"KacısKapıları", "KacısBolumleriKapı"},
      {"DreamSokakKapısı", "AnahtarliBolumKapisi"},
      {"TuzakKapı", "HildeKapıyıArkadanKapatıcak"},
      {"KacısObjeleri", "KacisBolumleriItemGecme"},
      {"InteractifNesne", "NesnelerinHareketi"},
      {"İsiklar", "IsıklarinAcılmasi"},
      {"DreamHilde", "Dream7HildeBicaklama"},
  };
  for (const Case& c : cases) {
    Entity& e = thing("Target", c.tag, 2.0f);
    auto* handler = attachFake(*host, e, c.className);
    // A handler of another class on the same entity must not be called.
    auto* other =
        attachFake(*host, e, std::string_view(c.className) == "DoorScript" ? "DoorLockedScript" : "DoorScript");
    step();
    EXPECT_TRUE(ray->DrawObjectOpenBool) << c.tag;
    tap();
    EXPECT_EQ(handler->calls, 1) << c.tag;
    EXPECT_EQ(other->calls, 0) << c.tag;
    scene().destroy(e);
    step();
  }
}

TEST_F(InteractScriptsTest, KeyTapSetsCheckWithoutACall) {
  auto* key = attachFake(*host, thing("Key", "Key", 2.0f), "KeyScript");
  // No frame runs before the tap, so no hand has been shown yet.
  tap();
  EXPECT_TRUE(key->Check);
  EXPECT_EQ(key->calls, 0);
}

TEST_F(InteractScriptsTest, TagsCompareCodePointByCodePoint) {
  // Plain i for ı, plain I for İ, another case: none of these is usable.
  for (const char* tag : {"Isiklar", "isiklar", "KacisKapilari", "TuzakKapi", "doorobject", "DreamSokakKapisi", ""})
    EXPECT_FALSE(isHoverTag(tag)) << tag;
  for (const char* tag : {"İsiklar", "FabrikaOzelAnahtar", "ToplanabilenNesne", "Key"})
    EXPECT_TRUE(isHoverTag(tag)) << tag;
  EXPECT_EQ(tapHandlerForTag("FabrikaOzelAnahtar"), nullptr);
}

TEST_F(InteractScriptsTest, MissingHandlerClassDoesNothing) {
  // A door tag whose entity carries some other behaviour, not a DoorScript.
  auto* other = attachFake(*host, thing("Odd", "DoorObject", 2.0f), "SomeOtherBehaviour");
  tap();
  EXPECT_EQ(other->calls, 0);
}

TEST_F(InteractScriptsTest, ChangeCursorShowsUntilTheNextHoverTest) {
  step();
  EXPECT_FALSE(ray->DrawObjectOpenBool);
  ray->ChangeCursor(1);
  // The pass is run by hand because a whole frame would do the hover test first and clear the flag
  // before anything was drawn.
  host->gui.beginFrame(1280, 720);
  host->gui.beginPass(GuiPassKind::Repaint);
  ray->onGui(host->gui);
  ASSERT_EQ(host->gui.commands().size(), 1u);
  step();  // the hover test finds nothing and clears it
  EXPECT_FALSE(ray->DrawObjectOpenBool);

  struct Case {
    int index;
    bool object, note;
  };
  // Index 1 selects the object hand, 2 the note hand, and 3 turns both off.
  for (Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
    ray->ChangeCursor(c.index);
    EXPECT_EQ(ray->DrawObjectOpenBool, c.object) << c.index;
    EXPECT_EQ(ray->DrawNoteOpenBool, c.note) << c.index;
  }
  ray->ChangeCursor(1);
  // An unknown index changes nothing, so the flags set by index 1 remain.
  ray->ChangeCursor(7);
  EXPECT_TRUE(ray->DrawObjectOpenBool);
  EXPECT_FALSE(ray->DrawNoteOpenBool);
}

TEST_F(InteractScriptsTest, MissingViewWarnsOnceAndTapsStillWork) {
  auto* handler = attachFake(*host, thing("Door", "DoorObject", 2.0f), "DoorScript");
  ray->Camera_ = nullptr;
  // Three frames without a view must log the warning a single time.
  step(3);
  EXPECT_FALSE(ray->DrawObjectOpenBool);
  EXPECT_EQ(std::count_if(host->log.recent().begin(), host->log.recent().end(),
                          [](const LogLine& l) { return l.text.find("Camera_") != std::string::npos; }),
            1);
  // The tap casts from the behaviour's own entity and so does not need Camera_.
  tap();
  EXPECT_EQ(handler->calls, 1);
}

TEST(InteractScriptsHandRect, IntegerDivisionsOfTheScreen) {
  struct Case {
    int w, h;
    Rect expected;
  };
  // The hand is a tenth of the width by a sixth of the height, centred. At 1920 × 1080 that is 192
  // × 180 at 960 − 96 = 864 and 540 − 90 = 450. One extra pixel each way, as in 1281 × 721, is
  // lost in the integer divisions.
  for (Case c : {Case{1920, 1080, {864, 450, 192, 180}}, Case{1280, 720, {576, 300, 128, 120}},
                 Case{1281, 721, {576, 300, 128, 120}}})
    EXPECT_EQ(InteractScripts::handRect(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(InteractScriptsHandRect, ComputedBeforeTheFirstFrameFromTheHostScreen) {
  testing::TestHost t(1281, 721);
  auto& ray = t.entity("Player").add<InteractScripts>();
  t.step();
  EXPECT_EQ(ray.position, (Rect{576, 300, 128, 120}));
  t->screenWidth = 1920;  // later size changes do not move it
  t.step();
  EXPECT_EQ(ray.position, (Rect{576, 300, 128, 120}));
}

// Once the handler classes land, their registered operations must carry the names the
// dispatch calls; a class not registered yet is skipped.
TEST(InteractScriptsHandlers, RegisteredHandlerClassesOfferTheDispatchedOperation) {
  // Uses the real registry instead of the fakes, so a renamed operation or field in a handler
  // class fails here.
  const Registry& game = testing::fullRegistry();
  for (const char* tag : {"DoorObject", "LockedDoorObject", "KacısKapıları", "DreamSokakKapısı", "TuzakKapı",
                          "KacısObjeleri", "InteractifNesne", "Key", "İsiklar", "DreamHilde"}) {
    const TapHandler* h = tapHandlerForTag(tag);
    ASSERT_NE(h, nullptr) << tag;
    const PartKind* kind = game.find(h->className);
    if (!kind) continue;
    // A handler with a flag field is reached by setting that field, the others by calling an
    // operation, so each kind needs its own check.
    if (h->flagField.empty()) {
      EXPECT_TRUE(kind->operations.count(h->operation)) << h->className << " lacks " << h->operation;
    } else {
      auto part = kind->make();
      // The result tells whether the part has a boolean field of that name, which needs a real
      // instance to ask.
      EXPECT_TRUE(setBoolField(*part, h->flagField, true)) << h->className << " lacks " << h->flagField;
    }
  }
}

}  // namespace
}  // namespace gloam
