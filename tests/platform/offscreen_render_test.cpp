// Renders small scenes offscreen and reads the pixels back: a lit box shows its colour,
// the blur softens the picture, labels and UI texts leave pixels, missing glyphs and
// every script of the ten languages render without a crash, quality levels change the view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"
#include "host/content/assets.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/render/render_parts.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "platform/offscreen.h"
#include "platform/renderer.h"

namespace gloam {
namespace {

// Builds small scenes in a host, renders them into memory and judges the result by its pixels or
// by the renderer's statistics. The fixture owns the host and its helpers add a camera, boxes and
// lamps to the current scene, while render() hands back an Image that can be reduced to numbers.
// The scene lives on between renders, so most tests change one setting and compare before with
// after. GUI text drawn from onGui needs host frames first, because the repaint list is filled
// there. The GL error count is taken before each test and compared after it.
struct Painted : Behaviour {
  GLOAM_PART(Painted)
 public:
  std::string text;
  void onGui(Gui& gui) override {
    GuiStyle s;
    s.fontSize = 20;
    s.alignment = TextAnchor::MiddleCenter;
    s.textColor = {1, 1, 0, 1};
    gui.label({0, 0, static_cast<float>(gui.screenWidth()), static_cast<float>(gui.screenHeight())}, text, s);
  }
};

// A host with the engine's parts only: the renderer needs no game behaviour.
class TestHost {
 public:
  TestHost(int w, int h) {
    // Built by the first TestHost and reused by later ones, so the parts are registered once per
    // process. Painted has to be added here, or entities could not carry it through the registry.
    static const Registry registry = [] {
      Registry r;
      registerHostParts(r);
      r.add<Painted>("tests");
      return r;
    }();
    HostOptions o;
    o.contentDir = GLOAM_CONTENT_DIR;
    o.screenWidth = w;
    o.screenHeight = h;
    o.echoLog = false;
    host = std::make_unique<Host>(registry, std::move(o));
  }
  Host& operator*() { return *host; }
  Host* operator->() { return host.get(); }
  Entity& entity(const std::string& name, Entity* parent = nullptr) { return host->scene().create(name, parent); }
  // A fixed step of 1/60 s keeps scene time independent of how fast the machine runs.
  void step(int n) {
    for (int i = 0; i < n; ++i) host->frame(1.0f / 60.0f);
  }
  std::unique_ptr<Host> host;
};

constexpr int kW = 160, kH = 120;

struct Image {
  std::vector<unsigned char> rgba;
  int w = kW, h = kH;
  // Four bytes per pixel, row after row: at(80, 60) in a picture 160 wide starts at byte (60 * 160
  // + 80) * 4 = 38720. Coordinates are not checked, and the pointer is good only as long as the
  // Image lives.
  const unsigned char* at(int x, int y) const { return &rgba[static_cast<std::size_t>((y * w + x) * 4)]; }
  // Mean squared difference between horizontally neighbouring pixels: how sharp it is (a
  // blur keeps the total change across an edge but spreads it over more pixels).
  double sharpness() const {
    double sum = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 1; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          double d = at(x, y)[c] - at(x - 1, y)[c];
          // Squaring is what makes a spread edge count less: a jump of 100 in one step adds 10000,
          // the same jump in four steps of 25 adds 4 * 625 = 2500.
          sum += d * d;
        }
    // The divisor depends on the picture size alone, so compare values from pictures of equal size
    // only.
    return sum / (w * h);
  }
  // Takes a plain function pointer, so a lambda passed here must not capture anything.
  int countWhere(bool (*pred)(const unsigned char*)) const {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) n += pred(at(x, y)) ? 1 : 0;
    return n;
  }
};

class OffscreenRender : public ::testing::Test {
 protected:
  // Fog is off by default so that distance does not change the colours; the fog test turns it on
  // itself.
  OffscreenRender() : t(kW, kH) { t->atmosphere.fogDensity = 0.0f; }
  // The count runs on across tests, so TearDown compares with this start value instead of zero.
  void SetUp() override { errorsBefore = glErrorCount(); }
  void TearDown() override { EXPECT_EQ(glErrorCount(), errorsBefore) << "GL errors while rendering"; }

