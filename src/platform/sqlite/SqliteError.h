#pragma once

#include <stdexcept>
#include <string>

namespace tritile::platform {

// A failed SQLite call, carrying the primary result code so the store can
// tell an unreadable file from one that is merely busy or locked. It never
// leaves the sqlite folder: SqliteStore turns it into a message.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int resultCode, const std::string& message)
      : std::runtime_error(message), code(resultCode) {}

  int Code() const { return code; }

 private:
  int code;
};

}  // namespace tritile::platform
