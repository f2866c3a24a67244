// N easing doors of each kind that turns toward Euler angles (the passage door, the trap door
// opening, furniture turning), every one opened and easing through the timed frames. One
// iteration is one Host::frame; the figure per door is what one door's turn costs a frame.
#include <benchmark/benchmark.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "bench_content.h"
#include "bench_hosts.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "interaction/doors/door_locked_script.h"
#include "interaction/doors/hilde_trap_door.h"
#include "interaction/doors/nesnelerin_hareketi.h"

namespace gloam {
namespace {

using nlohmann::json;

// Times frames in which every door of one kind is still turning. A Kind holds what differs between
// doors: the authored JSON, the tap that opens one and the test that it still eases.
// BM_EasingDoors builds a scene from it, loads it, taps each door after a first frame and checks
// the last door once timing ends. The callbacks use the part they look up without a null test, so
// the JSON type and the C++ class must name the same behaviour.
struct Kind {
  json part;                                 // the door behaviour as authored
  std::function<void(Entity&)> open;         // taps it
  std::function<bool(const Entity&)> turns;  // still easing
};

Kind passageDoor() {
  // Both screen fields refer to the Panel entity that the benchmark puts in its scene. The tiny
  // smooth value keeps the turn from finishing during the timing.
  return {{{"type", "DoorLockedScript"}, {"smooth", 0.001}, {"GenelScreen", "Panel"}, {"LoadingScreen", "Panel"}},
          [](Entity& e) { e.get<DoorLockedScript>()->ChangeDoorState(); },
          [](const Entity& e) {
            const auto* d = e.get<DoorLockedScript>();
            return d->open && d->once;
          }};
}

Kind trapDoor() {
  return {{{"type", "HildeKapıyıArkadanKapatıcak"}, {"smooth", 0.001}, {"OpenValues", {0, 100, 0}}},
          [](Entity& e) { e.get<HildeKapıyıArkadanKapatıcak>()->ChangeDoorState(); },
          [](const Entity& e) { return e.get<HildeKapıyıArkadanKapatıcak>()->once; }};
}

Kind furniture() {
  return {{{"type", "NesnelerinHareketi"}, {"smooth", 0.001}, {"Eksen", 1}, {"ValueX", -80}},
          [](Entity& e) { e.get<NesnelerinHareketi>()->ChangeDoorState(); },
          [](const Entity& e) { return e.get<NesnelerinHareketi>()->once; }};
}

void BM_EasingDoors(benchmark::State& state, Kind (*kind)()) {
  const Kind k = kind();
  const int n = static_cast<int>(state.range(0));
  json doors = json::array();
  // Rows of 100 doors, 1.5 apart: door 250 stands at x 75, z 3.
  for (int i = 0; i < n; ++i)
    doors.push_back({{"name", "D" + std::to_string(i)},
                     {"position", {(i % 100) * 1.5, 0, (i / 100) * 1.5}},
                     {"parts", json::array({k.part})}});
  const json scene = {{"entities", json::array({{{"name", "Panel"}}, {{"name", "Doors"}, {"children", doors}}})}};
  HostOptions o;
  o.contentDir = bench::contentWith("easing-doors.json", scene.dump());
  o.echoLog = false;
  Host host(bench::gameRegistry(), std::move(o));
  host.scenes.loadNow("scenes/easing-doors.json", -1, "easing-doors.json");
  constexpr float kStep = 1.0f / 60;
  host.frame(kStep);
  for (int i = 0; i < n; ++i) k.open(*host.scene().find("D" + std::to_string(i)));
  // Ten untimed frames let the easing get under way first.
  for (int i = 0; i < 10; ++i) host.frame(kStep);
  for (auto _ : state) host.frame(kStep);
  // One door can stand for all, since they share the same part and were tapped between the same
  // two frames. The count must be at least 1, or there is no last door to find.
  if (!k.turns(*host.scene().find("D" + std::to_string(n - 1))))
    state.SkipWithError("the doors stopped easing during the timing");
  // The inverted rate is time divided by iterations and doors: 1,000 doors at 500 µs a frame give
  // 0.5 µs per door.
  state.counters["per_door"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_EasingDoors, passage, passageDoor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EasingDoors, trap, trapDoor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EasingDoors, furniture, furniture)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gloam