  Entity& camera(Vec3 at = {0, 1, -3}) {
    Entity& e = t.entity("Main Camera");
    e.localPosition = at;
    e.add<Camera>();
    return e;
  }
  Entity& box(Vec3 at, Color color, const std::string& name = "Box") {
    Entity& e = t.entity(name);
    e.localPosition = at;
    // Relies on a fresh MeshRenderer already having one material.
    e.add<MeshRenderer>().materials[0].color = color;
    return e;
  }
  Light& pointLight(Vec3 at, float intensity = 2) {
    Entity& e = t.entity("Lamp");
    e.localPosition = at;
    Light& l = e.add<Light>();
    l.intensity = intensity;
    l.range = 12;
    return l;
  }
  Image render() {
    Image img;
    std::string error;
    // ADD_FAILURE records the error and goes on; the ASSERT macros cannot be used here because
    // they return without a value.
    if (!renderOffscreen(*t, kW, kH, img.rgba, &error)) ADD_FAILURE() << error;
    // Pictures are written only when the environment variable names a directory. The file name is
    // the test's name, so several renders in one test share one path.
    if (const char* dir = std::getenv("GLOAM_TEST_SHOTS")) {
      t->screenWidth = kW;
      t->screenHeight = kH;
      captureScreenshot(
          *t, std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png",
          &error);
    }
    return img;
  }

  TestHost t;
  int errorsBefore = 0;
};

TEST_F(OffscreenRender, LitRedBoxIsRedInTheMiddleAndTheBackgroundIsDark) {
  camera();
  box({0, 1, 0}, {0.9f, 0.1f, 0.1f, 1});
  pointLight({0, 2, -2});
  Image img = render();
  const unsigned char* mid = img.at(kW / 2, kH / 2);
  // The box is nine times as red as it is green or blue, so asking for a factor of three leaves
  // room for ambient light and shading.
  EXPECT_GT(mid[0], 90);
  EXPECT_LT(mid[1], mid[0] / 3);
  EXPECT_LT(mid[2], mid[0] / 3);
  const unsigned char* corner = img.at(2, 2);
  EXPECT_LT(corner[0] + corner[1] + corner[2], 30);
}

TEST_F(OffscreenRender, LightColourAndSwitchingOffChangeTheLitPixels) {
  camera();
  box({0, 1, 0}, {0.9f, 0.9f, 0.9f, 1});
  Light& lamp = pointLight({0, 2, -2});
  lamp.color = {0, 0, 1, 1};
  const unsigned char* p = nullptr;
  // Kept in a named Image because p points into its pixels; a pointer taken from a temporary
  // render() would dangle after the statement.
  Image blue = render();
  p = blue.at(kW / 2, kH / 2);
  EXPECT_GT(p[2], 80);
  // The box itself reflects red well, so a low red value shows that the lamp's colour, not the
  // material, decides.
  EXPECT_LT(p[0], 20);
  lamp.enabled = false;
  Image dark = render();
  p = dark.at(kW / 2, kH / 2);
  EXPECT_LT(p[0] + p[1] + p[2], 60) << "ambient only";
}

TEST_F(OffscreenRender, FogDarkensDistantMeshes) {
  camera();
  // The box is 15 units from the camera, and the larger scale keeps it over the middle pixel. The
  // lamp stands near the box, so the clear picture is bright there.
  box({0, 1, 12}, {1, 1, 1, 1}).localScale = {3, 3, 1};
  Light& l = pointLight({0, 2, 9}, 3);
  l.range = 20;
  int clear = render().at(kW / 2, kH / 2)[0];
  t->atmosphere.fogDensity = 0.3f;
  // Black fog shows up as darkening, which one channel is enough to measure.
  t->atmosphere.fogColor = {0, 0, 0, 1};
  int foggy = render().at(kW / 2, kH / 2)[0];
  // Guards the ratio below: without a bright clear picture, the fog comparison would say little.
  EXPECT_GT(clear, 60);
  EXPECT_LT(foggy, clear / 4);
}

