// A scratch content folder for benchmarks: a copy of the shipped content plus scene files of
// the benchmark's own under scenes/.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace gloam::bench {

inline std::string contentWith(const std::string& sceneName, const std::string& sceneText) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("gloam-bench-content-" + std::to_string(::getpid()));
  // A copy: content paths are checked after following symlinks.
  if (!fs::exists(dir / "build.json")) fs::copy(GLOAM_CONTENT_DIR, dir, fs::copy_options::recursive);
  std::ofstream(dir / "scenes" / sceneName) << sceneText;
  return dir.string();
}

}  // namespace gloam::bench
