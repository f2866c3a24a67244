/*
 * Reads and checks the build list, then switches scenes by one of two routes. A plain load only
 * notes the wanted entry, while a background load builds into an operation object, on a worker
 * thread or in place. Both wait for applyPending, which passes the built scene to startScene,
 * where the old scene is replaced and the new one activated. The worker reports back through the
 * operation, whose built_ flag must be seen set before its scene or error is read.
 */
#include "host/content/scene_manager.h"

#include <algorithm>
#include <limits>

#include "host/content/assets.h"
#include "host/content/content_error.h"
#include "host/content/scene_file.h"
#include "host/host.h"
#include "host/scene/scene.h"

namespace gloam {

// An empty scene with build index -1 fills the place until the first load, so current() has
// something to refer to.
SceneManager::SceneManager(Host& host) : host_(host) {
  current_ = std::make_unique<Scene>(host, "", -1);
  current_->activate();
}

SceneManager::~SceneManager() {
  // The worker still uses the operation and host_, and destroying a joinable std::thread
  // terminates the process, so it has to finish first.
  if (pending_ && pending_->worker.joinable()) pending_->worker.join();
  current_.reset();
}

void SceneManager::loadBuildList(const std::string& contentDir) {
  const std::string shown = "build.json";
  nlohmann::json doc = readJsonFile(contentDir + "/build.json", shown);
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
    throw ContentError(shown, "", "expected {\"scenes\": [...]}");
  for (auto& [key, _] : doc.items())
    if (key != "scenes") throw ContentError(shown, key, "unknown key");
  // Entries gather in a local list, so a throw on a later one leaves build_ as it was.
  std::vector<BuildEntry> list;
  for (std::size_t i = 0; i < doc["scenes"].size(); ++i) {
    const auto& s = doc["scenes"][i];
    const std::string where = "scenes[" + std::to_string(i) + "]";
    if (!s.is_object() || !s.contains("index") || !s["index"].is_number_integer() || !s.contains("name") ||
        !s["name"].is_string() || !s.contains("file") || !s["file"].is_string())
      throw ContentError(shown, where, "each scene has an integer \"index\", a \"name\" and a \"file\"");
    for (auto& [key, _] : s.items())
      if (key != "index" && key != "name" && key != "file") throw ContentError(shown, where + "." + key, "unknown key");
    // Compared as long long before narrowing to int: 4294967296 would otherwise turn into 0 and
    // pass for a valid index.
    if (s["index"].get<long long>() < 0 || s["index"].get<long long>() > std::numeric_limits<int>::max())
      throw ContentError(shown, where + ".index", "a build index is a whole number from 0");
    BuildEntry e{s["index"].get<int>(), s["name"].get<std::string>(), s["file"].get<std::string>()};
    if (!Assets::staysInside(contentDir, e.file))
      throw ContentError(shown, where + ".file", "'" + e.file + "' leads outside the content folder");
    // Lookups return the first match, so a repeated index or name would hide the later entry. Two
    // entries may share a file.
    for (auto& other : list)
      if (other.index == e.index || other.name == e.name) throw ContentError(shown, where, "index or name used twice");
    list.push_back(std::move(e));
  }
  build_ = std::move(list);
}

// The result points into build_, so it holds only while that list is left unchanged.
const BuildEntry* SceneManager::entry(int index) const {
  for (auto& e : build_)
    if (e.index == index) return &e;
  return nullptr;
}

const BuildEntry* SceneManager::entry(const std::string& name) const {
  for (auto& e : build_)
    if (e.name == name) return &e;
  return nullptr;
}

int SceneManager::currentIndex() const { return current_->buildIndex(); }
const std::string& SceneManager::currentName() const { return current_->name(); }

bool SceneManager::load(int index) {
  const BuildEntry* e = entry(index);
  if (!e) {
    host_.log.error("No scene with build index " + std::to_string(index));
    return false;
  }
  // A later accepted request in the same frame replaces this one; a refused request leaves it
  // standing.
  requested_ = e;
  return true;
}

bool SceneManager::load(const std::string& name) {
  const BuildEntry* e = entry(name);
  if (!e) {
    host_.log.error("No scene named '" + name + "' in the build list");
    return false;
  }
  requested_ = e;
  return true;
}

LoadOperation* SceneManager::loadInBackground(int index) {
  const BuildEntry* e = entry(index);
  if (!e) {
    host_.log.error("No scene with build index " + std::to_string(index));
    return nullptr;
  }
  if (pending_) {
    host_.log.warn("A scene is already loading; ignored the request for " + e->name);
    return nullptr;
  }
  pending_ = std::make_unique<LoadOperation>();
  pending_->index_ = e->index;
  LoadOperation* op = pending_.get();
  // The build works from its own copy, so it does not depend on build_ staying unchanged while a
  // worker runs.
  BuildEntry copy = *e;
  op->staged_ = deterministicLoads && stagedLoadStep > 0;
  auto build = [this, op, copy] {
    // A staged load sends its real progress here, so progress() stays at 0 until stepStagedLoad
    // moves it.
    std::atomic<float> unseen{0};
    try {
      op->scene = buildSceneFile(host_, copy.file, copy.index, copy.name, op->staged_ ? &unseen : &op->progress_);
    } catch (const std::exception& ex) {
      // An exception leaving a thread's function would end the process, so the message is kept for
      // applyPending to log.
      op->error = ex.what();
    }
    if (op->staged_) return;
    op->progress_.store(0.9f);
    // Stored last, so a game thread that reads true also sees the finished scene or error. A
    // failed build sets it too, otherwise the operation would stay pending and block further
    // background loads.
    op->built_.store(true);
  };
  // A deterministic load is built to the end before this returns, so it is built right here: a
  // worker thread that is joined at once would only make the process multi-threaded for the rest
  // of the run (every allocation after it takes the allocator's locks) and build the scene in a
  // fresh arena of untouched memory.
  if (deterministicLoads)
    build();
  else
    op->worker = std::thread(build);
  return op;
}

LoadOperation* SceneManager::loadInBackground(const std::string& name) {
  const BuildEntry* e = entry(name);
  if (!e) {
    host_.log.error("No scene named '" + name + "' in the build list");
    return nullptr;
  }
  return loadInBackground(e->index);
}

// Switches at once instead of at the end of the frame. A build error goes to the caller and the
// current scene stays.
void SceneManager::loadNow(const std::string& file, int index, const std::string& name) {
  adopt(buildSceneFile(host_, file, index, name));
}

void SceneManager::adopt(std::unique_ptr<Scene> scene) { startScene(std::move(scene)); }

// The scene must not be null. The new scene is already current when the old one is destroyed, and
// the atmosphere, audio and scene clock are set before activation, so code run by activate() meets
// the new scene's state.
void SceneManager::startScene(std::unique_ptr<Scene> scene) {
  auto old = std::move(current_);
  current_ = std::move(scene);
  old.reset();
  host_.atmosphere = current_->atmosphere;
  host_.audio.stopAll();
  host_.time.startScene();
  ++switches_;
  current_->activate();
}

// With a step of 0.25, successive calls give 0.25, 0.5, 0.75 and 0.9; the fourth marks the load
// built, and the fifth applyPending can switch to it.
void SceneManager::stepStagedLoad(LoadOperation& op) const {
  const float next = std::min(0.9f, op.progress_.load() + stagedLoadStep);
  op.progress_.store(next);
  if (next >= 0.9f) op.built_.store(true);
}

void SceneManager::applyPending() {
  // The operation finished by the previous call dies here, so a pointer from loadInBackground must
  // not be used after this point.
  finished_.reset();
  if (pending_ && pending_->staged_ && !pending_->built_.load()) {
    stepStagedLoad(*pending_);
  } else if (pending_ && pending_->built_.load() && pending_->allowActivation) {
    if (pending_->worker.joinable()) pending_->worker.join();
    auto op = std::move(pending_);
    if (!op->error.empty()) {
      host_.log.error("Scene load failed: " + op->error);
    } else {
      // A successful background load drops a plain request waiting in the same frame; after a
      // failed one, the request stays for the next call.
      requested_ = nullptr;
      startScene(std::move(op->scene));
    }
    op->progress_.store(1.0f);
    op->done_.store(true);
    finished_ = std::move(op);
    return;
  }
  if (requested_) {
    const BuildEntry* e = requested_;
    // Cleared before building, so a failing file is not tried again every frame and a request made
    // during activation survives.
    requested_ = nullptr;
    try {
      startScene(buildSceneFile(host_, e->file, e->index, e->name));
    } catch (const std::exception& ex) {
      host_.log.error(std::string("Scene load failed: ") + ex.what());
    }
  }
}

}  // namespace gloam
