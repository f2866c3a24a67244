// A headless host for unit tests: in-memory store, null audio, every part and behaviour
// registered, and helpers to build entities and step frames at a fixed time step.
#pragma once

#include <memory>
#include <string>

#include "app/game.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/scene/scene.h"

namespace gloam::testing {

inline const Registry& fullRegistry() {
  static const Registry registry = [] {
    Registry r;
    registerHostParts(r);
    registerGame(r);
    return r;
  }();
  return registry;
}

class TestHost {
 public:
  explicit TestHost(int w = 1280, int h = 720, std::string contentDir = GLOAM_CONTENT_DIR) {
    HostOptions o;
    o.contentDir = std::move(contentDir);
    o.screenWidth = w;
    o.screenHeight = h;
    o.echoLog = false;
    host = std::make_unique<Host>(fullRegistry(), std::move(o));
    host->device.launchOpener = false;
  }

  Host& operator*() { return *host; }
  Host* operator->() { return host.get(); }
  Scene& scene() { return host->scene(); }

  // Creates an entity in the current (already active) scene.
  Entity& entity(const std::string& name, Entity* parent = nullptr) { return scene().create(name, parent); }

  // Steps n frames of dt real seconds.
  void step(int n = 1, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) host->frame(dt);
  }
  // Steps until `seconds` of real time have passed.
  void run(double seconds, float dt = 1.0f / 60.0f) { step(static_cast<int>(seconds / dt + 0.5), dt); }

  void tap(Vec2 at) {
    host->input.pointerDownAt(at);
    step();
    host->input.pointerUpAt(at);
  }
  void tapCentre() { tap({host->screenWidth / 2.0f, host->screenHeight / 2.0f}); }

  std::unique_ptr<Host> host;
};

}  // namespace gloam::testing
