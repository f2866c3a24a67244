// Scene files: JSON with settings and a tree of entities, their parts and authored fields,
// and templates instantiated with overrides. docs/content-format.md describes the format.
#pragma once

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/content/json_file.h"

namespace gloam {

struct Host;
class Scene;

// How deep entities may nest in a scene (templates included), and how many templates one
// entity may stand on; deeper content is refused with the place where it went too deep.
constexpr int kMaxEntityDepth = 1000;
constexpr int kMaxTemplateChain = 16;

// Builds a scene from a file relative to the content folder (not yet activated). The file,
// and every template it names, must stay inside the content folder.
// `progress` (optional) moves from 0 to 0.9 while entities are built.
std::unique_ptr<Scene> buildSceneFile(Host& host, const std::string& file, int index, const std::string& name,
                                      std::atomic<float>* progress = nullptr);

// Builds a scene from an already parsed document (tests).
std::unique_ptr<Scene> buildScene(Host& host, const nlohmann::json& doc, const std::string& file, int index,
                                  const std::string& name, std::atomic<float>* progress = nullptr);

}  // namespace gloam
