/*
 * Holds a prepared SQLite statement from compilation to finalisation and turns failed prepare,
 * bind and step calls into SqliteError. A caller binds values, calls Step and reads columns while
 * it returns true, then calls Reset before binding again. The connection is borrowed, so it has to
 * stay open until the statement is finalised.
 */
#include "platform/sqlite/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/sqlite/SqliteError.h"

namespace tritile::platform {

namespace {

void Check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK) throw SqliteError(rc, sqlite3_errmsg(db));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* connection, std::string_view fixedSql) : db(connection) {
  Check(db, sqlite3_prepare_v2(db, fixedSql.data(), static_cast<int>(fixedSql.size()), &statement,
                               nullptr));
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement);
}

void SqliteStatement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT: SQLite copies the bytes, the view may die right after.
  Check(db, sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                SQLITE_UTF8));
}

void SqliteStatement::BindInt(int index, std::int64_t value) {
  Check(db, sqlite3_bind_int64(statement, index, value));
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The error of a failed step is only reported in full after a reset.
  const int code = sqlite3_reset(statement);
  throw SqliteError(code != SQLITE_OK ? code : rc, sqlite3_errmsg(db));
}

void SqliteStatement::Reset() {
  // Step has already thrown any execution error, so this result is not checked. A reset alone
  // keeps the old bindings; clearing them sets the parameters to NULL.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

bool SqliteStatement::ColumnIsInteger(int index) const {
  return sqlite3_column_type(statement, index) == SQLITE_INTEGER;
}

bool SqliteStatement::ColumnIsText(int index) const {
  return sqlite3_column_type(statement, index) == SQLITE_TEXT;
}

std::int64_t SqliteStatement::ColumnInt(int index) const {
  return sqlite3_column_int64(statement, index);
}

std::string SqliteStatement::ColumnText(int index) const {
  // Fetch the text before its size: the call may convert the value, and sqlite3_column_bytes then
  // counts the converted bytes. A NULL column gives an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  const int size = sqlite3_column_bytes(statement, index);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace tritile::platform
