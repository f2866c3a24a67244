// Where the content folder is when none is given: $GLOAM_CONTENT, else the installed copy beside
// the executable (bin/../share/gloam/content, wherever the tree was installed or unpacked), else
// the checkout the executable was built from.
#include <unistd.h>

#include <filesystem>

#include "app/verbs.h"

namespace gloam {

namespace {

namespace fs = std::filesystem;

bool holdsContent(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "build.json", ec);
}

fs::path executableDir() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path();
}

}  // namespace

std::string defaultContentDir() {
  if (const char* env = std::getenv("GLOAM_CONTENT"); env && *env) return env;
  if (fs::path bin = executableDir(); !bin.empty()) {
    const fs::path installed = (bin / GLOAM_INSTALLED_CONTENT_DIR).lexically_normal();
    if (holdsContent(installed)) return installed.string();
  }
  return GLOAM_DEFAULT_CONTENT_DIR;
}

}  // namespace gloam
