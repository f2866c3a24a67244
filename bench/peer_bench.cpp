// The two peer-comparison workloads in process, so that a regression shows without the peer
// engine: N watchers (PlayerHareketIzleme) turning toward a player that patrols a circle, and N
// DoorScript doors opened by their own trigger volumes and easing every frame, each scene with
// the eye's one interaction ray per frame into a wall. One iteration is one Host::frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "bench_content.h"
#include "bench_hosts.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/scene/scene.h"
#include "interaction/doors/door_script.h"

namespace gloam {
namespace {

using nlohmann::json;

const Registry& registry() { return bench::gameRegistry(); }

json eyeAndWall() {
  return json::array(
      {{{"name", "Eye"},
        {"position", {0, 1.6, 0}},
        {"parts", {{{"type", "InteractScripts"}, {"Camera_", "Eye"}, {"HandTex", "textures/hand.png"}}}}},
       {{"name", "Wall"},
        {"tag", "DoorObject"},
        {"static", true},
        {"position", {0, 1.6, 2.5}},
        {"parts", {{{"type", "CollisionShape"}, {"size", {1, 2, 0.1}}}}}}});
}

json grid(int i) { return {(i % 100) * 1.5, 0, -5 - (i / 100) * 1.5}; }

json watcherScene(int n) {
  json entities = eyeAndWall();
  json nodes = json::array();
  for (int k = 0; k < 16; ++k) nodes.push_back("Node" + std::to_string((k + 1) % 16));
  entities.push_back(
      {{"name", "Player"},
       {"position", {20, 0, 0}},
       {"parts", {{{"type", "Patrol"}, {"Patrol_", true}, {"PatrolSpeed", 1.0 / 60}, {"Nodes", nodes}}}}});
  for (int k = 0; k < 16; ++k) {
    const double a = 2 * M_PI * k / 16;
    entities.push_back({{"name", "Node" + std::to_string(k)}, {"position", {20 * std::cos(a), 0, 20 * std::sin(a)}}});
  }
  json watchers = json::array();
  for (int i = 0; i < n; ++i)
    watchers.push_back({{"name", "W" + std::to_string(i)},
                        {"position", grid(i)},
                        {"parts", {{{"type", "PlayerHareketIzleme"}, {"Player", "Player"}}}}});
  entities.push_back({{"name", "Watchers"}, {"children", watchers}});
  return {{"settings", {{"gravity", {0, -9.81, 0}}}}, {"entities", entities}};
}

json doorScene(int n) {
  json entities = eyeAndWall();
  entities.push_back({{"name", "Floor"},
                      {"static", true},
                      {"position", {0, -0.1, -3}},
                      {"scale", {4, 0.2, 4}},
                      {"parts", {{{"type", "CollisionShape"}}}}});
  entities.push_back(
      {{"name", "Player"}, {"tag", "Player"}, {"position", {0, 0.9, -3}}, {"parts", {{{"type", "CharacterBody"}}}}});
  json doors = json::array(), triggers = json::array();
  for (int i = 0; i < n; ++i) {
    doors.push_back({{"name", "D" + std::to_string(i)},
                     {"position", grid(i)},
                     {"parts", {{{"type", "DoorScript"}, {"smooth", 0.001}}}}});
    triggers.push_back({{"name", "T" + std::to_string(i)},
                        {"position", {0, 0.9, -3}},
                        {"parts",
                         {{{"type", "CollisionShape"}, {"isTrigger", true}, {"size", {2, 2, 2}}},
                          {{"type", "KapıAcmaTrigger"}, {"Kapı", "D" + std::to_string(i)}}}}});
  }
  entities.push_back({{"name", "Doors"}, {"children", doors}});
  entities.push_back({{"name", "Triggers"}, {"children", triggers}});
  return {{"settings", {{"gravity", {0, -9.81, 0}}}}, {"entities", entities}};
}

std::unique_ptr<Host> hostWith(const std::string& file, const json& scene) {
  HostOptions o;
  o.contentDir = bench::contentWith(file, scene.dump());
  o.echoLog = false;
  auto host = std::make_unique<Host>(registry(), std::move(o));
  host->scenes.loadNow("scenes/" + file, -1, file);
  return host;
}

constexpr float kStep = 1.0f / 60;

void BM_PeerWatchers(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto host = hostWith("peer-watchers.json", watcherScene(n));
  for (int i = 0; i < 100; ++i) host->frame(kStep);
  for (auto _ : state) host->frame(kStep);
  state.counters["per_watcher"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PeerWatchers)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PeerDoors(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto host = hostWith("peer-doors.json", doorScene(n));
  // The player stands in every trigger on the first physics step; then it and the spent
  // triggers are switched off. Easing at 0.001 per second keeps every door turning through
  // hundreds of thousands of frames; the work of a step does not depend on the rate.
  for (int i = 0; i < 30; ++i) host->frame(kStep);
  host->scene().find("Triggers")->setActive(false);
  host->scene().find("Player")->setActive(false);
  for (int i = 0; i < 70; ++i) host->frame(kStep);
  // Every door must be open and still easing, or the figure measures idle doors.
  for (int i = 0; i < n; i += std::max(1, n / 10)) {
    const auto* door = host->scene().find("D" + std::to_string(i))->get<DoorScript>();
    if (!door->open || !door->once) return state.SkipWithError("a door is not easing");
  }
  for (auto _ : state) host->frame(kStep);
  const auto* last = host->scene().find("D" + std::to_string(n - 1))->get<DoorScript>();
  if (!last->once) state.SkipWithError("the doors stopped easing during the timing");
  state.counters["per_door"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PeerDoors)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gloam
