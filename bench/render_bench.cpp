// Renderer cost, offscreen on this machine's GL (Mesa's software renderer in CI): a greybox
// room at 1280×720 per quality level, with flickering lights, fog and one highlighted prop;
// the same room under the growing blur; and the 2D pass for 200 GUI labels and 200 UI texts.
#ifdef GLOAM_HAS_PLATFORM
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/game.h"
#include "bench_hosts.h"
#include "host/behaviour/behaviour.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/render/render_parts.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "platform/offscreen.h"

namespace gloam {
namespace {

constexpr int kW = 1280, kH = 720;

// Builds its strings anew in each onGui call, so their formatting is part of the measured GUI
// cost. The last word holds a letter outside ASCII, which takes two bytes in UTF-8.
struct ManyLabels : Behaviour {
  GLOAM_PART(ManyLabels)
 public:
  void onGui(Gui& gui) override {
    for (int i = 0; i < 200; ++i) {
      // Ten columns of 128 and twenty rows of 36 tile 1280×720 exactly. Label 57 is column 7, row
      // 5, so it sits at x 896, y 180. The divisions are on integers, before the cast, which is
      // what gives whole rows.
      float x = static_cast<float>((i % 10) * 128), y = static_cast<float>((i / 10) * 36);
      gui.label({x, y, 124, 34}, "Label " + std::to_string(i) + " kapı");
    }
  }
};

// Built on the first call and kept until the process ends, so the hosts made here share one
// registry that outlives them.
const Registry& registry() {
  static const Registry r = [] {
    Registry reg;
    registerHostParts(reg);
    reg.add<ManyLabels>("bench");
    return reg;
  }();
  return r;
}

std::unique_ptr<Host> makeHost() {
  HostOptions o;
  o.contentDir = GLOAM_CONTENT_DIR;
  o.screenWidth = kW;
  o.screenHeight = kH;
  o.echoLog = false;
  return std::make_unique<Host>(registry(), std::move(o));
}

// The mesh name doubles as the entity name, so names repeat and cannot identify a single prop. The
// colour goes straight into material slot 0, which relies on a new MeshRenderer already having
// one.
Entity& prop(Scene& s, const std::string& mesh, Vec3 at, Vec3 scale, Color c) {
  Entity& e = s.create(mesh);
  e.localPosition = at;
  e.localScale = scale;
  MeshRenderer& r = e.add<MeshRenderer>();
  r.mesh = mesh;
  r.materials[0].color = c;
  return e;
}

// A 12 × 3 × 12 room: floor, ceiling, four walls, 60 props, 8 point lights, a spot.
Entity& greyboxRoom(Host& h, std::vector<Light*>& lights) {
  Scene& s = h.scene();
  Color grey{0.55f, 0.55f, 0.55f, 1};
  // Slabs are centred half their thickness outside the room: with a box one unit wide, the floor's
  // top lies at y 0 and the ceiling's underside at y 3.
  prop(s, "box", {0, -0.05f, 0}, {12, 0.1f, 12}, grey);
  prop(s, "box", {0, 3.05f, 0}, {12, 0.1f, 12}, grey);
  prop(s, "box", {0, 1.5f, 6}, {12, 3, 0.2f}, grey);
  prop(s, "box", {0, 1.5f, -6}, {12, 3, 0.2f}, grey);
  prop(s, "box", {6, 1.5f, 0}, {0.2f, 3, 12}, grey);
  prop(s, "box", {-6, 1.5f, 0}, {0.2f, 3, 12}, grey);
  const char* meshes[] = {"box", "cylinder", "sphere", "capsule"};
  for (int i = 0; i < 60; ++i) {
    // Six rows of ten: prop 37 is column 7, row 3, which gives x 2, z 1. The mesh index i % 4
    // cycles separately from the columns, so neighbours in a row differ in shape.
    float x = -5 + static_cast<float>(i % 10), z = -5 + static_cast<float>(i / 10) * 2;
    prop(s, meshes[i % 4], {x, 0.5f, z}, {0.5f, 0.5f, 0.5f}, {0.4f + 0.01f * i, 0.35f, 0.3f, 1});
  }
  for (int i = 0; i < 8; ++i) {
    Entity& e = s.create("Lamp");
    // Two rows of four lamps, 3 apart: lamp 5 has column 1 and lands at x -1.5, z 3.
    e.localPosition = {-4.5f + 3 * static_cast<float>(i % 4), 2.7f, i < 4 ? -3.0f : 3.0f};
    Light& l = e.add<Light>();
    l.color = {1, 0.8f, 0.6f, 1};
    l.range = 6;
    // The caller keeps these raw pointers to change intensities later. They are usable only while
    // the host's scene lives, and need each light to stay at its address as more entities are
    // added.
    lights.push_back(&l);
  }
  Entity& spot = s.create("Torch");
  spot.localPosition = {0, 1.6f, -5};
  spot.add<Light>().kind = "spot";
  // Picks the prop by position in the entity list. With creation order and an initially empty
  // scene, the six room surfaces take 0 to 5, so 10 is prop 4, a box. Creating anything earlier
  // moves the highlight to another entity.
  s.entities()[10]->add<OutlineHighlight>().enabled = true;
  h.atmosphere.fogDensity = 0.12f;
  Entity& cam = s.create("Main Camera");
  cam.localPosition = {0, 1.6f, -5.5f};
  cam.setLocalEuler({10, 0, 0});
  cam.add<Camera>();
  return cam;
}

// Each light runs 7 frames ahead of the one before, so they do not pulse together. At frame 1,
// light 0 gets 1 + 0.5 sin(0.3), about 1.15, and light 1 gets 1 + 0.5 sin(2.4), about 1.34.
// Intensity stays within 0.5 to 1.5, and depends only on the frame number, so runs repeat.
void flicker(std::vector<Light*>& lights, int frame) {
  for (std::size_t i = 0; i < lights.size(); ++i)
    lights[i]->intensity = 1.0f + 0.5f * std::sin(static_cast<float>(frame + static_cast<int>(i) * 7) * 0.3f);
}

void BM_GreyboxRoom(benchmark::State& state) {
  auto host = makeHost();
  std::vector<Light*> lights;
  greyboxRoom(*host, lights);
  host->quality.set(static_cast<int>(state.range(0)));
  std::string error;
  int frame = 0;
  // The first draw happens before the timed loop, which keeps one-time set-up out of the figure
  // and reports a failing GL context.
  if (!drawOffscreen(*host, kW, kH, &error)) state.SkipWithError(error.c_str());
  for (auto _ : state) {
    flicker(lights, ++frame);
    drawOffscreen(*host, kW, kH, &error);
  }
  // kIsRate divides the count by the elapsed time: 300 iterations in 2 seconds show as 150.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time is used because CPU time of the benchmark's thread would miss work that a renderer
// does on other threads.
BENCHMARK(BM_GreyboxRoom)->Arg(0)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GreyboxRoomBlurred(benchmark::State& state) {
  auto host = makeHost();
  std::vector<Light*> lights;
  // The blur goes on the camera entity, which is why greyboxRoom returns it.
  BlurEffect& blur = greyboxRoom(*host, lights).add<BlurEffect>();
  blur.enabled = true;
  blur.iterations = static_cast<float>(state.range(0));
  std::string error;
  if (!drawOffscreen(*host, kW, kH, &error)) state.SkipWithError(error.c_str());
  for (auto _ : state) drawOffscreen(*host, kW, kH, &error);
}
BENCHMARK(BM_GreyboxRoomBlurred)->Arg(3)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every shipped chapter of the build list (not the menu, not the test scenes), a few frames
// in with its start message closed, per quality level: arguments are the build index and the
// level.
void BM_ShippedChapter(benchmark::State& state) {
  HostOptions o = bench::shippedContentOptions();
  o.screenWidth = kW;
  o.screenHeight = kH;
  Host host(bench::gameRegistry(), std::move(o));
  // The build list must be loaded first, as the scene is then looked up by its index in it.
  host.scenes.loadBuildList(GLOAM_CONTENT_DIR);
  const int index = static_cast<int>(state.range(0));
  if (!host.scenes.load(index)) {
    state.SkipWithError("the scene is not in the build list");
    return;
  }
  for (int i = 0; i < 10; ++i) host.frame(1.0f / 60);
  // The view as the player first sees it: the chapter's start message closed.
  if (Entity* ok = host.scene().find("Bölüm Mesajı Tamam")) ui::press(host, *ok);
  // Ten more steps, a sixth of a second of game time, let the press take effect before drawing.
  // The timed loop only draws and never steps the game, so it renders the same moment again.
  for (int i = 0; i < 10; ++i) host.frame(1.0f / 60);
  host.quality.set(static_cast<int>(state.range(1)));
  state.SetLabel(host.scenes.currentName());
  std::string error;
  if (!drawOffscreen(host, kW, kH, &error)) state.SkipWithError(error.c_str());
  for (auto _ : state) drawOffscreen(host, kW, kH, &error);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Apply calls this while the benchmark is being registered, before main runs. Parsing therefore
// has exceptions turned off, and a bad file gives a discarded value.
void shippedChapters(benchmark::internal::Benchmark* b) {
  b->ArgNames({"scene", "quality"});
  std::ifstream in(std::string(GLOAM_CONTENT_DIR) + "/build.json");
  nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  if (list.is_discarded() || !list.contains("scenes")) return;
  for (const auto& s : list["scenes"]) {
    int index = s.value("index", -1);
    std::string name = s.value("name", "");
    // An entry without an index reads as -1 and is dropped along with index 0. Calling rfind with
    // position 0 tests for a prefix, so "my-test-1" would stay. An accepted index 2 adds {2, 0},
    // {2, 1} and so on, one per quality level.
    if (index <= 0 || name.rfind("test-", 0) == 0) continue;
    for (int q = 0; q < Quality::kLevels; ++q) b->Args({index, q});
  }
}
BENCHMARK(BM_ShippedChapter)->Apply(shippedChapters)->Unit(benchmark::kMillisecond)->UseRealTime();

// 200 GUI labels and 200 retained UI texts over no 3D view.
void BM_GuiAndUi200Labels(benchmark::State& state) {
  auto host = makeHost();
  Scene& s = host->scene();
  s.create("Labels").add<ManyLabels>();
  Entity& canvas = s.create("Canvas");
  canvas.add<Canvas>();
  for (int i = 0; i < 200; ++i) {
    Entity& e = s.create("Text", &canvas);
    RectTransform& rt = e.add<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    // The texts fill the lower half: the last row starts at 360 + 19 × 18 = 702 and ends at 719,
    // just inside the 720 height.
    float x = static_cast<float>((i % 10) * 128), y = 360 + static_cast<float>((i / 10) * 18);
    rt.offsetMin = {x, y};
    rt.offsetMax = {x + 124, y + 17};
    UiText& t = e.add<UiText>();
    t.text = "Metin " + std::to_string(i);
    t.fontSize = 14;
  }
  host->frame(1.0f / 60);
  std::string error;
  if (!drawOffscreen(*host, kW, kH, &error)) state.SkipWithError(error.c_str());
  for (auto _ : state) drawOffscreen(*host, kW, kH, &error);
}
BENCHMARK(BM_GuiAndUi200Labels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gloam
#endif
