// SQLite helpers for the progress store: statement preparation, plain execution, the
// transaction guard.
#include "host/store/sqlite_handles.h"

#include "host/store/progress_store.h"

namespace gloam::sqlite {

std::string lastError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

StmtPtr prepare(sqlite3* db, std::string_view sql, const std::string& file) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
  StmtPtr stmt(raw);
  if (rc != SQLITE_OK) throw StoreError(file + ": " + lastError(db));
  return stmt;
}

void exec(sqlite3* db, const char* sql, const std::string& file) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : lastError(db);
    sqlite3_free(message);
    throw StoreError(file + ": " + text);
  }
}

void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

Transaction::Transaction(sqlite3* db, const std::string& file) : db_(db), file_(file) {
  exec(db_, "BEGIN IMMEDIATE", file_);
}

Transaction::~Transaction() {
  // A failed rollback leaves nothing to do here: SQLite rolls back on close or next open.
  if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
  exec(db_, "COMMIT", file_);
  done_ = true;
}

}  // namespace gloam::sqlite
