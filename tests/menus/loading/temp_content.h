// A content folder of tiny scene files in a temporary directory, and a host on it whose build
// list names them, so loads by index or name run through the real scene manager and loader.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/content/scene_manager.h"
#include "host/scene/scene.h"
#include "support/test_host.h"

namespace gloam::loadtest {

class TempContent {
 public:
  TempContent() {
    static int serial = 0;
    dir = std::filesystem::temp_directory_path() /
          ("gloam-loading-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(dir / "scenes");
  }
  ~TempContent() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  // Adds a scene to the build list; `entities` is the JSON list of the scene file.
  void scene(int index, const std::string& name, const std::string& entities = "[]") {
    const std::string file = "scenes/" + std::to_string(index) + ".json";
    std::ofstream(dir / file) << "{\"entities\": " << entities << "}";
    entries.push_back({index, name, file});
  }

  std::filesystem::path dir;
  std::vector<BuildEntry> entries;
};

// A test host on a temporary content folder.
struct LoadHost {
  explicit LoadHost(TempContent& content) : th(1280, 720, content.dir.string()) {
    th->scenes.setBuildList(content.entries);
  }
  // Makes a scene built in code the loaded one, with the given build index and name.
  Scene& enter(int index, const std::string& name) {
    th->scenes.adopt(std::make_unique<Scene>(*th, name, index));
    return th.scene();
  }
  // Waits (real time, bounded) until the worker reports the pending scene's entities built.
  // The operation counts as built a moment later, so switches are awaited with the next helper.
  static void waitBuilt(const LoadOperation& op) {
    for (int i = 0; i < 2000 && op.progress() < 0.9f; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GE(op.progress(), 0.9f) << "the background load never finished building";
  }
  // Steps frames, giving the worker time between them, until the scene switches (at most
  // 30 real seconds: a generous bound for a slow sanitizer build, not a timing check).
  bool stepUntilSwitched() {
    const int before = th->scenes.switches();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      th.step();
      if (th->scenes.switches() != before) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  testing::TestHost th;
};

// Adds a part to an entity with its fields authored before the entity loads.
template <class T, class Init>
T& addAuthored(Entity& e, Init&& init) {
  auto part = std::make_unique<T>();
  init(*part);
  T& ref = *part;
  e.attach(std::move(part));
  return ref;
}

}  // namespace gloam::loadtest
