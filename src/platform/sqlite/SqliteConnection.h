#pragma once

#include <filesystem>

struct sqlite3;

namespace tritile::platform {

// Owns one open database handle. Execute() is for the store's own fixed
// statements only; anything that carries a key or value goes through a
// SqliteStatement with bound parameters.
class SqliteConnection {
 public:
  // Opens (or creates) the file; an empty path opens a private in-memory
  // database. Throws SqliteError.
  static SqliteConnection Open(const std::filesystem::path& file);
  // Opens an existing file for reading only, also when its folder does not
  // let SQLite create the log's index beside it. Throws SqliteError.
  static SqliteConnection OpenReadOnly(const std::filesystem::path& file);

  SqliteConnection(SqliteConnection&& other) noexcept;
  SqliteConnection& operator=(SqliteConnection&& other) noexcept;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;
  ~SqliteConnection();

  void Execute(const char* fixedSql);
  bool InTransaction() const;
  // Closing the last connection normally folds the log into the file and
  // removes it; while a file is still being judged it must stay as found.
  void SetCheckpointOnClose(bool enabled);
  sqlite3* Handle() const { return db; }

 private:
  explicit SqliteConnection(sqlite3* handle) : db(handle) {}

  sqlite3* db;
};

}  // namespace tritile::platform
