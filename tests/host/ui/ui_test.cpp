// The retained UI: layout from anchors and offsets, hit-testing, bindings.
#include "host/ui/ui.h"

#include "host/ui/catalogue_text.h"

#include <gtest/gtest.h>

#include "host/content/content_error.h"
#include "support/test_host.h"

namespace gloam {
namespace {

class Clicker : public Behaviour {
  GLOAM_PART(Clicker)
 public:
  int clicks = 0, last = -1;
  void Click() { ++clicks; }
  void Choose(int i) { last = i; }
  // An immediate-mode button drawn where the retained button sits.
  int guiPresses = 0;
  void onGui(Gui& gui) override {
    if (gui.button({540, 340, 200, 40}, "under")) ++guiPresses;
  }
};

const Registry& registryWithClicker() {
  static const Registry r = [] {
    Registry reg;
    registerHostParts(reg);
    reg.add<Clicker>("test");
    reg.operation<Clicker>("Click", &Clicker::Click);
    reg.operation<Clicker>("Choose", &Clicker::Choose);
    return reg;
  }();
  return r;
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HostOptions o;
    o.echoLog = false;
    host = std::make_unique<Host>(registryWithClicker(), std::move(o));
    Scene& s = host->scene();
    canvas = &s.create("Canvas");
    canvas->add<Canvas>();
    target = &s.create("Target").add<Clicker>();
    button = &s.create("Button", canvas);
    auto& rt = button->add<RectTransform>();
    // With both anchors on the centre point the offsets alone give the size: from -100 to 100 is
    // 200 wide, from -20 to 20 is 40 high.
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.offsetMin = {-100, -20};
    rt.offsetMax = {100, 20};
    auto& b = button->add<UiButton>();
    b.onClick.push_back({&target->entity(), "Clicker", "Click"});
    b.onClick.push_back({&target->entity(), "Clicker", "Choose", "int", 7});
  }
  // Each half of the tap gets its own frame, so the press is handled before the release arrives.
  void tapAt(Vec2 p) {
    host->input.pointerDownAt(p);
    host->frame(1 / 60.0f);
    host->input.pointerUpAt(p);
    host->frame(1 / 60.0f);
  }
  std::unique_ptr<Host> host;
  Entity* canvas = nullptr;
  Entity* button = nullptr;
  Clicker* target = nullptr;
};

TEST_F(UiTest, RectsScaleWithTheScreenHeight) {
  const Rect r = ui::screenRect(*button, 1280, 720);
  // Half of 1280 is 640, less the offset of 100.
  EXPECT_FLOAT_EQ(r.x, 540);
  EXPECT_FLOAT_EQ(r.width, 200);
  // Twice the height of 720 doubles the button: 200 becomes 400.
  const Rect big = ui::screenRect(*button, 2560, 1440);
  EXPECT_FLOAT_EQ(big.width, 400);
}

TEST_F(UiTest, ATapInsideFiresEveryBindingWithItsArgument) {
  tapAt({640, 360});
  EXPECT_EQ(target->clicks, 1);
  EXPECT_EQ(target->last, 7);
  tapAt({10, 10});
  EXPECT_EQ(target->clicks, 1);
}

TEST_F(UiTest, PressAndReleaseMustBothLandOnTheButton) {
  host->input.pointerDownAt({640, 360});
  host->frame(1 / 60.0f);
  host->input.pointerUpAt({10, 10});
  host->frame(1 / 60.0f);
  EXPECT_EQ(target->clicks, 0);
}

TEST_F(UiTest, GroupsHiddenCanvasesAndZeroScaleStopPresses) {
  auto& group = canvas->add<CanvasGroup>();
  group.interactable = false;
  tapAt({640, 360});
  EXPECT_EQ(target->clicks, 0);
  // Each obstacle is lifted before the next is set, so every tap is stopped by one cause alone.
  group.interactable = true;
  button->localScale = {0, 0, 0};
  tapAt({640, 360});
  EXPECT_EQ(target->clicks, 0);
  button->localScale = {1, 1, 1};
  canvas->get<Canvas>()->enabled = false;
  tapAt({640, 360});
  EXPECT_EQ(target->clicks, 0);
}

TEST_F(UiTest, AHigherCanvasCoversALowerOne) {
  Entity& top = host->scene().create("Top");
  top.add<Canvas>().sortingOrder = 5;
  Entity& blocker = host->scene().create("Blocker", &top);
  auto& rt = blocker.add<RectTransform>();
  // Anchors from corner to corner with zero offsets stretch the image over the whole screen, so it
  // lies above the button at the tapped point.
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.offsetMin = rt.offsetMax = {0, 0};
  blocker.add<UiImage>();
  tapAt({640, 360});
  EXPECT_EQ(target->clicks, 0);
}

// Of overlapping elements on one canvas the last in scene order is on top, whatever order
// their parts were attached in; moving an element later in the scene moves it on top.
TEST_F(UiTest, OfEqualCanvasesTheLastInSceneOrderIsOnTop) {
  Scene& s = host->scene();
  auto cover = [](Entity& e) {
    auto& rt = e.add<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.offsetMin = rt.offsetMax = {0, 0};
  };
  Entity& panel = s.create("Panel", canvas);  // after Button in scene order
  cover(panel);
  Entity& early = s.create("Early", canvas);
  // "Early" has its image attached before "Late" exists; "Late" goes in before it, under Button.
  early.add<UiImage>();
  Entity& late = s.create("Late", button);
  cover(late);
  late.add<UiImage>();
  cover(early);
  panel.add<UiImage>();
  // Scene order: Canvas, Button, Late, Panel, Early.
  EXPECT_EQ(ui::elementAt(*host, {640, 360}), &early);
  early.setActive(false);
  EXPECT_EQ(ui::elementAt(*host, {640, 360}), &panel);
  panel.get<UiImage>()->raycastTarget = false;
  EXPECT_EQ(ui::elementAt(*host, {640, 360}), &late);
  s.destroy(late);
  host->frame(1 / 60.0f);
  EXPECT_EQ(ui::elementAt(*host, {640, 360}), button);
}

// A press on an element belongs to the UI: the world's rays (worldTap) and the immediate-mode
// buttons drawn under it do not see it; a press beside it reaches both.
TEST_F(UiTest, APressOnAnElementIsKeptFromTheWorldAndTheGuiPass) {
  struct Case {
    Vec2 at;
    bool world;
  };
  for (const Case c : {Case{{640, 360}, false}, Case{{10, 10}, true}}) {
    host->input.pointerDownAt(c.at);
    host->frame(1 / 60.0f);
    EXPECT_EQ(host->input.worldTap(), c.world) << c.at.x;
    EXPECT_EQ(ui::elementAt(*host, c.at) != nullptr, !c.world);
    host->input.pointerUpAt(c.at);
    host->frame(1 / 60.0f);
  }
  EXPECT_EQ(target->clicks, 1);
  EXPECT_EQ(target->guiPresses, 0);
  button->setActive(false);
  tapAt({640, 360});
  EXPECT_EQ(target->guiPresses, 1);
}

TEST_F(UiTest, BindingErrorsAreLoggedNotThrown) {
  ui::fire(*host, {{&target->entity(), "Clicker", "Nope"}}, {});
  ui::fire(*host, {{nullptr, "Clicker", "Click"}}, {});
  ui::fire(*host, {{&target->entity(), "Clicker", "Choose"}}, {});
  EXPECT_TRUE(host->log.contains("has no operation Nope"));
  EXPECT_TRUE(host->log.contains("has no target"));
  EXPECT_TRUE(host->log.contains("operation Choose needs an argument and was given none"));
  EXPECT_EQ(target->last, -1) << "a missing argument is not 0";
}

TEST_F(UiTest, BindingsThatCouldNotWorkAreRefusedWhenTheyLoad) {
  Entity& plain = host->scene().create("Plain");
  struct Case {
    const char* control;  // UiButton, UiToggle or UiSlider
    UiBinding binding;
    const char* error;  // "" when the binding is sound
  } cases[] = {
      {"UiButton", {&target->entity(), "Clicker", "Click"}, ""},
      {"UiButton", {&target->entity(), "Clicker", "Choose", "int", 2}, ""},
      {"UiButton", {&target->entity(), "Clicker", "Choose", "float"}, ""},
      {"UiToggle", {&target->entity(), "Clicker", "Choose", "value"}, ""},
      {"UiSlider", {&target->entity(), "Clicker", "Choose", "value"}, ""},
      {"UiButton", {&plain, "Entity", "SetActive", "int", 0}, ""},
      {"UiButton", {&target->entity(), "Clicker", "Clik"}, "onClick[0].operation: Clicker has no operation 'Clik'"},
      {"UiButton", {&target->entity(), "Clicker", "Choose"}, "onClick[0].argKind: Choose needs a whole number"},
      {"UiButton", {&target->entity(), "Clicker", "Choose", "value"}, "Choose needs a whole number"},
      {"UiButton",
       {&target->entity(), "Clicker", "Choose", "text"},
       "Choose takes a whole number, the binding gives a text"},
      {"UiToggle",
       {&target->entity(), "Clicker", "Click", "value"},
       "onValueChanged[0].argKind: Click takes no argument"},
      {"UiButton", {&plain, "Clicker", "Click"}, "onClick[0].type: entity 'Plain' has no Clicker"},
      {"UiButton", {&target->entity(), "Clickr", "Click"}, "onClick[0].type: no part type 'Clickr'"},
      {"UiButton", {nullptr, "Clicker", "Click"}, "onClick[0].target: the binding has no target"},
      {"UiButton", {&plain, "Entity", "Destroy"}, "an Entity binding calls SetActive"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + c.binding.type + "." + c.binding.operation);
    Entity& e = host->scene().create("Control");
    Part* control = nullptr;
    const std::string kind = c.control;
    if (kind == "UiButton") {
      auto& b = e.add<UiButton>();
      b.onClick = {c.binding};
      control = &b;
    } else if (kind == "UiToggle") {
      auto& t = e.add<UiToggle>();
      t.onValueChanged = {c.binding};
      control = &t;
    } else {
      auto& sl = e.add<UiSlider>();
      sl.onValueChanged = {c.binding};
      control = &sl;
    }
    std::string error;
    try {
      control->onLoaded();
    } catch (const ContentError& ex) {
      error = ex.what();
    }
    if (*c.error == 0)
      EXPECT_EQ(error, "");
    else
      EXPECT_NE(error.find(std::string("entity 'Control' / ") + c.control), std::string::npos) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
  }
}

}  // namespace
}  // namespace gloam

