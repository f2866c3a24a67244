// A fresh temporary folder per test, removed afterwards, for store tests on real files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace gloam::testing {

// Gives a test its own new folder and deletes it with all its contents afterwards. SetUp fills
// folder_ before the test body runs, so file() may be used only from then on; it builds a path and
// creates nothing.
class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "gloam-store-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern must be writable and holds the real name
    // only after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string file(const std::string& name) const { return (folder_ / name).string(); }

  static std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::filesystem::path folder_;
};

}  // namespace gloam::testing
