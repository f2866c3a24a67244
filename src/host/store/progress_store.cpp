// Progress store on SQLite: one table (key, kind, value), WAL journal with full sync so every
// write is durable when it returns, and an in-memory copy that serves reads and lets a write of
// an unchanged value skip the disk.
#include "host/store/progress_store.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "host/store/sqlite_handles.h"
#include "host/store/store_files.h"

namespace gloam {

namespace {

constexpr std::string_view kTable = "progress";
// `value` has no declared type on purpose: SQLite then stores each number as it was bound. With
// numeric affinity a float 2.0 would be stored as integer 2, and `readValue()` would refuse it on
// the next load. A change to the columns must also be made in the shape that `checkSchema()`
// compares.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS progress ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'text')),"
    " value NOT NULL) WITHOUT ROWID";
// `excluded` is the row that failed to insert, so an existing key takes both the new kind and the
// new value.
constexpr std::string_view kUpsert =
    "INSERT INTO progress (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// The names follow the order of the variant's alternatives and must match the table's CHECK list;
// reordering either side would label values with the wrong kind.
const char* kindName(const StoredValue& value) {
  constexpr const char* names[] = {"int", "float", "text"};
  return names[value.index()];
}

// Exact comparison: -0.0 and 0.0 differ, so a write of either is never lost.
bool sameValue(const StoredValue& a, const StoredValue& b) {
  // An int 1 and a float 1.0 count as different, so a change of kind is written. It also
  // guarantees that `std::get` below finds a float.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a))
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

// The byte count keeps text with embedded zero bytes whole. SQL NULL gives a null pointer and
// becomes an empty string.
std::string columnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// The file exists already (made private before this), so the connection does not create it.
sqlite::DbPtr openConnection(const std::string& path) {
  sqlite3* raw = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  sqlite::DbPtr db(raw);
  if (rc != SQLITE_OK) throw StoreError(path + ": cannot open progress store: " + sqlite::lastError(raw));
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, 2000);
  return db;
}

// The columns of our table, in order, with the primary key flag, as "key*,kind,value".
std::string tableShape(sqlite3* db, const std::string& path) {
  // In each `table_info` row, column 1 is the name and column 5 is nonzero for a primary key
  // member.
  auto stmt = sqlite::prepare(db, "PRAGMA table_info(progress)", path);
  std::string shape;
  while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
    if (!shape.empty()) shape += ',';
    shape += columnText(stmt.get(), 1);
    if (sqlite3_column_int(stmt.get(), 5) != 0) shape += '*';
  }
  return shape;
}

// Reads the schema only (no write), so a file that is not ours is left exactly as it was.
// Returns whether our table already exists.
bool checkSchema(sqlite3* db, const std::string& path) {
  // SQLite reads the file lazily, so a file that is no database usually opens without error and
  // fails only here. Preparing directly lets that failure carry the "not a progress store"
  // message.
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_master", -1, &raw, nullptr) != SQLITE_OK)
    throw StoreError(path + ": not a progress store (" + sqlite::lastError(db) + ")");
  sqlite::StmtPtr stmt(raw);
  // Stays false for an empty database, which is accepted as a new store.
  bool found = false;
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    std::string type = columnText(stmt.get(), 0), name = columnText(stmt.get(), 1);
    if (type == "table" && name == kTable) {
      found = true;
    } else if (!(type == "index" && name.starts_with("sqlite_autoindex_progress_"))) {
      throw StoreError(path + ": not a progress store (holds " + type + " '" + name + "')");
    }
  }
  // The loop also ends on a read error, which must not pass for the end of the schema.
  if (rc != SQLITE_DONE) throw StoreError(path + ": not a progress store (" + sqlite::lastError(db) + ")");
  if (found && tableShape(db, path) != "key*,kind,value")
    throw StoreError(path + ": not a progress store (table 'progress' has other columns)");
  return found;
}

// Expects a row of key, kind, value. The kind and SQLite's own storage type must agree; no
// conversion is tried, and a mismatch throws.
StoredValue readValue(sqlite3_stmt* stmt, const std::string& path, const std::string& key) {
  std::string kind = columnText(stmt, 1);
  int type = sqlite3_column_type(stmt, 2);
  if (kind == "int" && type == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
    // An integer such as 3000000000 is beyond a 32-bit `int`, so it falls through to the throw
    // instead of being cut down.
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
  } else if (kind == "float" && type == SQLITE_FLOAT) {
    // Narrowing loses nothing for values written here, since `write()` widened them from float.
    return static_cast<float>(sqlite3_column_double(stmt, 2));
  } else if (kind == "text" && type == SQLITE_TEXT) {
    return columnText(stmt, 2);
  }
  throw StoreError(path + ": key '" + key + "': stored value does not fit its kind '" + kind + "'");
}