namespace gloam {
namespace {

// A drag lands between whole values; a whole-number slider (the look sensitivity) snaps, and
// reports each value once.
TEST_F(UiTest, AWholeNumberSliderSnapsWhereTheDragLands) {
  Entity& e = host->scene().create("Slider", canvas);
  auto& rt = e.add<RectTransform>();
  rt.anchorMin = rt.anchorMax = {0.5f, 0.2f};
  rt.offsetMin = {-180, -15};
  rt.offsetMax = {180, 15};
  auto& slider = e.add<UiSlider>();
  slider.minValue = 10;
  slider.maxValue = 60;
  slider.value = 35;
  const Rect r = ui::screenRect(e, 1280, 720);
  const Vec2 at{r.x + r.width * 0.9889f, r.y + r.height / 2};  // 59.44 unsnapped
  struct Case {
    bool whole;
    float value;
  };
  for (const Case c : {Case{false, 59.444f}, Case{true, 59}}) {
    slider.wholeNumbers = c.whole;
    slider.value = 35;
    host->input.pointerDownAt(at);
    host->frame(1 / 60.0f);
    host->input.pointerUpAt(at);
    host->frame(1 / 60.0f);
    EXPECT_NEAR(slider.value, c.value, 0.01f) << c.whole;
  }
  slider.setValue(10.4f);
  EXPECT_EQ(slider.value, 10);
}

}  // namespace
}  // namespace gloam

