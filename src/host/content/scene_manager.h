// Scene manager: the build list, the loaded scene, and loading by index or name, at once or
// in the background (parsed and built on a worker thread, activation held back until allowed,
// switched at the end of a frame on the game thread).
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gloam {

struct Host;
class Scene;

struct BuildEntry {
  int index;
  std::string name;
  std::string file;  // relative to content/
};

// A background load. Progress runs 0..0.9 while building, and reaches 1 once activated.
class LoadOperation {
 public:
  float progress() const { return progress_.load(); }
  bool isDone() const { return done_.load(); }
  bool allowActivation = true;
  int index() const { return index_; }

 private:
  friend class SceneManager;
  std::atomic<float> progress_{0};
  std::atomic<bool> built_{false};
  std::atomic<bool> done_{false};
  bool staged_ = false;  // built already; progress and built_ follow the staged steps
  int index_ = -1;
  std::unique_ptr<Scene> scene;
  std::string error;
  std::thread worker;
};

class SceneManager {
 public:
  explicit SceneManager(Host& host);
  ~SceneManager();

  // Reads content/build.json. Throws ContentError on a malformed list.
  void loadBuildList(const std::string& contentDir);
  void setBuildList(std::vector<BuildEntry> entries) { build_ = std::move(entries); }
  const std::vector<BuildEntry>& buildList() const { return build_; }
  const BuildEntry* entry(int index) const;
  const BuildEntry* entry(const std::string& name) const;

  Scene& current() { return *current_; }
  int currentIndex() const;
  const std::string& currentName() const;

  // Requests a switch at the end of this frame. Unknown names or indices are refused with
  // a log error and return false.
  bool load(int index);
  bool load(const std::string& name);
  // Starts a background load; returns null when refused or when another load is running.
  LoadOperation* loadInBackground(int index);
  LoadOperation* loadInBackground(const std::string& name);
  bool loading() const { return pending_ != nullptr; }
  // Headless runs build background loads to the end before the frame goes on, so that
  // what a playtest sees does not depend on how fast the machine is.
  bool deterministicLoads = false;
  // With deterministic loads, a step above 0 makes a background load report 0 when it starts
  // and then k × step after the k-th frame's end, up to 0.9, when it is ready (the scene itself
  // is built at once), so that what a loading bar does over the frames of a load can be seen.
  float stagedLoadStep = 0;

  // Loads a scene file at once (tests, `gloam run`), outside the build list when needed.
  void loadNow(const std::string& file, int index = -1, const std::string& name = "");
  void adopt(std::unique_ptr<Scene> scene);

  // End of frame: applies a requested switch or an activated background load.
  void applyPending();
  // How many scene switches have happened (playtests wait on it).
  int switches() const { return switches_; }

 private:
  void startScene(std::unique_ptr<Scene> scene);
  void stepStagedLoad(LoadOperation& op) const;
  Host& host_;
  std::vector<BuildEntry> build_;
  std::unique_ptr<Scene> current_;
  const BuildEntry* requested_ = nullptr;
  std::unique_ptr<LoadOperation> pending_;
  std::unique_ptr<LoadOperation> finished_;  // kept one more frame for its last readers
  int switches_ = 0;
};

}  // namespace gloam
