// A content folder with one empty scene file, for tests that switch scenes.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace gloam::testing {

// A content folder with one empty scene file, for scene switches. One per process: the
// tests run in parallel processes, and a shared file being rewritten by one of them read as
// empty in another, whose scene load then failed.
inline std::string emptySceneContent() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / ("gloam_empty_content-" + std::to_string(::getpid()));
  // Removed when the process ends.
  static const struct Remover {
    fs::path path;
    ~Remover() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  } remover{dir};
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes" / "empty.json") << R"({"entities": []})";
  return dir.string();
}

}  // namespace gloam::testing
