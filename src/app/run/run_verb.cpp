// `gloam run`: load a scene headless, drive it with a playtest script, check expectations.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/run/dump.h"
#include "app/run/runner.h"
#include "app/run/test_behaviours.h"
#include "app/verbs.h"
#include "host/content/content_error.h"
#include "host/content/content_setup.h"
#include "host/host.h"
#include "host/store/progress_store.h"
#ifdef GLOAM_HAS_PLATFORM
#include "app/front_end_loader.h"
#endif

namespace gloam {

namespace {

// A scene argument: a file under content/, a build index, or a build-list name.
void loadFirstScene(Host& host, const std::string& scene) {
  if (scene.ends_with(".json")) {
    for (const auto& e : host.scenes.buildList())
      if (e.file == scene) return host.scenes.loadNow(e.file, e.index, e.name);
    return host.scenes.loadNow(scene, -1, std::filesystem::path(scene).stem().string());
  }
  const BuildEntry* e = nullptr;
  try {
    std::size_t used = 0;
    int index = std::stoi(scene, &used);
    if (used == scene.size()) e = host.scenes.entry(index);
  } catch (...) {
  }
  if (!e) e = host.scenes.entry(scene);
  if (!e) throw ContentError(scene, "", "not a scene file, build index or build-list name");
  host.scenes.loadNow(e->file, e->index, e->name);
}

void seedStore(Host& host, const Playtest& test) {
  for (std::size_t i = 0; i < test.storeSeed.size(); ++i) {
    const auto& [key, value] = test.storeSeed[i];
    const std::string& kind = test.storeSeedKinds[i];
    if (kind == "int")
      host.store->setInt(key, std::stoi(value));
    else if (kind == "float")
      host.store->setFloat(key, std::stof(value));
    else
      host.store->setString(key, value);
  }
}

}  // namespace

int runPlaytest(const RunOptions& o) {
  Playtest test;
  PlaytestError perr;
  if (!parsePlaytest(o.script, test, perr)) {
    std::cerr << perr.file << ":" << perr.line << ": " << perr.message << "\n";
    return 2;
  }
  int w = 0, h = 0;
  if (!parseSize(o.screen, w, h)) {
    std::cerr << "--screen: expected WxH, got " << o.screen << "\n";
    return 2;
  }
  Registry registry;
  registerEverything(registry);
  if (o.testBehaviours) registerTestBehaviours(registry);
  HostOptions ho;
  ho.contentDir = o.contentDir;
  ho.storePath = o.storePath;
  ho.screenWidth = w;
  ho.screenHeight = h;
  ho.echoLog = o.verbose;
  std::unique_ptr<Host> host;
  try {
    host = std::make_unique<Host>(registry, std::move(ho));
    host->device.launchOpener = false;
    host->scenes.deterministicLoads = true;
    prepareContent(*host, "");  // the machine's locale never decides what a playtest sees
    seedStore(*host, test);
    const std::string scene = o.scene.empty() ? test.scene : o.scene;
    if (scene.empty()) throw ContentError(o.script, "", "no scene: give one on the command line or a 'scene' line");
    loadFirstScene(*host, scene);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }

  PlaytestRunner runner(*host, test, o.dt);
#ifdef GLOAM_HAS_PLATFORM
  if (!o.shotsDir.empty()) {
    // Only a run that takes screenshots loads the renderer.
    std::string error;
    const FrontEnd* frontEnd = loadFrontEnd(&error);
    if (!frontEnd) {
      std::cerr << "--shots: " << error << "\n";
      return 2;
    }
    std::filesystem::create_directories(o.shotsDir);
    runner.screenshot = [frontEnd, dir = o.shotsDir](Host& h, const std::string& name, std::string* error) {
      return frontEnd->captureScreenshot(h, dir + "/" + name + ".png", error);
    };
  }
#endif
  std::vector<Failure> failures = runner.run();
  if (!o.dumpPath.empty()) std::ofstream(o.dumpPath) << dumpState(*host).dump(2) << "\n";
  for (const auto& f : failures) std::cerr << o.script << ":" << f.line << ": " << f.text << "\n";
  std::cout << o.script << ": " << runner.expectations() << " expectations, " << failures.size() << " failure(s)"
            << (failures.empty() ? "" : ", FAILED") << "\n";
  return failures.empty() ? 0 : 1;
}

}  // namespace gloam
