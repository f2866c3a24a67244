/*
 * Goes through an ordered list of places for the desktop module, opens the first file that exists
 * and asks its entry point for the FrontEnd. A file that is there but does not load ends the
 * search with its own reason instead of giving way to the next place. loadFrontEnd keeps the
 * outcome for the whole process, so a failure is not tried again either.
 */
#ifdef GLOAM_HAS_PLATFORM
#include "app/front_end_loader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace gloam {

namespace {

std::vector<std::string> candidates() {
  std::vector<std::string> out;
  if (const char* env = std::getenv("GLOAM_FRONT_END"); env && *env) {
    out.emplace_back(env);
    return out;  // asked for this one: no other is a stand-in
  }
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // For an executable at /opt/g/bin/gloam the folders are /opt/g/bin and then /opt/g/lib/gloam. If
  // the link cannot be read, only the library path is left.
  if (!ec) {
    out.push_back((exe.parent_path() / GLOAM_FRONT_END_FILE).string());
    out.push_back((exe.parent_path().parent_path() / "lib" / "gloam" / GLOAM_FRONT_END_FILE).string());
  }
  out.emplace_back(GLOAM_FRONT_END_FILE);  // the dynamic linker's own search
  return out;
}

const FrontEnd* load(std::string* reason) {
  std::string tried;
  for (const std::string& path : candidates()) {
    // dlopen searches the library path only for a name without a slash, so such a name must skip
    // the exists check, which would look in the working directory.
    const bool bare = path.find('/') == std::string::npos;
    if (bare) tried += std::string(tried.empty() ? "" : " and ") + "the library path";
    if (!bare && !std::filesystem::exists(path)) {
      tried += (tried.empty() ? "" : ", ") + path;
      continue;
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      if (bare) break;
      *reason = path + ": " + (why ? why : "cannot be loaded");
      return nullptr;
    }
    // Never unloaded: windows, sound devices and their callbacks live as long as the process.
    auto entry = reinterpret_cast<FrontEndEntry>(dlsym(handle, GLOAM_FRONT_END_ENTRY));
    if (!entry) {
      *reason = path + ": no " GLOAM_FRONT_END_ENTRY " entry point";
      return nullptr;
    }
    return entry();
  }
  *reason = "the desktop front end (" GLOAM_FRONT_END_FILE ") is not installed; looked in " + tried;
  return nullptr;
}

}  // namespace

const FrontEnd* loadFrontEnd(std::string* error) {
  static std::string reason;
  // Initialised once, after reason, because load writes its text there.
  static const FrontEnd* frontEnd = load(&reason);
  if (!frontEnd && error) *error = reason;
  return frontEnd;
}

}  // namespace gloam
#endif
