// Progress store: integers, floats and texts by key, kept in an SQLite file. Every write is
// committed when it returns; reading a key never written gives the default.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace gloam {

// A store file that cannot be opened or read. The message names the file.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using StoredValue = std::variant<int, float, std::string>;

class ProgressStore {
 public:
  // Opens (or creates) the store at `path`; ":memory:" keeps it in memory only.
  // Throws StoreError when the file is not a store or cannot be created; the file is left as it is.
  explicit ProgressStore(const std::string& path);
  ~ProgressStore();
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string_view fallback = "") const;
  bool has(std::string_view key) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  // Called when a write fails once the store is open (disk full, locked, damaged): the new
  // value is kept in memory all the same. Without it the failure throws StoreError.
  std::function<void(const std::string& message)> onWriteError;

  // Every key with its value, for dumps and the inspector.
  std::map<std::string, StoredValue, std::less<>> all() const;
  const std::string& path() const { return path_; }

  // Where the store lives by default: $GLOAM_STORE, else $XDG_DATA_HOME/gloam/progress.db,
  // else ~/.local/share/gloam/progress.db.
  static std::string defaultPath();

 private:
  struct Db;
  void write(std::string_view key, const StoredValue& value);
  std::string path_;
  std::unique_ptr<Db> db_;
  std::map<std::string, StoredValue, std::less<>> cache_;
};

}  // namespace gloam
