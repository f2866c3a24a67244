// desktop.json beside the store: written with the defaults when missing, read strictly when
// present (never rewritten), and the command line's flags on top.
#include "app/desktop_config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/content/content_error.h"

namespace gloam {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temp folder, so a file written by one can't be read by another. The
// "player" folder inside it is deliberately not created here.
class DesktopConfigFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gloam-desktop-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's writable buffer, and
    // `pattern` holds the real folder name only after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = desktopConfigPath((dir_ / "player/progress.db").string());
  }
  void TearDown() override { fs::remove_all(dir_); }
  // An ofstream doesn't create folders, so a test must create the parent first or nothing is
  // written. The temporary stream closes at the end of the statement, so the text is on disk
  // before the next read.
  void write(const std::string& text) { std::ofstream(path_) << text; }
  // A missing file reads as an empty string, so check that it exists where the difference matters.
  std::string read() const {
    std::stringstream s;
    s << std::ifstream(path_).rdbuf();
    return s.str();
  }
  fs::path dir_;
  std::string path_;
};

TEST_F(DesktopConfigFile, LivesBesideTheStoreAndNotForAStoreInMemory) {
  EXPECT_EQ(path_, (dir_ / "player/desktop.json").string());
  EXPECT_EQ(desktopConfigPath(":memory:"), "");
}

TEST_F(DesktopConfigFile, AMissingFileGivesTheDefaultsAndIsWrittenWithThem) {
  const DesktopConfig c = readDesktopConfig(path_);
  EXPECT_EQ(c.width, 1280);
  EXPECT_EQ(c.height, 720);
  EXPECT_TRUE(c.vsync);
  ASSERT_TRUE(fs::exists(path_));  // the store's folder is made for it
  EXPECT_NE(read().find("\"window\": \"1280x720\""), std::string::npos) << read();
  // This second read finds the file the first one wrote, which shows that the written defaults are
  // accepted by the strict reader.
  EXPECT_EQ(readDesktopConfig(path_).volume, 1.0f);
}

TEST_F(DesktopConfigFile, TheFileIsReadAndTheFlagsOverrideIt) {
  fs::create_directories(fs::path(path_).parent_path());
  const std::string text = R"({"window": "1600x900", "fullscreen": true, "vsync": false, "volume": 0.25})";
  write(text);
  const DesktopConfig file = readDesktopConfig(path_);
  EXPECT_EQ(file.width, 1600);
  EXPECT_TRUE(file.fullscreen);
  EXPECT_FALSE(file.vsync);
  EXPECT_FLOAT_EQ(file.volume, 0.25f);
  // The text has no key for this setting, so a file may leave keys out and get their defaults.
  EXPECT_FALSE(file.invertMouse);
  EXPECT_EQ(read(), text);  // never rewritten

  DesktopOverrides flags;
  flags.window = "800x600";
  // False must count as a given value: the file says true, and an override that treated false as
  // "not set" would leave the run fullscreen.
  flags.fullscreen = false;
  flags.invertMouse = true;
  const DesktopConfig run = applyOverrides(file, flags);
  EXPECT_EQ(run.width, 800);
  EXPECT_EQ(run.height, 600);
  EXPECT_FALSE(run.fullscreen);
  EXPECT_TRUE(run.invertMouse);
  EXPECT_FALSE(run.vsync);  // not given: the file's
  EXPECT_FLOAT_EQ(run.volume, 0.25f);
}

TEST_F(DesktopConfigFile, BadSettingsNameTheFileAndTheKey) {
  fs::create_directories(fs::path(path_).parent_path());
  struct Case {
    const char* text;
    const char* mentions;
  } cases[] = {
      {R"({"window": "big"})", "window: expected a size WxH"},
      {R"({"window": "1280x720x2"})", "window: expected a size WxH"},
      {R"({"window": "0x720"})", "window: expected a size WxH"},
      {R"({"volume": 1.5})", "volume: expected a number from 0 to 1"},
      {R"({"vsync": "yes"})", "vsync: expected true or false"},
      {R"({"fulscreen": true})", "fulscreen: unknown setting"},
      {R"(["window"])", "expected an object"},
      {"{\"volume\": 0.5,\n \"vsync\": }", "line 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    write(c.text);
    try {
      readDesktopConfig(path_);
      // Reached only if the read accepts the text; without it, a case that throws nothing would
      // pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file, path_);
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
    EXPECT_EQ(read(), c.text);  // a refused file is left as it was
  }
  // Flags go through the size check too, here on top of a default config with no file involved.
  DesktopOverrides flags;
  flags.window = "wide";
  EXPECT_THROW(applyOverrides({}, flags), ContentError);
}

}  // namespace
}  // namespace gloam