TEST_F(OffscreenRender, BlurSoftensThePictureMoreWithMoreIterations) {
  Entity& cam = camera();
  // Seven thin pillars give many hard edges. In C++ -3 % 2 is -1, which counts as true, so odd
  // columns are white on both sides of zero: four white, three dark.
  for (int i = -3; i <= 3; ++i)
    box({i * 0.6f, 1, 0}, i % 2 ? Color{1, 1, 1, 1} : Color{0.05f, 0.05f, 0.05f, 1}).localScale = {0.3f, 2, 0.3f};
  pointLight({0, 2, -2}, 3);
  // Measured before the camera has a BlurEffect, as the baseline for both blurred renders.
  double sharp = render().sharpness();
  BlurEffect& blur = cam.add<BlurEffect>();
  blur.enabled = true;
  blur.iterations = 1;
  double little = render().sharpness();
  blur.iterations = 6;
  double more = render().sharpness();
  EXPECT_LT(little, sharp * 0.8);
  EXPECT_LT(more, little);
  // The statistics describe the latest render, the one with six iterations.
  EXPECT_EQ(offscreenStats().blurPasses, 6);
}

// Shipped highlights sit on a parent whose meshes are its children (a door leaf and its knobs),
// so the outline follows the hierarchy down.
TEST_F(OffscreenRender, OutlineHighlightDrawsItsColourAroundTheMeshesOfItsEntityAndItsChildren) {
  auto green = [](const unsigned char* p) { return p[1] > 150 && p[0] < 80 && p[2] < 80; };
  for (int depth : {0, 1, 2}) {
    SCOPED_TRACE("outline " + std::to_string(depth) + " levels above the mesh");
    t.host = std::move(TestHost(kW, kH).host);
    t->atmosphere.fogDensity = 0.0f;
    camera();
    pointLight({0, 2, -2});
    Entity* holder = &t.entity("Holder");
    holder->localPosition = {0, 1, 0};
    Entity* meshAt = holder;
    for (int i = 0; i < depth; ++i) meshAt = &t.entity("Child", meshAt);
    meshAt->add<MeshRenderer>().materials[0].color = {0.3f, 0.3f, 0.3f, 1};
    EXPECT_EQ(render().countWhere(green), 0);
    OutlineHighlight& o = holder->add<OutlineHighlight>();
    o.enabled = true;
    o.color = {0, 1, 0, 1};
    o.width = 3;
    EXPECT_GT(render().countWhere(green), 50);
  }
}

bool yellow(const unsigned char* p) { return p[0] > 120 && p[1] > 120 && p[2] < 60; }
bool red(const unsigned char* p) { return p[0] > 60 && p[1] < 40 && p[2] < 40; }

TEST_F(OffscreenRender, GuiLabelLeavesPixelsInItsColour) {
  Painted& p = t.entity("Painter").add<Painted>();
  p.text = "Kapı açık";
  // onGui runs inside host frames; without these steps there would be no label to draw.
  t.step(2);
  ASSERT_FALSE(t->gui.lastRepaint().empty());
  EXPECT_GT(render().countWhere(yellow), 20);
}

TEST_F(OffscreenRender, WallWritingReadsItsMipLevelsWhileTheInterfaceTextStaysAsItWas) {
  t->quality.level = 2;  // full resolution without the finish, whose grain changes every frame
  camera();
  Painted& p = t.entity("Painter").add<Painted>();
  p.text = "Kapı açık";
  t.step(2);
  const Image alone = render();
  // Writing on a wall seen almost edge-on, well below the label: the atlas is minified along
  // the wall, which is where its mip levels and the text sampler come in.
  Entity& wall = t.entity("Writing");
  wall.localPosition = {0.6f, 0.2f, 1.5f};
  wall.localRotation = glm::quat(glm::radians(Vec3(0, 78, 0)));
  Text3D& writing = wall.add<Text3D>();
  writing.text = "SHE IS IN THE WALLS";
  writing.characterSize = 0.12f;
  writing.color = {1, 0, 0, 1};
  t.step(1);
  const Image withWriting = render();
  EXPECT_GT(withWriting.countWhere(red), alone.countWhere(red));
  // The interface's label is drawn through its own filtering, untouched by the text pass.
  EXPECT_EQ(withWriting.countWhere(yellow), alone.countWhere(yellow));
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (yellow(alone.at(x, y))) ASSERT_TRUE(yellow(withWriting.at(x, y))) << x << "," << y;
}