namespace gloam {
namespace {

// What the renderer multiplies a control's image and caption by: the caption follows its
// button; a locked button is dimmed whatever the pointer does.
TEST_F(UiTest, ControlsLookHoveredPressedAndLocked) {
  Entity& caption = host->scene().create("Caption", button);
  caption.add<RectTransform>();
  caption.add<UiText>();
  auto brightness = [&](const Entity& e) { return ui::stateTint(*host, e).r; };
  host->frame(1 / 60.0f);
  EXPECT_EQ(brightness(*button), 1.0f) << "pointer elsewhere";
  EXPECT_EQ(brightness(*canvas), 1.0f) << "not a control";
  host->input.pointerMoveTo({640, 360});
  host->frame(1 / 60.0f);
  EXPECT_GT(brightness(*button), 1.0f) << "hovered";
  EXPECT_GT(brightness(caption), 1.0f);
  host->input.pointerDownAt({640, 360});
  host->frame(1 / 60.0f);
  EXPECT_LT(brightness(*button), 1.0f) << "pressed";
  EXPECT_EQ(ui::stateTint(*host, *button).a, 1.0f);
  button->get<UiButton>()->interactable = false;
  EXPECT_LT(ui::stateTint(*host, caption).a, 1.0f) << "locked: dimmed and faded";
  host->input.pointerUpAt({640, 360});
  host->frame(1 / 60.0f);
  EXPECT_LT(ui::stateTint(*host, *button).a, 1.0f);
  // A finger that lifts leaves nothing hovered; a mouse that moves on does.
  button->get<UiButton>()->interactable = true;
  host->frame(1 / 60.0f);
  EXPECT_EQ(brightness(*button), 1.0f) << "after a release, until the pointer moves";
  host->input.pointerMoveTo({641, 360});
  host->frame(1 / 60.0f);
  EXPECT_GT(brightness(*button), 1.0f);
}

}  // namespace
}  // namespace gloam

