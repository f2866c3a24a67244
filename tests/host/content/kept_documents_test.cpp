// Documents kept between scene loads: parsed once while the file's text stays as it was, parsed
// again when it changes however quickly, and not kept at all unless asked.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/content/assets.h"
#include "host/content/content_error.h"

namespace gloam {
namespace {

class KeptDocuments : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "gloam-docs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    std::filesystem::create_directories(folder / "scenes");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void write(const std::string& text) { std::ofstream(folder / "scenes/a.json", std::ios::binary) << text; }

  std::filesystem::path folder;
};

TEST_F(KeptDocuments, AKeptDocumentIsReadAgainOnlyWhenTheFileChanges) {
  Assets assets(folder.string());
  assets.keepDocuments = true;
  write(R"({"entities": []})");
  auto first = assets.document("scenes/a.json");
  EXPECT_EQ(assets.document("scenes/a.json"), first) << "the same text is not parsed twice";
  write(R"({"entities": [], "settings": {}})");  // a different size
  auto second = assets.document("scenes/a.json");
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->contains("settings"));
  // Same size, later modification time.
  write(R"({"entities": [], "settings": []})");
  std::filesystem::last_write_time(
      folder / "scenes/a.json", std::filesystem::last_write_time(folder / "scenes/a.json") + std::chrono::seconds(2));
  EXPECT_TRUE(assets.document("scenes/a.json")->at("settings").is_array());
  // A file broken since is reported, not served from what was kept.
  write(R"({"entities": [)");
  EXPECT_THROW(assets.document("scenes/a.json"), ContentError);
  std::filesystem::remove(folder / "scenes/a.json");
  EXPECT_THROW(assets.document("scenes/a.json"), ContentError);
}

TEST_F(KeptDocuments, WithoutKeepingEveryReadIsFresh) {
  Assets assets(folder.string());
  write(R"({"entities": []})");
  auto first = assets.document("scenes/a.json");
  EXPECT_NE(assets.document("scenes/a.json"), first);
  EXPECT_THROW(assets.document("../outside.json"), ContentError);
}

}  // namespace
}  // namespace gloam
