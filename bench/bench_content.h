// A scratch content folder for benchmarks: the shipped content (by symlinks) plus scene files
// of the benchmark's own under scenes/.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace gloam::bench {

inline std::string contentWith(const std::string& sceneName, const std::string& sceneText) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("gloam-bench-content-" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  for (const auto& entry : fs::directory_iterator(GLOAM_CONTENT_DIR))
    if (entry.path().filename() != "scenes" && !fs::exists(fs::symlink_status(dir / entry.path().filename())))
      fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
  std::ofstream(dir / "scenes" / sceneName) << sceneText;
  return dir.string();
}

}  // namespace gloam::bench
