// Fuzz targets for the playtest script reader and the progress store file. A store file that
// is refused must be left byte for byte as it was.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/run/playtest.h"
#include "fuzz/fuzz_targets.h"
#include "host/store/progress_store.h"

namespace gloam::fuzz {

namespace {

void playtest(const std::uint8_t* data, std::size_t size) {
  const std::string path = scratchDir() + "/fuzz.playtest";
  writeFile(path, data, size);
  Playtest parsed;
  PlaytestError error;
  if (!parsePlaytest(path, parsed, error) && error.file != path) std::abort();  // an error names the script
}

std::vector<char> readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void store(const std::uint8_t* data, std::size_t size) {
  const std::string path = scratchDir() + "/progress.db";
  std::remove((path + "-journal").c_str());
  std::remove((path + "-wal").c_str());
  writeFile(path, data, size);
  try {
    ProgressStore s(path);
    auto all = s.all();
    s.setInt("fuzz.written", static_cast<int>(all.size()));
    if (s.getInt("fuzz.written", -1) != static_cast<int>(all.size())) std::abort();
  } catch (const StoreError&) {
    const std::vector<char> after = readAll(path);
    if (after.size() != size || !std::equal(after.begin(), after.end(), reinterpret_cast<const char*>(data)))
      std::abort();  // a refused file was changed
  }
}

[[maybe_unused]] const bool added = addTarget("playtest", playtest) && addTarget("store", store);

}  // namespace

}  // namespace gloam::fuzz
