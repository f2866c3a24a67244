// Owning wrappers for SQLite handles (connection, statement) and a transaction guard that
// rolls back unless committed. Private to the progress store: nothing outside store/ sees SQLite.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace gloam::sqlite {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStmt {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

using DbPtr = std::unique_ptr<sqlite3, CloseDb>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// The error message SQLite holds for `db` after a failed call.
std::string lastError(sqlite3* db);

// Prepares one statement; throws StoreError (prefixed with `file`) on failure.
StmtPtr prepare(sqlite3* db, std::string_view sql, const std::string& file);

// Runs statements that take no parameters and return no rows (pragmas, DDL, BEGIN/COMMIT).
void exec(sqlite3* db, const char* sql, const std::string& file);

// Binds text as a transient copy-free view; the caller keeps `text` alive until the step.
void bindText(sqlite3_stmt* stmt, int index, std::string_view text);

// BEGIN IMMEDIATE on construction; ROLLBACK on destruction unless commit() succeeded.
class Transaction {
 public:
  Transaction(sqlite3* db, const std::string& file);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  sqlite3* db_;
  const std::string& file_;
  bool done_ = false;
};

}  // namespace gloam::sqlite
