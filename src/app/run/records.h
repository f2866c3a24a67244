// What happened during a run, each with the playtest time it happened at: sounds started,
// ad calls, analytics events and log lines. The host keeps bounded lists of these without
// times; the runner collects the new ones after every step and frame, so that expectations
// can count them and look at a window of time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/services/log.h"

namespace gloam {

struct Host;

enum class RecordKind { Sound, Ad, Event, Log };

struct Record {
  RecordKind kind;
  double at;  // playtest seconds: the frame (or the steps before it) in which it happened
  std::string text;
  LogLevel level = LogLevel::Info;  // log lines only
};

class RunRecords {
 public:
  // Takes what is new in the host's lists, stamped with `now`.
  void collect(Host& host, double now);
  const std::vector<Record>& all() const { return records_; }

 private:
  std::vector<Record> records_;
  std::uint64_t sounds_ = 0, ads_ = 0, events_ = 0, logs_ = 0;
};

// "sound", "ad", "event", "log" as a record kind.
RecordKind recordKindFromName(const std::string& name);

}  // namespace gloam
