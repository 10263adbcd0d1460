#include "platform/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include <string>
#include <utility>

#include "platform/sqlite/SqliteError.h"

namespace tritile::platform {

namespace {

// How long a write waits for another process holding the file (a second
// copy of the game, a backup tool) before the commit is retried next frame.
constexpr int kBusyTimeoutMs = 200;

}  // namespace

SqliteConnection SqliteConnection::Open(const std::filesystem::path& file) {
  const std::string name = file.empty() ? std::string(":memory:") : file.string();
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    throw SqliteError(rc, message);
  }
  sqlite3_extended_result_codes(db, 0);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  return SqliteConnection(db);
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db(std::exchange(other.db, nullptr)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
  if (this != &other) {
    sqlite3_close(db);
    db = std::exchange(other.db, nullptr);
  }
  return *this;
}

SqliteConnection::~SqliteConnection() {
  sqlite3_close(db);
}

void SqliteConnection::Execute(const char* fixedSql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(db, fixedSql, nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    std::string message = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    throw SqliteError(rc, message);
  }
}

bool SqliteConnection::InTransaction() const {
  return sqlite3_get_autocommit(db) == 0;
}

void SqliteConnection::SetCheckpointOnClose(bool enabled) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

}  // namespace tritile::platform
