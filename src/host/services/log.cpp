/*
 * Echoes each line to spdlog when echo is on, and in either case appends it to a bounded deque;
 * contains() searches that deque, so it misses lines already dropped.
 */
#include "host/services/log.h"

#include <spdlog/spdlog.h>

namespace gloam {

void Log::write(LogLevel level, std::string_view text) {
  if (echo) {
    switch (level) {
      case LogLevel::Info:
        spdlog::info("{}", text);
        break;
      case LogLevel::Warning:
        spdlog::warn("{}", text);
        break;
      case LogLevel::Error:
        spdlog::error("{}", text);
        break;
    }
  }
  recent_.push_back({level, std::string(text)});
  // Never lowered when old lines are dropped: with keep_ at 4096, 5000 writes leave written_ at
  // 5000.
  ++written_;
  while (recent_.size() > keep_) recent_.pop_front();
}

bool Log::contains(std::string_view fragment) const {
  for (const auto& l : recent_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

std::string_view levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace gloam
