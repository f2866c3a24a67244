/*
 * Reports usage events and opens URLs, logging both through Log. An event is kept in memory and
 * logged before it is appended to the file, if a path is set. A URL must pass isSafeUrl() before
 * it is recorded, logged and handed to a child process.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/services/analytics.h"
#include "host/services/device.h"
#include "host/services/log.h"

extern char** environ;

namespace gloam {

void Analytics::report(std::string_view event) {
  events_.emplace_back(event);
  ++reported_;
  while (events_.size() > 4096) events_.pop_front();
  log_.info("Analytics: " + std::string(event));
  if (path_.empty()) return;
  // Opened in append mode for each event, so earlier lines stay and the new one is flushed when
  // the stream closes on return.
  std::ofstream out(path_, std::ios::app);
  out << nlohmann::json{{"event", event}}.dump() << '\n';
}

namespace {
// A store page: the store's scheme and an application package id (letters, digits, '.', '_').
bool isStorePage(std::string_view url) {
  constexpr std::string_view kStore = "market://details?id=";
  if (!url.starts_with(kStore)) return false;
  const std::string_view id = url.substr(kStore.size());
  if (id.empty() || id.size() > 255) return false;
  // Unsigned because std::isalnum is undefined for negative values other than EOF.
  for (unsigned char c : id)
    if (!std::isalnum(c) && c != '.' && c != '_') return false;
  return true;
}
}  // namespace

bool isSafeUrl(std::string_view url) {
  if (isStorePage(url)) return true;
  const bool scheme = url.starts_with("https://") || url.starts_with("http://");
  if (!scheme || url.size() > 2048) return false;
  const std::size_t hostStart = url.find("//") + 2;
  if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '-') return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' || c == '>') return false;
  return true;
}

bool Device::openUrl(std::string_view url) {
  if (!isSafeUrl(url)) {
    log_.error("Refused to open a malformed URL");
    return false;
  }
  // Recorded before the launch, so openedUrls() also lists URLs whose opener could not be started.
  opened_.emplace_back(url);
  log_.info("Opening " + std::string(url));
  if (!launchOpener) return true;
  std::string arg(url);
  char prog[] = "xdg-open";
  char* argv[] = {prog, arg.data(), nullptr};
  pid_t pid = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Returns an error number instead of setting errno; the opener's own exit status is not
  // examined.
  const int rc = posix_spawnp(&pid, prog, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    log_.warn("No desktop opener for URLs");
    return false;
  }
  waitpid(pid, nullptr, 0);  // xdg-open hands the URL on and returns at once
  return true;
}

}  // namespace gloam
