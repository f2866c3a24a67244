// Host: the engine a scene runs in. It owns the services behaviours reach (clock, input,
// GUI, store, texts, audio, ads, analytics, device, scene loading) and runs the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/ads/ad_networks.h"
#include "host/audio/audio.h"
#include "host/behaviour/registry.h"
#include "host/content/assets.h"
#include "host/content/scene_manager.h"
#include "host/gui/gui.h"
#include "host/input/input.h"
#include "host/math/random.h"
#include "host/physics/physics.h"
#include "host/render/render_parts.h"
#include "host/services/analytics.h"
#include "host/services/device.h"
#include "host/services/log.h"
#include "host/store/progress_store.h"
#include "host/text/text_catalogue.h"
#include "host/time/clock.h"

namespace gloam {

class Scene;

struct HostOptions {
  std::string contentDir;
  std::string storePath = ":memory:";
  int screenWidth = 1280;
  int screenHeight = 720;
  std::unique_ptr<AudioDevice> audioDevice;  // null device when empty
  bool echoLog = true;
};

struct Host {
  Host(const Registry& registry, HostOptions options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  const Registry& registry;
  Log log;
  Clock time;
  Input input;
  Gui gui;
  Quality quality;
  Atmosphere atmosphere;
  std::unique_ptr<ProgressStore> store;
  TextCatalogue texts;
  Assets assets;
  AudioSystem audio;
  Ads ads;
  Analytics analytics;
  Device device;
  Random random;  // behaviours draw their random numbers here
  SceneManager scenes;

  int screenWidth = 1280;
  int screenHeight = 720;

  // The loaded scene (an empty one before the first load).
  Scene& scene() { return scenes.current(); }

  // One frame of `realStep` real seconds, in the documented order.
  void frame(float realStep);

  // Called between the GUI passes and the end of the frame (the renderer draws here).
  std::function<void(Host&)> onDraw;

 private:
  static constexpr int kMaxPhysicsSteps = 8;
  float physicsDebt_ = 0;
};

}  // namespace gloam
