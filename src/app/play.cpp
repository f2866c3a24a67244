// `gloam play`: opens the window, builds the host with SDL sound, loads the build list and
// the first scene, and runs the frame loop at the display's rate with a capped real step.
#ifdef GLOAM_HAS_PLATFORM
#include "app/play.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/front_end_loader.h"
#include "host/content/content_error.h"
#include "host/content/content_setup.h"
#include "host/host.h"
#include "host/scene/scene.h"

namespace gloam {

namespace {

// A frame never advances the game by more than this, however long it took (a stall, a drag
// of the window): the game slows down rather than jumping.
constexpr double kMaxRealStep = 0.1;
// Without vsync (a virtual display) the loop still waits for this long between frames.
constexpr double kMinFrameSeconds = 1.0 / 240.0;

// Built before the first frame, so that the first frame drawn (and the first that --frames
// counts) shows the start scene rather than the empty one before it.
bool loadFirstScene(Host& host, const std::string& scene) {
  bool digits = !scene.empty() && std::all_of(scene.begin(), scene.end(), [](char c) { return c >= '0' && c <= '9'; });
  const BuildEntry* e = digits ? host.scenes.entry(std::stoi(scene)) : host.scenes.entry(scene);
  if (!e) return false;
  host.scenes.loadNow(e->file, e->index, e->name);
  return true;
}

void waitUntil(const FrontEndWindow& window, double until) {
  double left = until - window.seconds();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

}  // namespace

int playFrameLimit(const PlayOptions& o) {
  if (o.frames > 0) return o.frames;
  if (const char* env = std::getenv("GLOAM_PLAY_FRAMES")) return std::max(0, std::atoi(env));
  return 0;
}

int runPlay(const PlayOptions& o) {
  const std::string storePath = o.storePath.empty() ? ProgressStore::defaultPath() : o.storePath;
  DesktopConfig desktop;
  try {
    // The file is made for the player's own store, not beside a store named for one run.
    desktop = applyOverrides(readDesktopConfig(desktopConfigPath(storePath), o.storePath.empty()), o.desktop);
  } catch (const ContentError& e) {
    std::cerr << "gloam play: " << e.what() << "\n";
    return 2;
  }
  const int w = desktop.width, h = desktop.height;
  std::string error;
  WindowOptions windowOptions;
  windowOptions.width = w;
  windowOptions.height = h;
  windowOptions.fullscreen = desktop.fullscreen;
  windowOptions.vsync = desktop.vsync;
  windowOptions.invertMouse = desktop.invertMouse;
  const FrontEnd* frontEnd = loadFrontEnd(&error);
  auto window = frontEnd ? frontEnd->openWindow(windowOptions, &error) : nullptr;
  if (!window) {
    std::cerr << "gloam play: " << error << "\n";
    return 1;
  }
  try {
    Registry registry;
    registerEverything(registry);
    HostOptions options;
    options.contentDir = o.contentDir;
    options.storePath = storePath;
    options.screenWidth = w;
    options.screenHeight = h;
    options.audioDevice = frontEnd->makeAudioDevice(desktop.volume);
    Host host(registry, std::move(options));
    if (storePath != ":memory:")
      host.analytics.setFile((std::filesystem::path(storePath).parent_path() / "analytics.jsonl").string());
    host.log.info("content from " + o.contentDir);
    host.texts.readOnFirstUse = true;  // the other languages' texts are read when the player picks one
    prepareContent(host);              // build list, texts, settings, the start language
    if (!loadFirstScene(host, o.scene)) {
      std::cerr << "gloam play: no scene '" << o.scene << "' in the build list\n";
      return 1;
    }
    host.onDraw = [&window](Host& h) { window->draw(h); };
    const int limit = playFrameLimit(o);
    // CI proof that the window shows the game: the last frame of a limited run as a PNG.
    const char* shot = std::getenv("GLOAM_PLAY_SHOT");
    double last = window->seconds();
    float step = 1.0f / static_cast<float>(window->refreshRate());
    for (int frame = 0; limit == 0 || frame < limit; ++frame) {
      if (!window->pollEvents(host, step)) break;
      host.frame(step);
      if (limit > 0 && frame + 1 == limit && shot) window->saveFrame(shot);
      window->present();
      if (host.device.quitRequested()) break;
      double rate = host.time.targetFrameRate > 0 ? host.time.targetFrameRate : 0;
      waitUntil(*window, last + std::max(kMinFrameSeconds, rate > 0 ? 1.0 / rate : 0.0));
      double now = window->seconds();
      step = static_cast<float>(std::clamp(now - last, 1e-4, kMaxRealStep));
      last = now;
    }
    host.onDraw = nullptr;
  } catch (const std::exception& e) {
    std::cerr << "gloam play: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace gloam
#endif
