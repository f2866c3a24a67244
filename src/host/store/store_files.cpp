// Store file and folder creation (owner-only permissions) and the default store location.
#include "host/store/store_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "host/store/progress_store.h"

namespace gloam {

namespace storefiles {

namespace {
// Takes the reason from errno, so call it straight after the failed system call, before another
// call can overwrite it.
std::string systemError(const std::string& what, const std::string& path) {
  return path + ": " + what + ": " + std::strerror(errno);
}
}  // namespace

void createParentFolders(const std::string& file) {
  std::filesystem::path parent = std::filesystem::path(file).parent_path();
  if (parent.empty()) return;
  std::filesystem::path partial;
  for (const auto& part : parent) {
    partial /= part;
    // Makes folders from the top down: for "a/b/p.db" it tries "a", then "a/b". One that already
    // exists, or that another process has just made, counts as success.
    if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
    throw StoreError(systemError("cannot create folder", partial.string()));
  }
  // EEXIST is also what mkdir reports when a plain file has the name, so the last folder is
  // checked here. stat follows links, so a link to a folder passes.
  struct stat info {};
  if (::stat(parent.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    throw StoreError(parent.string() + ": not a folder");
}

void createPrivateFile(const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) throw StoreError(file + ": not a regular file");
    return;
  }
  createParentFolders(file);
  // O_EXCL makes creation fail if the name has appeared since the stat above, so an existing file
  // is never opened here.
  int fd = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) return;  // another process made it between the two calls
    throw StoreError(systemError("cannot create store file", file));
  }
  ::close(fd);
}

}  // namespace storefiles

namespace {
// An empty $HOME counts as unset; the user's passwd entry is then tried before giving up.
std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  throw StoreError("progress store: no home folder ($HOME unset) and $GLOAM_STORE not given");
}
}  // namespace

std::string ProgressStore::defaultPath() {
  std::string path;
  if (const char* explicitPath = std::getenv("GLOAM_STORE"); explicitPath && *explicitPath) {
    path = explicitPath;
  } else if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
    // Relative values of XDG_DATA_HOME are invalid by the XDG rules and ignored.
    path = std::string(data) + "/gloam/progress.db";
  } else {
    path = homeFolder() + "/.local/share/gloam/progress.db";
  }
  // The folders are made for an explicit path too. A bare name such as "progress.db" has no
  // parent, so nothing is created.
  storefiles::createParentFolders(path);
  return path;
}

}  // namespace gloam
