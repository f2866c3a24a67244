// Cost of progress store operations on a real file: a write of a changed value (a durable
// commit), a write of an unchanged value (served by the in-memory copy) and a read; and the
// text catalogue's switch-and-back, whose cost is the remembered language being written.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "host/services/log.h"
#include "host/store/progress_store.h"
#include "host/text/text_catalogue.h"

namespace {

class StoreFile {
 public:
  StoreFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gloam-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    store_.emplace((folder_ / "progress.db").string());
  }
  ~StoreFile() {
    store_.reset();
    std::filesystem::remove_all(folder_);
  }
  gloam::ProgressStore& store() { return *store_; }

 private:
  std::filesystem::path folder_;
  std::optional<gloam::ProgressStore> store_;
};

// What every headless run pays for its store: opening one in memory, and a write to it.
void StoreOpenInMemory(benchmark::State& state) {
  for (auto _ : state) {
    gloam::ProgressStore store(":memory:");
    store.setInt("CurrentLevel", 3);
    benchmark::DoNotOptimize(store.getInt("CurrentLevel"));
  }
}
BENCHMARK(StoreOpenInMemory)->Unit(benchmark::kMicrosecond);

void StoreWriteChanged(benchmark::State& state) {
  StoreFile file;
  int value = 0;
  for (auto _ : state) file.store().setInt("CurrentLevel", ++value);
}
BENCHMARK(StoreWriteChanged)->Unit(benchmark::kMicrosecond);

void StoreWriteUnchanged(benchmark::State& state) {
  StoreFile file;
  file.store().setInt("CurrentLevel", 5);
  for (auto _ : state) file.store().setInt("CurrentLevel", 5);
}
BENCHMARK(StoreWriteUnchanged);

void StoreRead(benchmark::State& state) {
  StoreFile file;
  for (int i = 0; i < 40; ++i) file.store().setInt("Key" + std::to_string(i), i);
  file.store().setFloat("ControlSensivity", 0.5f);
  for (auto _ : state) benchmark::DoNotOptimize(file.store().getFloat("ControlSensivity"));
}
BENCHMARK(StoreRead);

// The narration's temporary switch: away to English for a look-up and back, twice a frame at most.
void TextSwitchAndBack(benchmark::State& state) {
  StoreFile file;
  gloam::Log log;
  log.echo = false;
  gloam::TextCatalogue texts(file.store(), log);
  texts.setTable("DE", {{"TasvirSub1", "Man sagt ..."}});
  texts.setTable("EN", {{"TasvirSub1", "They say ..."}});
  texts.chooseAtStart("DE", false, "");
  for (auto _ : state) {
    texts.switchLanguage("EN");
    benchmark::DoNotOptimize(texts.lookUp("TasvirSub1"));
    texts.switchLanguage("DE");
  }
}
BENCHMARK(TextSwitchAndBack)->Unit(benchmark::kMicrosecond);

}  // namespace
