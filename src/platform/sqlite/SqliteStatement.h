#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tritile::platform {

// One prepared statement. Values reach SQLite only through Bind*, with
// explicit lengths, so keys and texts come back byte for byte whatever they
// contain. Throws SqliteError.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* connection, std::string_view fixedSql);
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  // Indices start at 1, as in SQL.
  void BindText(int index, std::string_view text);
  void BindInt(int index, std::int64_t value);
  // True while a result row is ready, false once the statement is done.
  bool Step();
  // Makes the statement ready to run again with new bindings.
  void Reset();

  // Indices start at 0, as in SQLite's column API.
  bool ColumnIsInteger(int index) const;
  bool ColumnIsText(int index) const;
  std::int64_t ColumnInt(int index) const;
  std::string ColumnText(int index) const;

 private:
  sqlite3* db;
  sqlite3_stmt* statement = nullptr;
};

}  // namespace tritile::platform
