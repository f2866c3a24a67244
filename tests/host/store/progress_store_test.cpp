// Progress store: defaults, round trips, durability across a killed process, refusal of files
// that are not stores, no disk write for unchanged values, owner-only permissions.
#include "host/store/progress_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include "host/store/sqlite_handles.h"
#include "store_test_folder.h"

namespace gloam {
namespace {

using testing::StoreFolder;

// The same behaviour in memory and on a real file.
class StoreKinds : public StoreFolder, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter picks the kind: true gives a file in the test's folder, false SQLite's in-memory
  // database, which vanishes with its connection.
  std::string storePath() { return GetParam() ? file("progress.db") : ":memory:"; }
};

TEST_P(StoreKinds, NeverWrittenKeysGiveDefaultsOrTheCallersFallback) {
  ProgressStore store(storePath());
  EXPECT_EQ(store.getInt("CurrentLevel"), 0);
  EXPECT_EQ(store.getFloat("ControlSensivity"), 0.0f);
  EXPECT_EQ(store.getString("Name"), "");
  EXPECT_EQ(store.getInt("TotalHeart", 1), 1);
  EXPECT_EQ(store.getFloat("ControlSensivity", 0.5f), 0.5f);
  EXPECT_EQ(store.getString("Name", "none"), "none");
  EXPECT_FALSE(store.has("CurrentLevel"));
  // Reading with a fallback must not write that fallback into the store.
  EXPECT_TRUE(store.all().empty());
}

TEST_P(StoreKinds, ValuesComeBackAsWritten) {
  ProgressStore store(storePath());
  store.setInt("CurrentLevel", 7);
  store.setInt("", 1);  // doors with an empty key name write under the empty key
  // The lowest int shows that the range holds at its negative end.
  store.setInt("Min", std::numeric_limits<int>::min());
  store.setFloat("ControlSensivity", 0.35f);
  store.setString("gloam.language", "ZH");
  // Quotes, SQL text and non-Latin letters must be stored as plain data and not become part of a
  // statement.
  store.setString("Note", "Işık söndü — 灯灭了 'quoted'; DROP TABLE progress;--");
  EXPECT_EQ(store.getInt("CurrentLevel"), 7);
  EXPECT_EQ(store.getInt(""), 1);
  EXPECT_EQ(store.getInt("Min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.getFloat("ControlSensivity"), 0.35f);
  EXPECT_EQ(store.getString("Note"), "Işık söndü — 灯灭了 'quoted'; DROP TABLE progress;--");
  // Six distinct keys were written, the empty one included.
  EXPECT_EQ(store.all().size(), 6u);
}

TEST_P(StoreKinds, AKeyTakesTheKindOfItsLastWrite) {
  ProgressStore store(storePath());
  store.setInt("K", 3);
  store.setFloat("K", 2.5f);
  EXPECT_EQ(store.getFloat("K"), 2.5f);
  EXPECT_EQ(store.getInt("K", -1), -1) << "an int read of a float key gives the fallback";
  store.setString("K", "x");
  // The string write replaced the float, so the earlier 2.5 is gone and the fallback comes back.
  EXPECT_EQ(store.getFloat("K", 9.0f), 9.0f);
  EXPECT_EQ(store.getString("K"), "x");
}

TEST_P(StoreKinds, NaNIsRefusedAndLeavesTheOldValue) {
  ProgressStore store(storePath());
  store.setFloat("F", 1.0f);
  // SQLite turns a bound NaN into NULL, so it could not be read back as written. The refusal has
  // to come before the old row is changed.
  EXPECT_THROW(store.setFloat("F", std::nanf("")), StoreError);
  EXPECT_EQ(store.getFloat("F"), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(MemoryAndFile, StoreKinds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

using ProgressStoreFile = StoreFolder;

TEST_F(ProgressStoreFile, ValuesSurviveReopening) {
  {
    ProgressStore store(file("progress.db"));
    store.setInt("KabusCurrentLevel", 4);
    store.setFloat("ControlSensivity", 0.25f);
    store.setString("gloam.language", "DE");
  }
  // The inner scope has closed the first store, so these values can only come from the file.
  ProgressStore again(file("progress.db"));
  EXPECT_EQ(again.getInt("KabusCurrentLevel"), 4);
  EXPECT_EQ(again.getFloat("ControlSensivity"), 0.25f);
  EXPECT_EQ(again.getString("gloam.language"), "DE");
}

TEST_F(ProgressStoreFile, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
  const std::string path = file("progress.db");
  // The fork comes before any store is opened, because an SQLite connection must not be carried
  // across it.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child must end inside this block; otherwise the rest of the test run would go on in two
  // processes.
  if (child == 0) {
    // No destructors, no close: the process dies the instant the writes have returned.
    ProgressStore* store = new ProgressStore(path);
    for (int i = 1; i <= 50; ++i) store->setInt("CurrentLevel", i);
    store->setString("gloam.language", "RU");
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Death by SIGKILL shows that the child got past its last write and did not stop earlier on an
  // error.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ProgressStore store(path);
  // The last of 50 writes to one key must be the one that survives.
  EXPECT_EQ(store.getInt("CurrentLevel"), 50);
  EXPECT_EQ(store.getString("gloam.language"), "RU");
}

// Builds an SQLite file that is a database but not ours.
void makeDatabase(const std::string& path, const char* sql) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  // From here the handle has an owner, so it is closed even when the assertion below returns
  // early. Closing also happens before the caller reads the file's bytes.
  sqlite::DbPtr db(raw);
  ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
}

TEST_F(ProgressStoreFile, AFileThatIsNotAStoreIsReportedAndLeftUntouched) {
  struct Case {
    const char* name;
    const char* sql;  // nullptr: garbage bytes instead of a database
    const char* mentions;
  };
  // The rows come closer and closer to a real store: no database, a foreign table, the right table
  // name without the kind column, the right table beside an extra one, and the right layout with
  // text in an int row.
  const Case cases[] = {
      {"garbage", nullptr, "not a database"},
      {"other table", "CREATE TABLE scores (name TEXT, points INT)", "scores"},
      {"other columns", "CREATE TABLE progress (key TEXT PRIMARY KEY, value)", "other columns"},
      {"extra table", "CREATE TABLE progress (key TEXT PRIMARY KEY, kind TEXT, value); CREATE TABLE x (y)", "'x'"},
      {"value of the wrong kind",
       "CREATE TABLE progress (key TEXT PRIMARY KEY, kind TEXT, value);"
       "INSERT INTO progress VALUES ('CurrentLevel', 'int', 'three')",
       "CurrentLevel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = file(std::string(c.name) + ".db");
    if (c.sql)
      makeDatabase(path, c.sql);
    else
      writeBytes(path, std::string(4096, '\x5a') + "not a store at all");
    const std::string before = readBytes(path);
    try {
      ProgressStore store(path);
      // Reached only if the constructor did not throw.
      ADD_FAILURE() << "opened a file that is not a store";
    } catch (const StoreError& e) {
      // The message must name the file as well as what is wrong with it.
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
    EXPECT_EQ(readBytes(path), before);
    // A write-ahead log left beside the file would show that the store had started to work on it
    // before refusing.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
  }
}

TEST_F(ProgressStoreFile, AnEmptyFileBecomesAStore) {
  writeBytes(file("empty.db"), "");
  // SQLite takes a file of zero length as an empty database, so this is a new store and not
  // garbage.
  ProgressStore store(file("empty.db"));
  store.setInt("FirstOpen", 1);
  // Read through a second connection while the first is still open, so the write must already be
  // committed.
  EXPECT_EQ(ProgressStore(file("empty.db")).getInt("FirstOpen"), 1);
}

// Size and modification time together stand for "was this file written"; equal states mean no
// write was seen.
struct FileState {
  off_t size;
  timespec mtime;
  bool operator==(const FileState& o) const {
    return size == o.size && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
  }
};
FileState stateOf(const std::string& path) {
  struct stat info {};
  // A missing file gets size -1, which no real file has, so a file that appears later counts as a
  // change.
  if (::stat(path.c_str(), &info) != 0) return {-1, {}};
  return {info.st_size, info.st_mtim};
}

TEST_F(ProgressStoreFile, RewritingAnUnchangedValueDoesNotTouchTheDisk) {
  const std::string path = file("progress.db");
  ProgressStore store(path);
  store.setInt("CurrentLevel", 3);
  store.setFloat("ControlSensivity", 0.0f);
  store.setString("gloam.language", "TR");
  // Both files are watched because a write in WAL mode goes to the -wal file first and can leave
  // the main file as it was.
  auto db = stateOf(path), wal = stateOf(path + "-wal");
  ::usleep(20000);  // coarse file systems: a real write would now show a new mtime
  for (int i = 0; i < 20; ++i) {
    store.setInt("CurrentLevel", 3);
    store.setFloat("ControlSensivity", 0.0f);
    store.setString("gloam.language", "TR");
  }
  EXPECT_TRUE(stateOf(path) == db);
  EXPECT_TRUE(stateOf(path + "-wal") == wal);
  {
    // With another writer holding the write lock, an unchanged value must not even need it.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    sqlite::DbPtr other(raw);
    // Declared after the connection, so it is rolled back before that closes. The block must end
    // before the changed values below are written, since they do need the lock.
    sqlite::Transaction holdsLock(raw, path);
    EXPECT_NO_THROW(store.setInt("CurrentLevel", 3));
    EXPECT_NO_THROW(store.setString("gloam.language", "TR"));
  }

  // The check is not vacuous: each changed value does reach the disk, -0.0 included.
  store.setFloat("ControlSensivity", -0.0f);
  // -0.0 == 0.0 is true for floats, so a plain comparison would take this write for an unchanged
  // value and skip it.
  auto afterSignChange = stateOf(path + "-wal");
  EXPECT_FALSE(afterSignChange == wal);
  store.setInt("CurrentLevel", 4);
  // Compared with the state after the sign change, not the first one, so this write has to show by
  // itself.
  EXPECT_FALSE(stateOf(path + "-wal") == afterSignChange);
  EXPECT_EQ(ProgressStore(path).getInt("CurrentLevel"), 4);
}

TEST_F(ProgressStoreFile, FileAndNewFoldersAreOwnerOnly) {
  mode_t old = ::umask(0);  // permissions must not depend on the caller's umask
  const std::string path = file("a/b/progress.db");
  {
    ProgressStore store(path);
    store.setInt("FirstOpen", 1);
    // Checked while the store is open, because SQLite normally deletes the -wal and -shm files
    // when the last connection closes.
    for (const std::string& p : {path, path + "-wal", path + "-shm"}) {
      struct stat info {};
      ASSERT_EQ(::stat(p.c_str(), &info), 0) << p;
      EXPECT_EQ(info.st_mode & 0777, 0600u) << p;
    }
  }
  ::umask(old);
  // Both levels were missing before, so the inner folder alone being private is not enough.
  for (const std::string& folder : {file("a"), file("a/b")}) {
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
  }
}

TEST_F(ProgressStoreFile, AFolderInPlaceOfTheFileIsAnError) {
  std::filesystem::create_directory(file("progress.db"));
  EXPECT_THROW(ProgressStore{file("progress.db")}, StoreError);
}

TEST_F(ProgressStoreFile, TransactionRollsBackUnlessCommitted) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(file("t.db").c_str(), &raw), SQLITE_OK);
  sqlite::DbPtr db(raw);
  sqlite::exec(raw, "CREATE TABLE t (v)", "t.db");
  {
    // Leaves its scope without a commit, so the insert of 1 must be undone.
    sqlite::Transaction dropped(raw, "t.db");
    sqlite::exec(raw, "INSERT INTO t VALUES (1)", "t.db");
  }
  {
    sqlite::Transaction kept(raw, "t.db");
    sqlite::exec(raw, "INSERT INTO t VALUES (2)", "t.db");
    kept.commit();
  }
  // Joins the values of all rows with commas: had both inserts stayed, the result would be "1,2".
  auto stmt = sqlite::prepare(raw, "SELECT group_concat(v) FROM t", "t.db");
  ASSERT_EQ(sqlite3_step(stmt.get()), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)), "2");
}

}  // namespace
}  // namespace gloam