TEST_F(OffscreenRender, EveryScriptOfTheTenLanguagesAndAMissingGlyphRender) {
  // Turkish, English, German, French, Spanish, Portuguese, Indonesian, Russian, Chinese,
  // Hindi, then a code point no installed font has.
  const char* texts[] = {"Kapıyı aç, şimdi!", "Open the door", "Tür öffnen",   "Ouvre la porte", "Abre la puerta",
                         "Abra a porta",      "Buka pintu",    "Открой дверь", "打开门",         "दरवाज़ा खोलो",
                         "\xF0\x9F\x9C\x80"};
  Entity& canvas = t.entity("Canvas");
  canvas.add<Canvas>().referenceResolution = {kW, kH};
  Entity& label = t.entity("Label", &canvas);
  RectTransform& rt = label.add<RectTransform>();
  // Anchors from 0 to 1 with zero offsets stretch the label over its whole parent, the canvas.
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.offsetMin = rt.offsetMax = {0, 0};
  UiText& text = label.add<UiText>();
  text.color = {1, 1, 0, 1};
  text.fontSize = 24;
  // One label is reused, so each render also has to pick up the changed text. The last entry
  // passes by the pixels of its missing-glyph box.
  for (const char* s : texts) {
    text.text = s;
    EXPECT_GT(render().countWhere(yellow), 20) << s;
  }
}

TEST_F(OffscreenRender, LowQualityRendersAtHalfResolutionWithoutShadows) {
  camera();
  box({0, 1, 0}, {0.8f, 0.8f, 0.8f, 1});
  Entity& sun = t.entity("Sun");
  sun.setLocalEuler({50, 0, 0});
  sun.add<Light>().kind = "directional";
  // Both levels render the same scene, so the differences in the statistics come from the quality
  // level alone.
  t->quality.set(5);
  render();
  EXPECT_TRUE(offscreenStats().shadowMap);
  EXPECT_FLOAT_EQ(offscreenStats().resolutionScale, 1.0f);
  t->quality.set(0);
  render();
  EXPECT_FALSE(offscreenStats().shadowMap);
  EXPECT_FLOAT_EQ(offscreenStats().resolutionScale, 0.5f);
}

TEST_F(OffscreenRender, ShadowMapDarkensTheFloorBehindABoxFromQualityThreeOn) {
  camera({0, 4, -5}).setLocalEuler({35, 0, 0});
  // The floor is 0.1 thick and centred at -0.05, so its top is at y = 0. The next box is 1.6 high
  // and centred at 0.8, so it stands exactly on it.
  box({0, -0.05f, 0}, {0.8f, 0.8f, 0.8f, 1}).localScale = {12, 0.1f, 12};
  box({0, 0.8f, 0}, {0.8f, 0.8f, 0.8f, 1}).localScale = {1.2f, 1.6f, 1.2f};
  Entity& sun = t.entity("Sun");
  sun.setLocalEuler({40, 90, 0});  // down and to the right: the shadow falls beside the box
  sun.add<Light>().kind = "directional";
  auto brightness = [](const Image& img) {
    double sum = 0;
    // Reads the red channel only, which is enough because both surfaces are the same neutral grey.
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) sum += img.rgba[i];
    return sum / static_cast<double>(img.rgba.size() / 4);
  };
  t->quality.set(2);
  double unshadowed = brightness(render());
  t->quality.set(4);
  double shadowed = brightness(render());
  EXPECT_TRUE(offscreenStats().shadowMap);
  EXPECT_LT(shadowed, unshadowed * 0.99) << "the shadow covers a few per cent of the picture";
}

