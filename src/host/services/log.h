// Log: information, warning and error lines to spdlog, with the recent lines kept for
// playtest expectations and dumps (bounded, so a long session does not grow it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace gloam {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  explicit Log(std::size_t keep = 4096) : keep_(keep) {}
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warn(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  const std::deque<LogLine>& recent() const { return recent_; }
  bool contains(std::string_view fragment) const;
  // How many lines were ever written (recent() keeps only the last of them).
  std::uint64_t written() const { return written_; }
  // Whether lines go to the console as well (off in unit tests).
  bool echo = true;

 private:
  std::size_t keep_;
  std::deque<LogLine> recent_;
  std::uint64_t written_ = 0;
};

std::string_view levelName(LogLevel level);

}  // namespace gloam
