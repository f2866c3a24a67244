// Every input a fuzz target once failed on is kept under tests/fuzz/reproducers/TARGET/ and
// must now be taken or refused cleanly by the same target function; the seeds the fuzz runs
// start from must pass too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace gloam::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs every file of every folder under `root` named after a target through that target.
int runAll(const fs::path& root) {
  int ran = 0;
  if (!fs::exists(root)) return ran;
  for (const auto& folder : fs::directory_iterator(root)) {
    if (!folder.is_directory()) continue;
    const std::string name = folder.path().filename().string();
    auto it = targets().find(name);
    EXPECT_NE(it, targets().end()) << "no fuzz target named " << name << " for " << folder.path();
    if (it == targets().end()) continue;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      SCOPED_TRACE(file.path().string());
      const auto bytes = bytesOf(file.path());
      EXPECT_NO_THROW(it->second(bytes.data(), bytes.size()));
      ++ran;
    }
  }
  return ran;
}

TEST(FuzzReproducers, EveryKeptInputIsTakenOrRefusedCleanly) {
  EXPECT_GT(runAll(fs::path(GLOAM_TESTS_DIR) / "fuzz/reproducers"), 0);
}

TEST(FuzzReproducers, CommittedSeedsRunCleanly) { runAll(fs::path(GLOAM_TESTS_DIR) / "fuzz/seeds"); }

}  // namespace
}  // namespace gloam::fuzz
