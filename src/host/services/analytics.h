// Analytics: usage events by name, kept for playtests and appended to a JSON-lines file.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace gloam {

class Log;

class Analytics {
 public:
  explicit Analytics(Log& log) : log_(log) {}
  // "" keeps events in memory only.
  void setFile(std::string path) { path_ = std::move(path); }
  void report(std::string_view event);
  const std::deque<std::string>& events() const { return events_; }
  // How many events were ever reported (events() keeps only the last of them).
  std::uint64_t reported() const { return reported_; }

 private:
  Log& log_;
  std::string path_;
  std::deque<std::string> events_;
  std::uint64_t reported_ = 0;
};

}  // namespace gloam
