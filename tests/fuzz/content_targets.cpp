// Fuzz targets for the JSON content loaders: a scene (with the shipped templates reachable), a
// template instantiated by a scene, a text catalogue file, an animator controller, the settings
// and the build list. Each writes the bytes where its loader reads them.
#include <memory>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "fuzz/fuzz_targets.h"
#include "host/animation/animator.h"
#include "host/animation/clip_pose.h"
#include "host/content/content_error.h"
#include "host/content/content_setup.h"
#include "host/content/scene_file.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/scene/scene.h"

namespace gloam::fuzz {

namespace {

const Registry& registry() {
  static const Registry r = [] {
    Registry made;
    registerHostParts(made);
    registerGame(made);
    return made;
  }();
  return r;
}

// One host per content folder, kept for the whole run: building one costs more than a load.
Host& hostFor(const std::string& contentDir) {
  static std::map<std::string, std::unique_ptr<Host>> hosts;
  auto& h = hosts[contentDir];
  if (!h) {
    HostOptions o;
    o.contentDir = contentDir;
    o.echoLog = false;
    h = std::make_unique<Host>(registry(), std::move(o));
    h->device.launchOpener = false;
  }
  return *h;
}

void scene(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = contentWith("scenes");
  writeFile(dir + "/scenes/fuzz.json", data, size);
  try {
    buildSceneFile(hostFor(dir), "scenes/fuzz.json", 99, "fuzz");
  } catch (const ContentError&) {
  }
}

void sceneTemplate(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = contentWith("templates");
  static const nlohmann::json doc = nlohmann::json::parse(R"({"entities": [{"template": "fuzz", "name": "Made"}]})");
  writeFile(dir + "/templates/fuzz.json", data, size);
  try {
    buildScene(hostFor(dir), doc, "scenes/fuzz.json", 99, "fuzz");
  } catch (const ContentError&) {
  }
}

void textCatalogue(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = scratchDir() + "/texts";
  writeFile(dir + "/EN.json", data, size);
  try {
    hostFor(scratchDir()).texts.loadDirectory(dir);
  } catch (const ContentError&) {
  }
}

void controller(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = contentWith("animations");
  writeFile(dir + "/animations/fuzz.json", data, size);
  Animator animator;
  try {
    animation_detail::loadController(dir, "fuzz", animator);
  } catch (const ContentError&) {
  }
}

void settings(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = scratchDir() + "/settings";
  writeFile(dir + "/settings.json", data, size);
  try {
    prepareContent(hostFor(dir), "");
  } catch (const ContentError&) {
  }
}

void buildList(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = scratchDir() + "/build-list";
  writeFile(dir + "/build.json", data, size);
  try {
    hostFor(dir).scenes.loadBuildList(dir);
  } catch (const ContentError&) {
  }
}

[[maybe_unused]] const bool added = addTarget("scene", scene) && addTarget("template", sceneTemplate) &&
                                    addTarget("text", textCatalogue) && addTarget("controller", controller) &&
                                    addTarget("settings", settings) && addTarget("build_list", buildList);

}  // namespace

}  // namespace gloam::fuzz