// Reads every page (no write): a file whose header is good but a page is damaged is refused
// before anything switches its journal mode or touches it otherwise.
void checkPages(sqlite3* db, const std::string& path) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK)
    throw StoreError(path + ": damaged progress store (" + sqlite::lastError(db) + ")");
  sqlite::StmtPtr stmt(raw);
  int rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW) throw StoreError(path + ": damaged progress store (" + sqlite::lastError(db) + ")");
  const std::string verdict = columnText(stmt.get(), 0);
  if (verdict != "ok") throw StoreError(path + ": damaged progress store (" + verdict + ")");
}

using Cache = std::map<std::string, StoredValue, std::less<>>;

// One bad row throws and so fails the constructor, instead of leaving a partial cache whose
// missing keys would read as fallbacks.
void loadCache(sqlite3* db, const std::string& path, Cache& cache) {
  auto rows = sqlite::prepare(db, "SELECT key, kind, value FROM progress", path);
  int rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = columnText(rows.get(), 0);
    StoredValue value = readValue(rows.get(), path, key);
    cache.emplace(std::move(key), std::move(value));
  }
  if (rc != SQLITE_DONE) throw StoreError(path + ": cannot read progress store: " + sqlite::lastError(db));
}

}  // namespace

struct ProgressStore::Db {
  sqlite::DbPtr db;  // declared first so the statement is finalised before the connection closes
  sqlite::StmtPtr upsert;
};

ProgressStore::ProgressStore(const std::string& path) : path_(path), db_(std::make_unique<Db>()) {
  // A store in memory lives and dies with the process: the in-memory copy is all of it, and
  // opening a database to hold the same values again costs more than a short run's frames.
  if (path == ":memory:") return;
  storefiles::createPrivateFile(path_);
  db_->db = openConnection(path_);
  sqlite3* db = db_->db.get();
  // Everything up to here only reads, so a file that is refused is left byte for byte. The pages
  // are checked whether or not our table is there yet: a damaged file without it would otherwise
  // get its journal mode switched before the table's creation fails.
  const bool ours = checkSchema(db, path_);
  checkPages(db, path_);
  if (ours) loadCache(db, path_, cache_);
  sqlite::exec(db, "PRAGMA journal_mode = WAL", path_);
  sqlite::exec(db, "PRAGMA synchronous = FULL", path_);
  sqlite::Transaction create(db, path_);
  sqlite::exec(db, kCreateTable, path_);
  create.commit();
  db_->upsert = sqlite::prepare(db, kUpsert, path_);
}

ProgressStore::~ProgressStore() = default;

// A key stored with another kind gives the fallback, just like a missing one: after `setFloat("a",
// 2)`, `getInt("a", 7)` returns 7. The other getters follow the same rule.
int ProgressStore::getInt(std::string_view key, int fallback) const {
  auto it = cache_.find(key);
  const int* v = it == cache_.end() ? nullptr : std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float ProgressStore::getFloat(std::string_view key, float fallback) const {
  auto it = cache_.find(key);
  const float* v = it == cache_.end() ? nullptr : std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string ProgressStore::getString(std::string_view key, std::string_view fallback) const {
  auto it = cache_.find(key);
  const std::string* v = it == cache_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

// True for a key of any kind, so a typed getter may still return its fallback.
bool ProgressStore::has(std::string_view key) const { return cache_.find(key) != cache_.end(); }

void ProgressStore::setInt(std::string_view key, int value) { write(key, value); }
void ProgressStore::setFloat(std::string_view key, float value) { write(key, value); }
void ProgressStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

std::map<std::string, StoredValue, std::less<>> ProgressStore::all() const { return cache_; }

void ProgressStore::write(std::string_view key, const StoredValue& value) {
  auto it = cache_.find(key);
  if (it != cache_.end() && sameValue(it->second, value)) return;
  if (const float* f = std::get_if<float>(&value); f && std::isnan(*f))
    throw StoreError(path_ + ": key '" + std::string(key) + "': NaN cannot be stored");

  if (!db_->db) {
    if (it != cache_.end())
      it->second = value;
    else
      cache_.emplace(std::string(key), value);
    return;
  }
  sqlite3_stmt* stmt = db_->upsert.get();
  sqlite::bindText(stmt, 1, key);
  sqlite3_bind_text(stmt, 2, kindName(value), -1, SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int64(stmt, 3, *i);
  if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(stmt, 3, *f);
  if (const auto* s = std::get_if<std::string>(&value)) sqlite::bindText(stmt, 3, *s);
  int rc = sqlite3_step(stmt);
  std::string failure = rc == SQLITE_DONE ? std::string() : sqlite::lastError(db_->db.get());
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);

  // The value counts from now on whether or not the disk took it: play goes on with it.
  if (it != cache_.end())
    it->second = value;
  else
    cache_.emplace(std::string(key), value);
  if (failure.empty()) return;
  const std::string message = path_ + ": cannot write key '" + std::string(key) + "' (kept in memory): " + failure;
  if (!onWriteError) throw StoreError(message);
  onWriteError(message);
}

}  // namespace gloam
