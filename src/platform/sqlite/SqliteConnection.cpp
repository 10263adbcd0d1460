#include "platform/sqlite/SqliteConnection.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <string>
#include <utility>

#include "platform/sqlite/SqliteError.h"

namespace tritile::platform {

namespace {

// How long a write waits for another process holding the file (a second
// copy of the game, a backup tool) before the commit is retried next frame.
constexpr int kBusyTimeoutMs = 200;

sqlite3* OpenHandle(const std::string& name, int flags) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    throw SqliteError(rc, message);
  }
  sqlite3_extended_result_codes(db, 0);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  return db;
}

// A file: URI for SQLite; every byte outside the unreserved set is escaped.
std::string FileUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += fmt::format("%{:02X}", c);
    }
  }
  return uri;
}

}  // namespace

SqliteConnection SqliteConnection::Open(const std::filesystem::path& file) {
  const std::string name = file.empty() ? std::string(":memory:") : file.string();
  return SqliteConnection(OpenHandle(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
}

SqliteConnection SqliteConnection::OpenReadOnly(const std::filesystem::path& file) {
  SqliteConnection connection(OpenHandle(file.string(), SQLITE_OPEN_READONLY));
  try {
    // Reading a WAL file needs its index; without one the first read fails.
    connection.Execute("SELECT count(*) FROM sqlite_master");
    return connection;
  } catch (const SqliteError&) {
    // The store reads the file once, at the start, so SQLite may take it for
    // an unchanging file and do without the index.
    return SqliteConnection(
        OpenHandle(FileUri(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI));
  }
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
