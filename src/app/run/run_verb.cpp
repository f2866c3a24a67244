// `gloam run`: load a scene headless, drive it with a playtest script, check expectations.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <utility>

#include "app/run/dump.h"
#include "app/run/runner.h"
#include "app/run/test_behaviours.h"
#include "app/run/verb_table.h"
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
  if (int index = 0; parseInteger(scene, index)) e = host.scenes.entry(index);
  if (!e) e = host.scenes.entry(scene);
  if (!e) throw ContentError(scene, "", "not a scene file, build index or build-list name");
  host.scenes.loadNow(e->file, e->index, e->name);
}

void seedStore(Host& host, const Playtest& test) {
  // The parser checked the numbers.
  for (std::size_t i = 0; i < test.storeSeed.size(); ++i) {
    const auto& [key, value] = test.storeSeed[i];
    const std::string& kind = test.storeSeedKinds[i];
    double d = 0;
    int n = 0;
    if (kind == "int" && parseInteger(value, n))
      host.store->setInt(key, n);
    else if (kind == "float" && parseNumber(value, d))
      host.store->setFloat(key, static_cast<float>(d));
    else
      host.store->setString(key, value);
  }
}

// The options that may also come from the script's header; the command line wins.
struct RunSetup {
  double dt = 1.0 / 60.0;
  std::optional<unsigned> seed;
  std::string deviceLanguage;
  float stagedLoadStep = 0;
};

bool setUp(const RunOptions& o, const Playtest& test, RunSetup& out) {
  const double longest = Clock{}.maxFrameTime;
  if (!o.dt.empty() && (!parseNumber(o.dt, out.dt) || out.dt <= 0 || out.dt > longest + 1e-9)) {
    std::cerr << "--dt: expected seconds per frame above 0 and at most " << longest << " (the longest frame step), got "
              << o.dt << "\n";
    return false;
  }
  out.seed = test.randomSeed;
  int seed = 0;
  if (!o.seed.empty()) {
    if (!parseInteger(o.seed, seed) || seed < 0) {
      std::cerr << "--seed: expected a whole number from 0, got " << o.seed << "\n";
      return false;
    }
    out.seed = static_cast<unsigned>(seed);
  }
  out.deviceLanguage = !o.deviceLanguage.empty() ? o.deviceLanguage : test.deviceLanguage.value_or("");
  out.stagedLoadStep = test.stagedLoadStep;
  if (!o.stagedLoads.empty()) {
    double step = 0;
    if (!parseNumber(o.stagedLoads, step) || !(step > 0 && step <= 1)) {
      std::cerr << "--staged-loads: expected a step above 0 and at most 1, got " << o.stagedLoads << "\n";
      return false;
    }
    out.stagedLoadStep = static_cast<float>(step);
  }
  return true;
}

bool writeDump(Host& host, const std::string& path) {
  std::ofstream out(path);
  out << dumpState(host).dump(2) << "\n";
  return static_cast<bool>(out.flush());
}

}  // namespace

int runPlaytest(const RunOptions& o) {
  if (o.listVerbs) {
    std::cout << verbReference();
    return 0;
  }
  if (o.script.empty()) {
    std::cerr << "gloam run: --script FILE is required\n";
    return 2;
  }
  Playtest test;
  PlaytestError perr;
  if (!parsePlaytest(o.script, test, perr)) {
    std::cerr << perr.file << ":" << perr.line << ": " << perr.message << "\n";
    return 2;
  }
  if (o.checkOnly) return 0;
  int w = 1280, h = 720;
  const std::string screen = !o.screen.empty() ? o.screen : test.screen;
  if (!screen.empty() && !parseScreenSize(screen, w, h)) {
    std::cerr << "--screen: expected WxH, got " << screen << "\n";
    return 2;
  }
  RunSetup setup;
  if (!setUp(o, test, setup)) return 2;
  Registry registry;
  try {
    registerEverything(registry);
    if (o.testBehaviours) registerTestBehaviours(registry);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  HostOptions ho;
  ho.contentDir = o.contentDir;
  ho.storePath = o.storePath;
  ho.screenWidth = w;
  ho.screenHeight = h;
  ho.echoLog = o.verbose;
  std::unique_ptr<Host> host;
  try {
    host = std::make_unique<Host>(registry, std::move(ho));
    // Nothing is drawn unless screenshots are taken: textures need their size, not their pixels.
    host->assets.decodeTexturePixels = !o.shotsDir.empty();
    // The null audio device needs each clip's length, not its samples.
    host->assets.decodeAudioSamples = false;
    // A language's texts are read when it is chosen or switched to (lint reads them all).
    host->texts.readOnFirstUse = true;
    // A scene or template read once is not read again (a retry, the menu once more).
    host->assets.keepDocuments = true;
    host->device.launchOpener = false;
    host->scenes.deterministicLoads = true;
    host->scenes.stagedLoadStep = setup.stagedLoadStep;
    if (setup.seed) host->random.reseed(*setup.seed);
    // Seeded values are in the store before the catalogue picks its start language.
    seedStore(*host, test);
    prepareContent(*host, setup.deviceLanguage);  // the machine's locale never decides what a playtest sees
    const std::string scene = o.scene.empty() ? test.scene : o.scene;
    if (scene.empty()) throw ContentError(o.script, "", "no scene: give one on the command line or a 'scene' line");
    loadFirstScene(*host, scene);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }

  PlaytestRunner runner(*host, test, setup.dt);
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
  if (!o.dumpsDir.empty()) {
    runner.dump = [dir = o.dumpsDir](Host& h, const std::string& name, std::string* error) {
      std::error_code ec;
      std::filesystem::create_directories(dir, ec);
      const std::string path = dir + "/" + name + ".json";
      if (writeDump(h, path)) return true;
      *error = "cannot write " + path;
      return false;
    };
  }
  std::vector<Failure> failures = runner.run();
  const bool dumped = o.dumpPath.empty() || writeDump(*host, o.dumpPath);
  for (const auto& f : failures) std::cerr << o.script << ":" << f.line << ": " << f.text << "\n";
  std::cout << o.script << ": " << runner.expectations() << " expectations, " << failures.size() << " failure(s)"
            << (failures.empty() ? "" : ", FAILED") << "\n";
  // The run is over and the process ends with it: a host with its store in memory is left to go
  // back to the system whole (still reachable, so not a leak) rather than taken apart object by
  // object, scene, physics world and kept documents, which costs a short run a few percent. A
  // store in a file is closed properly.
  if (o.storePath.empty()) {
    static Host* leftOver = nullptr;
    delete std::exchange(leftOver, host.release());  // one at a time, should a caller run twice
  }
  if (!dumped) {
    std::cerr << "--dump: cannot write " << o.dumpPath << "\n";
    return 2;
  }
  return failures.empty() ? 0 : 1;
}

}  // namespace gloam
