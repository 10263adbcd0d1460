#include "platform/sqlite/SqliteStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <ctime>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/sqlite/SqliteError.h"
#include "platform/sqlite/UnreadableSaveFile.h"

namespace tritile::platform {

namespace {

// The kind column says which member of StoredValue a row holds; the CHECK
// keeps value and kind from ever disagreeing, whoever writes the file.
constexpr int kIntKind = 0;
constexpr int kTextKind = 1;

constexpr const char* kCreateSchemaSql =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE entries ("
    "  name TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL,"
    "  value NOT NULL,"
    "  CHECK ((kind = 0 AND typeof(value) = 'integer') OR (kind = 1 AND typeof(value) = 'text'))"
    ") WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
constexpr const char* kUpsertSql =
    "INSERT INTO entries (name, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (name) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteAllSql = "DELETE FROM entries";

// The file is a database, but not one of ours (another program's tables, a
// schema version we do not know, rows that break our own rules).
class ForeignSaveFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool MeansUnreadable(const SqliteError& error) {
  const int code = error.Code() & 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

std::int64_t QueryInt(sqlite3* db, const char* fixedSql) {
  SqliteStatement statement(db, fixedSql);
  return statement.Step() ? statement.ColumnInt(0) : 0;
}

// The full check: the quick one misses rows out of key order, and a store
// that writes into such a file keeps it damaged. Rows that only break the
// table's own rules (written by a program that switched its checks off) do
// not make the file unreadable: they are the unreadable rows the opening
// sets aside, so the rest of the progress stays.
void CheckIntegrity(sqlite3* db) {
  SqliteStatement check(db, "PRAGMA integrity_check");
  bool answered = false;
  while (check.Step()) {
    answered = true;
    const std::string verdict = check.ColumnText(0);
    if (verdict == "ok" || verdict.starts_with("CHECK constraint failed in entries")) continue;
    throw ForeignSaveFile("the integrity check failed: " + verdict);
  }
  if (!answered) throw ForeignSaveFile("the integrity check gave no answer");
}

// Creates the schema in an empty file; a file that already holds something
// else is left as it is and reported as foreign.
void PrepareSchema(SqliteConnection& connection) {
  sqlite3* db = connection.Handle();
  const std::int64_t version = QueryInt(db, "PRAGMA user_version");
  const std::int64_t objects = QueryInt(db, "SELECT count(*) FROM sqlite_master");
  const std::int64_t ourTables =
      QueryInt(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'entries'");

  if (version == 0 && objects == 0) {
    // WAL is a property of the file; set it before the first transaction so
    // that even the schema is written through the log.
    connection.Execute("PRAGMA journal_mode = WAL");
    connection.Execute(kCreateSchemaSql);
    return;
  }
  if (ourTables != 1) throw ForeignSaveFile("the file holds no table of save entries");
  if (version != SqliteStore::kSchemaVersion) {
    throw ForeignSaveFile(fmt::format("unknown save format version {}", version));
  }
  connection.Execute("PRAGMA journal_mode = WAL");
}

// A row the game can read: a text name and a value of its kind. SQLite's
// integers are 64-bit, as are the store's. Other programs may write anything.
constexpr const char* kReadableRow =
    "typeof(name) = 'text' AND ((kind = 0 AND typeof(value) = 'integer')"
    " OR (kind = 1 AND typeof(value) = 'text'))";

std::map<std::string, engine::StoredValue, std::less<>> LoadEntries(sqlite3* db) {
  std::map<std::string, engine::StoredValue, std::less<>> entries;
  SqliteStatement select(
      db, std::string("SELECT name, kind, value FROM entries WHERE ") + kReadableRow);
  while (select.Step()) {
    std::string name = select.ColumnText(0);
    if (select.ColumnInt(1) == kIntKind) {
      entries.emplace(std::move(name), select.ColumnInt(2));
    } else {
      entries.emplace(std::move(name), select.ColumnText(2));
    }
  }
  return entries;
}

std::int64_t CountUnreadableRows(sqlite3* db) {
  SqliteStatement count(
      db, std::string("SELECT count(*) FROM entries WHERE NOT (") + kReadableRow + ")");
  return count.Step() ? count.ColumnInt(0) : 0;
}

// Keeps the file as found under a dated name, then drops only the rows the
// game cannot read from the live file, so the rest of the progress stays.
std::string SetUnreadableRowsAside(SqliteConnection& connection, const std::filesystem::path& file,
                                   std::int64_t unreadable) {
  const std::filesystem::path copy = CopySaveAside(file, std::time(nullptr));
  connection.Execute("BEGIN IMMEDIATE");
  try {
    SqliteStatement drop(connection.Handle(),
                         std::string("DELETE FROM entries WHERE NOT (") + kReadableRow + ")");
    drop.Step();
    connection.Execute("COMMIT");
  } catch (const SqliteError&) {
    if (connection.InTransaction()) connection.Execute("ROLLBACK");
    throw;
  }
  return fmt::format(
      "{} saved {} in {} could not be read and {} left out; the rest of the progress is kept. "
      "The file as it was is kept as {}.",
      unreadable, unreadable == 1 ? "entry" : "entries", file.string(),
      unreadable == 1 ? "was" : "were", copy.string());
}

std::string NotSavedMessage(const std::filesystem::path& file, const std::string& reason) {
  return fmt::format(
      "The save file {} could not be opened ({}). It was left as it is; the progress of this "
      "session will not be saved.",
      file.string(), reason);
}

}  // namespace

SqliteStore::SqliteStore(SqliteConnection openConnection, EntryMap loadedEntries,
                         std::filesystem::path openedFile)
    : connection(std::move(openConnection)),
      upsert(connection.Handle(), kUpsertSql),
      deleteAll(connection.Handle(), kDeleteAllSql),
      file(std::move(openedFile)),
      entries(std::move(loadedEntries)) {}

SqliteStore::~SqliteStore() {
  Commit();
}

std::unique_ptr<SqliteStore> SqliteStore::OpenOrThrow(const std::filesystem::path& path,
                                                      std::optional<std::string>& note) {
  SqliteConnection connection = SqliteConnection::Open(path);
  // SQLite quietly opens a file it may not write for reading only.
  if (sqlite3_db_readonly(connection.Handle(), "main") == 1) {
    throw SqliteError(SQLITE_READONLY, "the file may not be written");
  }
  // Checked before anything is written, so a file that is not ours is
  // moved aside exactly as it was found, its log included.
  connection.SetCheckpointOnClose(false);
  CheckIntegrity(connection.Handle());
  PrepareSchema(connection);
  // With WAL, NORMAL never corrupts the file and a killed process loses no
  // finished commit; only a power cut may drop the last few, and it spares
  // the frame loop an fsync per frame.
  connection.Execute("PRAGMA synchronous = NORMAL");
  if (const std::int64_t unreadable = CountUnreadableRows(connection.Handle())) {
    note = SetUnreadableRowsAside(connection, path, unreadable);
  }
  EntryMap loaded = LoadEntries(connection.Handle());
  connection.SetCheckpointOnClose(true);
  return std::unique_ptr<SqliteStore>(
      new SqliteStore(std::move(connection), std::move(loaded), path));
}

std::unique_ptr<SqliteStore> SqliteStore::OpenInMemory(EntryMap entries) {
  SqliteConnection connection = SqliteConnection::Open({});
  connection.Execute(kCreateSchemaSql);
  return std::unique_ptr<SqliteStore>(
      new SqliteStore(std::move(connection), std::move(entries), {}));
}

std::optional<SqliteStore::OpenResult> SqliteStore::OpenReadOnly(const std::filesystem::path& path,
                                                                 const std::string& reason) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  try {
    SqliteConnection connection = SqliteConnection::OpenReadOnly(path);
    CheckIntegrity(connection.Handle());
    if (QueryInt(connection.Handle(), "PRAGMA user_version") != kSchemaVersion) return std::nullopt;
    EntryMap loaded = LoadEntries(connection.Handle());
    return OpenResult{
        OpenInMemory(std::move(loaded)),
        fmt::format("The save file {} can only be read ({}). The progress saved in it is loaded, "
                    "but the progress of this session will not be saved.",
                    path.string(), reason)};
  } catch (const SqliteError&) {
    return std::nullopt;
  }
}

SqliteStore::OpenResult SqliteStore::Open(const std::filesystem::path& path) {
  std::string reason;
  try {
    std::optional<std::string> note;
    auto store = OpenOrThrow(path, note);
    return {std::move(store), std::move(note)};
  } catch (const ForeignSaveFile& error) {
    reason = error.what();
  } catch (const SqliteError& error) {
    // Busy, locked, no permission: the file may be perfectly good, so it is
    // not touched; when it can at least be read, play goes on from it.
    if (!MeansUnreadable(error)) {
      if (auto readOnly = OpenReadOnly(path, error.what())) return std::move(*readOnly);
      return {OpenInMemory(), NotSavedMessage(path, error.what())};
    }
    reason = error.what();
  } catch (const std::filesystem::filesystem_error& error) {
    // The copy of a file with unreadable entries could not be made: the
    // file stays as it is.
    return {OpenInMemory(), NotSavedMessage(path, error.code().message())};
  }

  std::filesystem::path moved;
  try {
    moved = MoveUnreadableSaveAside(path, std::time(nullptr));
  } catch (const std::filesystem::filesystem_error& error) {
    return {OpenInMemory(),
            fmt::format("The save file {} could not be read ({}) and could not be moved aside "
                        "({}). It was left as it is; the progress of this session will not be "
                        "saved.",
                        path.string(), reason, error.code().message())};
  }
  std::string message = fmt::format(
      "The save file {} could not be read ({}). It was kept as {} and a new save was started.",
      path.string(), reason, moved.string());
  try {
    std::optional<std::string> ignored;
    return {OpenOrThrow(path, ignored), std::move(message)};
  } catch (const std::exception& error) {
    return {OpenInMemory(), message + " " + NotSavedMessage(path, error.what())};
  }
}

SqliteStore::OpenResult SqliteStore::OpenInDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  return Open(directory / kFileName);
}

std::optional<std::int64_t> SqliteStore::FindInt(std::string_view key) const {
  const auto found = entries.find(key);
  if (found == entries.end()) return std::nullopt;
  if (const auto* value = std::get_if<std::int64_t>(&found->second)) return *value;
  return std::nullopt;
}

std::optional<std::string> SqliteStore::FindString(std::string_view key) const {
  const auto found = entries.find(key);
  if (found == entries.end()) return std::nullopt;
  if (const auto* value = std::get_if<std::string>(&found->second)) return *value;
  return std::nullopt;
}

void SqliteStore::Write(std::string_view key, engine::StoredValue value) {
  pending.insert_or_assign(std::string(key), value);
  entries.insert_or_assign(std::string(key), std::move(value));
}

void SqliteStore::SetInt(std::string_view key, std::int64_t value) {
  Write(key, value);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  if (value.size() > kLongestText) {
    // Kept for this session only: written, it would fail every commit after it.
    if (const auto waiting = pending.find(key); waiting != pending.end()) pending.erase(waiting);
    entries.insert_or_assign(std::string(key), std::string(value));
    return;
  }
  Write(key, std::string(value));
}

bool SqliteStore::HasKey(std::string_view key) const {
  return entries.contains(key);
}

void SqliteStore::DeleteAll() {
  entries.clear();
  pending.clear();
  deleteAllPending = true;
}

std::vector<engine::StoredEntry> SqliteStore::Entries() const {
  std::vector<engine::StoredEntry> result;
  result.reserve(entries.size());
  for (const auto& [key, value] : entries) result.push_back({key, value});
  return result;
}

void SqliteStore::Commit() {
  if (!HasUncommittedWrites()) return;
  try {
    connection.Execute("BEGIN IMMEDIATE");
    if (deleteAllPending) {
      deleteAll.Step();
      deleteAll.Reset();
    }
    for (const auto& [key, value] : pending) {
      upsert.BindText(1, key);
      if (const auto* number = std::get_if<std::int64_t>(&value)) {
        upsert.BindInt(2, kIntKind);
        upsert.BindInt(3, *number);
      } else {
        upsert.BindInt(2, kTextKind);
        upsert.BindText(3, std::get<std::string>(value));
      }
      upsert.Step();
      upsert.Reset();
    }
    connection.Execute("COMMIT");
    pending.clear();
    deleteAllPending = false;
    commitFailure.reset();
  } catch (const SqliteError& error) {
    upsert.Reset();
    deleteAll.Reset();
    if (connection.InTransaction()) {
      try {
        connection.Execute("ROLLBACK");
      } catch (const SqliteError&) {
        // SQLite has already rolled back on its own.
      }
    }
    commitFailure = error.what();
  }
}

}  // namespace tritile::platform
