/*
 * Copies what is new in the host's four bounded lists into one growing list of timed records,
 * telling new entries by comparing each list's running total with the total at the last call.
 */
#include "app/run/records.h"

#include "host/host.h"

namespace gloam {

namespace {

// The entries of a bounded list added since `seen` of them were ever added.
template <typename List, typename Add>
void takeNew(const List& list, std::uint64_t total, std::uint64_t& seen, Add add) {
  // With 12 ever added, 9 seen and 5 still held, 3 are fresh and the loop takes indexes 2 to 4.
  std::uint64_t fresh = total - seen;
  if (fresh > list.size()) fresh = list.size();  // the oldest of them were dropped already
  for (auto i = list.size() - static_cast<std::size_t>(fresh); i < list.size(); ++i) add(list[i]);
  seen = total;
}

}  // namespace

void RunRecords::collect(Host& host, double now) {
  takeNew(host.audio.history(), host.audio.started(), sounds_, [&](const std::string& s) {
    records_.push_back({RecordKind::Sound, now, s});
  });
  takeNew(host.ads.calls(), host.ads.callCount(), ads_, [&](const AdCall& c) {
    records_.push_back({RecordKind::Ad, now, c.what});
  });
  takeNew(host.analytics.events(), host.analytics.reported(), events_, [&](const std::string& e) {
    records_.push_back({RecordKind::Event, now, e});
  });
  takeNew(host.log.recent(), host.log.written(), logs_, [&](const LogLine& l) {
    records_.push_back({RecordKind::Log, now, l.text, l.level});
  });
}

RecordKind recordKindFromName(const std::string& name) {
  if (name == "sound") return RecordKind::Sound;
  if (name == "ad") return RecordKind::Ad;
  if (name == "event") return RecordKind::Event;
  // Any name other than the three above counts as a log.
  return RecordKind::Log;
}

}  // namespace gloam