namespace gloam {
namespace {

// Threats hide the pause button by switching its image off; hidden, it must not eat the taps
// (a tap challenge counts them in the GUI pass) nor fire.
TEST_F(UiTest, AControlWithItsImageOffTakesNoPress) {
  auto& image = button->add<UiImage>();
  image.enabled = false;
  host->input.pointerDownAt({640, 360});
  host->frame(1 / 60.0f);
  EXPECT_TRUE(host->input.worldTap());
  host->input.pointerUpAt({640, 360});
  host->frame(1 / 60.0f);
  EXPECT_EQ(target->clicks, 0);
  EXPECT_EQ(target->guiPresses, 1);
  image.enabled = true;
  tapAt({640, 360});
  EXPECT_EQ(target->clicks, 1);
}

// A CatalogueText keeps its UI text in the current language, switching with it.
TEST_F(UiTest, CatalogueTextFollowsTheCurrentLanguage) {
  host->texts.setTable("EN", {{"Fail_Test", "The water took you."}});
  host->texts.setTable("DE", {{"Fail_Test", "Das Wasser hat dich geholt."}});
  host->texts.switchLanguage("EN");
  Entity& line = host->scene().create("Line", canvas);
  UiText& text = line.add<UiText>();
  line.add<CatalogueText>().key = "Fail_Test";
  host->frame(1 / 60.0f);
  EXPECT_EQ(text.text, "The water took you.");
  host->texts.switchLanguage("DE");
  host->frame(1 / 60.0f);
  EXPECT_EQ(text.text, "Das Wasser hat dich geholt.");
}

}  // namespace
}  // namespace gloam
