/*
 * Keeps the table of fuzz targets and prepares the files they feed to loaders. Targets register by
 * name during static initialisation and are looked up later. Their input goes into one scratch
 * folder per process, either directly or inside a linked copy of the shipped content.
 */
#include "fuzz/fuzz_targets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace gloam::fuzz {

namespace fs = std::filesystem;

std::map<std::string, TargetFn>& targets() {
  // A function-local static is built on first use, so targets in other files can register whatever
  // the initialisation order.
  static std::map<std::string, TargetFn> all;
  return all;
}

bool addTarget(const char* name, TargetFn fn) {
  targets()[name] = fn;
  return true;
}

namespace {
struct Scratch {
  std::string dir;
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "gloam-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    dir = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    // Removes the links inside content folders without following them, and the error code keeps
    // the destructor from throwing.
    fs::remove_all(dir, ec);
  }
};
}  // namespace

const std::string& scratchDir() {
  static Scratch scratch;
  return scratch.dir;
}

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string contentWith(const std::string& own) {
  const fs::path dir = fs::path(scratchDir()) / ("content-" + own);
  // Later calls reuse the folder, including files already written there.
  if (fs::exists(dir)) return dir.string();
  fs::create_directories(dir / own);
  for (const auto& entry : fs::directory_iterator(GLOAM_CONTENT_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name == own) {
      // The shipped files of the target's own folder stay reachable (templates naming others).
      if (entry.is_directory())
        for (const auto& inner : fs::directory_iterator(entry.path()))
          fs::create_symlink(inner.path(), dir / own / inner.path().filename());
      continue;
    }
    fs::create_symlink(entry.path(), dir / name);
  }
  return dir.string();
}

}  // namespace gloam::fuzz
