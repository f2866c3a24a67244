// A store file that is damaged inside is refused and left byte for byte; a write that fails
// once the store is open is reported and the value is kept in memory.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <fstream>

#include "host/host.h"
#include "host/host_parts.h"
#include "host/store/progress_store.h"
#include "host/store/sqlite_handles.h"
#include "store_test_folder.h"

namespace gloam {
namespace {

using testing::StoreFolder;

constexpr std::size_t kPage = 4096;

// A real store with enough keys for several pages, and some pages freed again.
void makeStore(const std::string& path) {
  { ProgressStore(path).setInt("CurrentLevel", 1); }
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  sqlite::DbPtr db(raw);
  // Back to a rollback journal and everything in the main file, as an older build or another
  // tool could leave it; a run of neighbouring keys deleted so the file holds free pages.
  sqlite::exec(raw, "PRAGMA journal_mode = DELETE", path);
  sqlite::exec(raw,
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 399)"
               " INSERT INTO progress SELECT 'key.' || i, 'text', printf('%.60c', 'v') FROM n",
               path);
  sqlite::exec(raw, "DELETE FROM progress WHERE key >= 'key.2' AND key < 'key.3'", path);
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

class DamagedStore : public StoreFolder {};

TEST_F(DamagedStore, AFileWithAGoodHeaderAndADamagedPageIsRefusedUntouched) {
  struct Case {
    const char* name;
    // Which page to overwrite (1-based), from the file's bytes.
    std::uint32_t (*page)(const std::string& bytes);
  };
  const Case cases[] = {
      {"a page of the table",
       [](const std::string& b) { return static_cast<std::uint32_t>(b.size() / kPage / 2 + 1); }},
      {"the first free page", [](const std::string& b) { return bigEndian(b, 32); }},
      {"the last page", [](const std::string& b) { return static_cast<std::uint32_t>(b.size() / kPage); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = file(std::string(c.name) + ".db");
    makeStore(path);
    std::string bytes = readBytes(path);
    const std::uint32_t page = c.page(bytes);
    ASSERT_GT(page, 1u);
    ASSERT_LE(page * kPage, bytes.size());
    bytes.replace((page - 1) * kPage, kPage, std::string(kPage, '\x5a'));
    writeBytes(path, bytes);

    try {
      ProgressStore store(path);
      ADD_FAILURE() << "opened a damaged store";
    } catch (const StoreError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    EXPECT_TRUE(readBytes(path) == bytes) << "the refused file changed";
  }
}

TEST_F(DamagedStore, AWriteThatFailsIsReportedAndTheValueKeptInMemory) {
  const std::string path = file("progress.db");
  ProgressStore store(path);
  std::vector<std::string> reported;
  store.onWriteError = [&](const std::string& message) { reported.push_back(message); };
  store.setInt("CurrentLevel", 2);

  {
    // Another writer holds the write lock past the store's wait.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    sqlite::DbPtr other(raw);
    sqlite::exec(raw, "BEGIN IMMEDIATE", path);
    EXPECT_NO_THROW(store.setInt("CurrentLevel", 3));
    EXPECT_EQ(store.getInt("CurrentLevel"), 3);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find(path), std::string::npos) << reported[0];
    EXPECT_NE(reported[0].find("CurrentLevel"), std::string::npos) << reported[0];
    sqlite::exec(raw, "ROLLBACK", path);
  }

  // Once the file can be written again, the next change reaches it.
  store.setInt("CurrentLevel", 4);
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(ProgressStore(path).getInt("CurrentLevel"), 4);
}

TEST_F(DamagedStore, TheHostLogsAFailedWriteAndPlayGoesOn) {
  const std::string path = file("progress.db");
  Registry registry;
  registerHostParts(registry);
  HostOptions o;
  o.storePath = path;
  o.echoLog = false;
  Host host(registry, std::move(o));
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  sqlite::DbPtr other(raw);
  sqlite::exec(raw, "BEGIN IMMEDIATE", path);
  EXPECT_NO_THROW(host.store->setInt("IsThereSave", 1));
  EXPECT_TRUE(host.log.contains("Progress store: " + path + ": cannot write key 'IsThereSave'"));
  EXPECT_EQ(host.store->getInt("IsThereSave"), 1);
  EXPECT_NO_THROW(host.frame(1.0f / 60));
}

}  // namespace
}  // namespace gloam
