// A small world for the door, gate and collectible tests: a headless host on a scene with
// a chosen build index, clips with a length, the sounds that started, and angle checks.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/physics/physics.h"
#include "host/scene/scene.h"
#include "interaction/collectibles/corner_rotater.h"
#include "interaction/gates/escape_gate.h"
#include "interaction/gates/item_gate.h"
#include "interaction/gates/keyed_gate.h"
#include "support/lint_of.h"
#include "support/test_host.h"

namespace gloam::testing {

class InteractionTest : public ::testing::Test {
 protected:
  InteractionTest() {
    KacısBolumleriKapı::resetCounters();
    KacisBolumleriItemGecme::resetCounters();
    AnahtarliBolumKapisi::resetCounters();
    CornerRotater::resetCounters();
    loadScene(1);
  }
  ~InteractionTest() override {
    KacısBolumleriKapı::resetCounters();
    KacisBolumleriItemGecme::resetCounters();
    AnahtarliBolumKapisi::resetCounters();
    CornerRotater::resetCounters();
  }

  Host& host() { return *t; }
  Scene& scene() { return t.scene(); }
  ProgressStore& store() { return *t->store; }

  // Replaces the loaded scene, as a scene load does; the store and class-wide counters stay.
  Scene& loadScene(int buildIndex) {
    t->scenes.adopt(std::make_unique<Scene>(*t, "scene " + std::to_string(buildIndex), buildIndex));
    return scene();
  }

  Entity& entity(const std::string& name, Entity* parent = nullptr) { return scene().create(name, parent); }

  const AudioClip* clip(const std::string& name, double length = 1.0) {
    AudioClip& c = clips_.emplace_back();
    c.name = name;
    c.length = length;
    return &c;
  }
  std::vector<const AudioClip*> clips(std::initializer_list<const char*> names) {
    std::vector<const AudioClip*> out;
    for (const char* n : names) out.push_back(clip(n));
    return out;
  }
  AudioSource& audioOn(Entity& e, const AudioClip* assigned = nullptr) {
    auto& a = e.add<AudioSource>();
    a.clip = assigned;
    return a;
  }
  // Clip names in the order they started.
  const std::vector<std::string>& sounds() { return t->audio.history(); }
  std::size_t soundCount(const std::string& name) {
    std::size_t n = 0;
    for (const auto& s : sounds()) n += s == name;
    return n;
  }

  bool hasShape(const Entity& e) const { return e.get<CollisionShape>() != nullptr; }

  void step(int n = 1, float dt = 1.0f / 60.0f) { t.step(n, dt); }
  void run(double seconds) { t.run(seconds); }

  // Steps until `done` holds, at most `limit` frames; returns the frames stepped.
  template <class Done>
  int stepUntil(Done done, int limit = 2000) {
    int n = 0;
    while (!done() && n < limit) {
      step();
      ++n;
    }
    return n;
  }

  static float degreesBetween(Quat a, Quat b) {
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
  }

  // Every label drawn in the last repaint pass.
  std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const auto& c : t->gui.lastRepaint())
      if (c.kind == GuiCommand::Kind::Label) out.push_back(c.text);
    return out;
  }
  bool labelShown(const std::string& text) {
    for (const auto& l : labels())
      if (l == text) return true;
    return false;
  }

  static std::vector<std::string> lintOf(const Part& part) { return testing::lintOf(part); }
  static std::vector<std::string> textKeysOf(const Part& part) { return testing::textKeysOf(part); }

  TestHost t;

 private:
  std::deque<AudioClip> clips_;
};

}  // namespace gloam::testing
