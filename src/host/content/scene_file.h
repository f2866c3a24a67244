// Scene files: JSON with settings and a tree of entities, their parts and authored fields,
// and templates instantiated with overrides. docs/content-format.md describes the format.
#pragma once

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace gloam {

struct Host;
class Scene;

// Reads and parses a JSON file; throws ContentError with the file, line and column.
nlohmann::json readJsonFile(const std::string& path, const std::string& shownName);

// Builds a scene from a file relative to the content folder (not yet activated).
// `progress` (optional) moves from 0 to 0.9 while entities are built.
std::unique_ptr<Scene> buildSceneFile(Host& host, const std::string& file, int index, const std::string& name,
                                      std::atomic<float>* progress = nullptr);

// Builds a scene from an already parsed document (tests).
std::unique_ptr<Scene> buildScene(Host& host, const nlohmann::json& doc, const std::string& file, int index,
                                  const std::string& name, std::atomic<float>* progress = nullptr);

}  // namespace gloam