// A sun low over a floor that casts shadows itself: without enough bias the floor shadows
// itself in stripes (acne) and comes out darker than the same floor kept out of the map.
TEST_F(OffscreenRender, ALitFloorDoesNotShadowItselfAtAnyShadowedLevel) {
  camera({0, 2, -5}).setLocalEuler({20, 0, 0});
  Entity& floor = box({0, -0.05f, 0}, {0.6f, 0.6f, 0.6f, 1});
  floor.localScale = {30, 0.1f, 30};
  Entity& sun = t.entity("Sun");
  sun.setLocalEuler({12, 30, 0});  // grazing
  sun.add<Light>().kind = "directional";
  auto brightness = [](const Image& img) {
    double sum = 0;
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) sum += img.rgba[i] + img.rgba[i + 1] + img.rgba[i + 2];
    return sum / static_cast<double>(img.rgba.size() / 4);
  };
  for (int level : {3, 4, 5}) {
    t->quality.set(level);
    floor.get<MeshRenderer>()->castShadows = false;
    double clean = brightness(render());
    floor.get<MeshRenderer>()->castShadows = true;
    double cast = brightness(render());
    EXPECT_TRUE(offscreenStats().shadowMap);
    EXPECT_NEAR(cast, clean, clean * 0.01) << "quality " << level;
  }
}

// Back faces are culled; a mirroring scale turns the winding around, and the mesh must still show.
TEST_F(OffscreenRender, MirroredMeshesStillShowTheirFrontFaces) {
  camera();
  pointLight({0, 2, -2}, 3);
  Entity& b = box({0, 1, 0}, {1, 0, 0, 1});
  for (Vec3 scale : {Vec3{1, 1, 1}, Vec3{-1, 1, 1}, Vec3{-1, -1, 1}, Vec3{1, 1, -1}}) {
    b.localScale = scale;
    const auto shot = render();  // the pixels live as long as the image
    EXPECT_GT(shot.at(kW / 2, kH / 2)[0], 100) << scale.x << " " << scale.y << " " << scale.z;
  }
}

// A texture laid at world scale repeats along a long wall instead of stretching over it: a
// black-and-white texture on a 4-unit-wide box shows one stripe pair on the mesh's own
// coordinates and four at 1 unit per repeat (six more changes along the row).
TEST_F(OffscreenRender, WorldScaleTexturesRepeatAlongAScaledBox) {
  camera({0, 1, -3});
  pointLight({0, 1, -2}, 3);
  Texture stripes{"stripes", 2, 1, {0, 0, 0, 255, 255, 255, 255, 255}};
  Entity& wall = box({0, 1, 0}, {1, 1, 1, 1});
  wall.localScale = {4, 1, 0.1f};
  Material& m = wall.get<MeshRenderer>()->materials[0];
  m.texture = &stripes;
  auto changes = [](const Image& img) {
    int n = 0;
    for (int x = 1; x < img.w; ++x) n += (img.at(x, img.h / 2)[0] > 60) != (img.at(x - 1, img.h / 2)[0] > 60);
    return n;
  };
  int stretched = changes(render());
  m.uvScale = 1;
  int repeated = changes(render());
  EXPECT_GE(stretched, 1);
  EXPECT_GE(repeated, stretched + 5) << stretched << " changes on the mesh's coordinates";
}

TEST_F(OffscreenRender, EveryPrimitiveMeshDraws) {
  camera({0, 1, -4});
  pointLight({0, 2, -2}, 3);
  Entity& b = box({0, 1, 0}, {1, 1, 1, 1});
  b.localScale = {1.5f, 1.5f, 1.5f};
  for (const char* mesh : {"box", "sphere", "cylinder", "capsule"}) {
    b.get<MeshRenderer>()->mesh = mesh;
    EXPECT_GT(render().at(kW / 2, kH / 2)[0], 60) << mesh;
  }
  // The plane comes last because its rotation stays on the entity and would turn the other shapes
  // too.
  b.get<MeshRenderer>()->mesh = "plane";
  b.setLocalEuler({-90, 0, 0});  // stood up to face the camera
  EXPECT_GT(render().at(kW / 2, kH / 2)[0], 30) << "plane";
}

}  // namespace
}  // namespace gloam
