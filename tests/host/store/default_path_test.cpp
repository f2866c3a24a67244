// Where the progress store lives when no path is given: $GLOAM_STORE, then $XDG_DATA_HOME,
// then the home folder; the folders are created owner-only.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <optional>

#include "host/store/progress_store.h"
#include "store_test_folder.h"

namespace gloam {
namespace {

// Sets or clears one environment variable for the life of the object.
class ScopedEnv {
 public:
  // Notes the old value before changing anything, so the destructor can put it back. An empty
  // optional clears the variable, which differs from setting it to an empty string.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  // A variable that was not set before is removed again rather than left empty.
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

using DefaultStorePath = testing::StoreFolder;

TEST_F(DefaultStorePath, FollowsTheEnvironmentInOrder) {
  const std::string root = folder_.string();
  struct Case {
    const char* name;
    std::optional<std::string> store, xdg;
    std::string expected;
  };
  const Case cases[] = {
      {"explicit store wins", root + "/custom/my.db", root + "/xdg", root + "/custom/my.db"},
      {"xdg data home", std::nullopt, root + "/xdg", root + "/xdg/gloam/progress.db"},
      {"empty store variable is ignored", "", root + "/xdg", root + "/xdg/gloam/progress.db"},
      {"relative xdg is ignored", std::nullopt, "relative/dir", root + "/home/.local/share/gloam/progress.db"},
      {"home folder", std::nullopt, std::nullopt, root + "/home/.local/share/gloam/progress.db"},
  };
  // Set for all rows, so a fallback to the home folder lands in the temporary folder.
  ScopedEnv home("HOME", root + "/home");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both overrides end with the loop pass, so no row sees the values of the one before.
    ScopedEnv store("GLOAM_STORE", c.store);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(ProgressStore::defaultPath(), c.expected);
    struct stat info {};
    // The test makes none of these folders and opens no store, so defaultPath itself has to create
    // them.
    ASSERT_EQ(::stat(std::filesystem::path(c.expected).parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u) << "the store's folder is owner-only";
  }
}

}  // namespace
}  // namespace gloam
