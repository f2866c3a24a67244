// The cost of building scenes from files: flat, all under one parent, one template per
// entity, and a deep chain of nested children (each entity names another by reference, so
// reference resolution is part of the figure); and the shipped menu and a chapter as they load.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "bench_hosts.h"
#include "host/content/assets.h"
#include "host/content/content_setup.h"
#include "host/content/json_file.h"
#include "host/content/scene_file.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/scene/scene.h"

namespace gloam {
namespace {

class Follower : public Behaviour {
  GLOAM_PART(Follower)
 public:
  Entity* target = nullptr;
  float speed = 1;
  void describe(FieldVisitor& v) override {
    v.field("target", target);
    v.field("speed", speed);
  }
};

const Registry& registry() {
  static const Registry r = [] {
    Registry reg;
    registerHostParts(reg);
    reg.add<Follower>("bench");
    return reg;
  }();
  return r;
}

using nlohmann::json;

json plainEntity(int i) {
  return {{"name", "E" + std::to_string(i)},
          {"position", {i % 100, 0, i / 100}},
          {"parts",
           {{{"type", "MeshRenderer"}, {"mesh", "box"}},
            {{"type", "Follower"}, {"target", "E" + std::to_string(i / 2)}, {"speed", i % 7}}}}};
}

enum Shape { Flat, OneParent, Templated, Deep };

// Writes the scene (and its template) to a folder of its own and returns a host reading it.
std::unique_ptr<Host> hostWithScene(Shape shape, int n) {
  const std::string dir = std::filesystem::temp_directory_path() / ("gloam-bench-load-" + std::to_string(shape));
  std::filesystem::create_directories(dir + "/templates");
  json entities = json::array();
  if (shape == Flat) {
    for (int i = 0; i < n; ++i) entities.push_back(plainEntity(i));
  } else if (shape == OneParent) {
    json children = json::array();
    for (int i = 0; i < n - 1; ++i) children.push_back(plainEntity(i));
    entities.push_back({{"name", "Root"}, {"children", children}});
  } else if (shape == Templated) {
    json crate = {{"name", "Crate"},
                  {"parts", {{{"type", "MeshRenderer"}, {"mesh", "box"}}, {{"type", "Follower"}, {"speed", 2}}}},
                  {"children", {{{"name", "Lid"}, {"parts", {{{"type", "MeshRenderer"}, {"mesh", "box"}}}}}}}};
    std::ofstream(dir + "/templates/crate.json") << crate.dump();
    for (int i = 0; i < n / 2; ++i)
      entities.push_back({{"template", "crate"},
                          {"name", "E" + std::to_string(i)},
                          {"position", {i % 100, 0, i / 100}},
                          {"override", {{"Follower", {{"target", "E" + std::to_string(i / 2)}}}}}});
  } else {
    json chain = plainEntity(n - 1);
    for (int i = n - 2; i >= 0; --i) {
      json parent = plainEntity(i);
      parent["children"] = json::array({std::move(chain)});
      chain = std::move(parent);
    }
    entities.push_back(std::move(chain));
  }
  std::ofstream(dir + "/bench.json") << json{{"entities", entities}}.dump();
  HostOptions o;
  o.echoLog = false;
  o.contentDir = dir;
  return std::make_unique<Host>(registry(), std::move(o));
}

void BM_SceneLoad(benchmark::State& state) {
  const auto shape = static_cast<Shape>(state.range(0));
  const int n = static_cast<int>(state.range(1));
  auto host = hostWithScene(shape, n);
  std::size_t built = 0;
  for (auto _ : state) {
    auto scene = buildSceneFile(*host, "bench.json", -1, "bench");
    scene->activate();
    built = scene->entities().size();
    benchmark::DoNotOptimize(scene.get());
  }
  state.counters["entities"] = static_cast<double>(built);
}
BENCHMARK(BM_SceneLoad)
    ->ArgNames({"shape", "n"})
    ->Args({Flat, 5000})
    ->Args({OneParent, 5000})
    ->Args({Templated, 5000})
    ->Args({Deep, 500})
    ->Unit(benchmark::kMillisecond);

// Textures and sounds are decoded once per process and kept; what is measured is the build (and,
// unless the documents are kept as headless runs keep them, reading the scene's JSON).
void BM_ShippedSceneLoad(benchmark::State& state, const char* name, bool keptDocuments) {
  Host host(bench::gameRegistry(), bench::shippedContentOptions());
  host.assets.keepDocuments = keptDocuments;
  prepareContent(host);
  const BuildEntry* e = host.scenes.entry(name);
  if (!e) {
    state.SkipWithError("scene not in the build list");
    return;
  }
  std::size_t built = 0;
  for (auto _ : state) {
    auto scene = buildSceneFile(host, e->file, e->index, e->name);
    built = scene->entities().size();
    benchmark::DoNotOptimize(scene.get());
  }
  state.counters["entities"] = static_cast<double>(built);
}
BENCHMARK_CAPTURE(BM_ShippedSceneLoad, menu, "0-Menu", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShippedSceneLoad, chapter1, "1-Ev", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShippedSceneLoad, menu_again, "0-Menu", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShippedSceneLoad, chapter1_again, "1-Ev", true)->Unit(benchmark::kMillisecond);

// The content setup every run starts with (build list, texts, settings, start language): as a
// headless run does it, reading only the start language's texts, and reading all of them.
void BM_ContentSetup(benchmark::State& state, bool everyLanguage) {
  for (auto _ : state) {
    Host host(bench::gameRegistry(), bench::shippedContentOptions());
    host.texts.readOnFirstUse = !everyLanguage;
    prepareContent(host, "EN");
    benchmark::DoNotOptimize(host.texts.lookUp("Level1"));
  }
}
BENCHMARK_CAPTURE(BM_ContentSetup, start_language, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ContentSetup, every_language, true)->Unit(benchmark::kMicrosecond);

// Reading a shipped scene's JSON into a document: the reader the loader uses, and the library's
// own for comparison.
void BM_ShippedSceneJson(benchmark::State& state, const char* file, bool library) {
  const std::string path = std::string(GLOAM_CONTENT_DIR) + "/" + file;
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (auto _ : state) {
    json doc = library ? json::parse(text) : parseJsonText(text, file);
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_ShippedSceneJson, menu, "scenes/0-Menu.json", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedSceneJson, menu_library, "scenes/0-Menu.json", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedSceneJson, chapter1, "scenes/1-Ev.json", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedSceneJson, chapter1_library, "scenes/1-Ev.json", true)->Unit(benchmark::kMicrosecond);

// The check every file a scene names goes through (templates, clips, textures, meshes): the path
// must stay inside the content folder once links are followed.
void BM_ContentPathCheck(benchmark::State& state) {
  const std::string dir = GLOAM_CONTENT_DIR;
  for (auto _ : state) benchmark::DoNotOptimize(Assets::staysInside(dir, "sounds/door_open.wav"));
}
BENCHMARK(BM_ContentPathCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gloam
