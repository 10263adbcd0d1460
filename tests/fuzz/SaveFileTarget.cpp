// The save reader: a save file with hostile contents, either any bytes at
// all or a well-formed database that some other program has filled with
// rows of every type, broken rules, foreign tables, unknown versions and
// damaged pages. Opening must never crash or throw, and once the store
// says a write is saved, it must be in the file, which must stay sound.
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "platform/sqlite/SqliteStore.h"
#include "support/TempFolder.h"

namespace tritile::fuzz {
namespace {

// Reads the input a piece at a time; past its end every read gives zeros.
class InputReader {
 public:
  // Holds a view only, so the input must outlive the reader.
  explicit InputReader(std::string_view bytes) : rest(bytes) {}
  bool AtEnd() const { return rest.empty(); }
  std::uint8_t Byte() {
    if (rest.empty()) return 0;
    const auto value = static_cast<std::uint8_t>(rest.front());
    rest.remove_prefix(1);
    return value;
  }
  // The first byte is the highest. If only the byte 01 is left, zeros fill the other seven and the
  // value is 0x0100000000000000.
  std::int64_t Int() {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = value << 8 | Byte();
    return static_cast<std::int64_t>(value);
  }
  // The first byte modulo 40 is the length, so a text has at most 39 bytes: a length byte of 42
  // asks for 2.
  std::string Text() {
    const std::size_t size = std::min<std::size_t>(Byte() % 40, rest.size());
    std::string text(rest.substr(0, size));
    rest.remove_prefix(size);
    return text;
  }

 private:
  std::string_view rest;
};

// One byte modulo 6 chooses the type, whatever the column expects. When the input has run out, the
// zeros it reads bind the integer 0.
void BindAny(sqlite3_stmt* statement, int index, InputReader& in) {
  switch (in.Byte() % 6) {
    case 0:
      sqlite3_bind_int64(statement, index, in.Int());
      break;
    case 1:
      // Gives small numbers from -128 to 127, which eight random bytes would hardly ever form;
      // 0xff becomes -1.
      sqlite3_bind_int64(statement, index, static_cast<std::int8_t>(in.Byte()));
      break;
    case 2: {
      const std::string text = in.Text();
      // SQLITE_TRANSIENT makes SQLite take its own copy, since `text` is gone before the statement
      // is stepped.
      sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT);
      break;
    }
    case 3: {
      const std::string blob = in.Text();
      sqlite3_bind_blob(statement, index, blob.data(), static_cast<int>(blob.size()),
                        SQLITE_TRANSIENT);
      break;
    }
    case 4:
      // The division yields fractions too: 1 becomes about 0.142857.
      sqlite3_bind_double(statement, index, static_cast<double>(in.Int()) / 7.0);
      break;
    default:
      sqlite3_bind_null(statement, index);
      break;
  }
}

// What another program might do to the file, chosen by the input.
constexpr const char* kForeignStatements[] = {
    "PRAGMA ignore_check_constraints = ON",
    "PRAGMA ignore_check_constraints = OFF",
    "PRAGMA user_version = 2",
    "PRAGMA user_version = 0",
    "CREATE TABLE IF NOT EXISTS other (x)",
    "DROP TABLE IF EXISTS entries",
    "ALTER TABLE entries RENAME TO old_entries",
    "DELETE FROM entries",
    "PRAGMA journal_mode = DELETE",
    "CREATE TABLE IF NOT EXISTS entries (name, kind, value)",
    "INSERT INTO entries SELECT name || 'x', kind, value FROM entries",
    "UPDATE entries SET value = value || ''",
};

// A database written by our store, then edited by the input's program.
void WriteHostileSave(const std::filesystem::path& file, InputReader& in) {
  {
    // The inner block destroys the store before the second connection opens, so the two never hold
    // the file at once.
    auto fresh = platform::SqliteStore::Open(file);
    fresh.store->SetInt("Coins", 100);
  }
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it has to be closed as well.
    sqlite3_close(db);
    return;
  }
  struct Damage {
    std::int64_t offset;
    std::uint8_t value;
  };
  // Collected here and applied after the database is closed, as SQLite could otherwise write its
  // own pages over the changed bytes.
  std::vector<Damage> damage;
  // At most 64 steps, so a long input cannot make one run slow.
  for (int step = 0; step < 64 && !in.AtEnd(); ++step) {
    const std::uint8_t op = in.Byte();
    // Of the four remainders, 0 runs a foreign statement, 3 notes a damaged byte, and 1 and 2 both
    // insert a row.
    if (op % 4 == 0) {
      const std::size_t count = std::size(kForeignStatements);
      // Failures are ignored on purpose: a statement may well fail after an earlier one dropped or
      // renamed the table.
      sqlite3_exec(db, kForeignStatements[in.Byte() % count], nullptr, nullptr, nullptr);
    } else if (op % 4 == 3) {
      // Takes nine bytes: eight for the offset, of which the low 16 bits count, then the new
      // value.
      damage.push_back({static_cast<std::int64_t>(in.Int() & 0xffff), in.Byte()});
    } else {
      sqlite3_stmt* insert = nullptr;
      // Preparing fails when `entries` is gone or has another number of columns. No values are
      // read then, so the next step starts at the bytes they would have used.
      if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries VALUES (?1, ?2, ?3)", -1, &insert,
                             nullptr) == SQLITE_OK) {
        BindAny(insert, 1, in);
        BindAny(insert, 2, in);
        BindAny(insert, 3, in);
        sqlite3_step(insert);
      }
      sqlite3_finalize(insert);
    }
  }
  sqlite3_close(db);
  std::error_code error;
  const auto size = static_cast<std::int64_t>(std::filesystem::file_size(file, error));
  // An empty file has no byte to damage, and the modulo below would divide by zero.
  if (error || size == 0) return;
  std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
  for (const Damage& d : damage) {
    // Wraps the offset into the file, so damage changes bytes but never makes it longer: offset
    // 5000 in a file of 4096 bytes lands on 904.
    bytes.seekp(d.offset % size);
    bytes.put(static_cast<char>(d.value));
  }
}

// Gives "ok" for a sound file, otherwise the first problem SQLite lists. "cannot open" also stands
// when the check cannot be prepared or gives no row. Opening read-only keeps the check from
// creating a missing file.
std::string IntegrityVerdict(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
      // Copied into the string before finalizing, which frees SQLite's text.
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    }
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return verdict;
}

// In memory when the machine has a memory file system: the saves are
// thrown away after each input, and a disk would only add its syncs.
const ::tests::TempFolder& WorkFolder() {
  // Runs once, before the folder below is made, so that TMPDIR is already set by then. A TMPDIR
  // given from outside is left alone.
  static const bool inMemory = [] {
    std::error_code error;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", error)) {
      setenv("TMPDIR", "/dev/shm", 1);
      return true;
    }
    return false;
  }();
  (void)inMemory;
  static const ::tests::TempFolder folder;
  return folder;
}

void OpenHostileSave(std::string_view input) {
  const ::tests::TempFolder& folder = WorkFolder();
  // Empties the shared folder, so that neither a save nor a journal beside it carries over from
  // the previous input.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    std::filesystem::remove_all(entry.path());
  }
  const std::filesystem::path file = folder.path() / platform::SqliteStore::kFileName;
  InputReader in(input);
  // An even first byte means the rest is the file as it stands, an odd one a program for
  // WriteHostileSave. An empty input reads as 0 and so makes an empty file.
  if (in.Byte() % 2 == 0) {
    std::ofstream(file, std::ios::binary)
        .write(input.data() + 1,
               static_cast<std::streamsize>(input.size() > 0 ? input.size() - 1 : 0));
  } else {
    WriteHostileSave(file, in);
  }

  auto opened = platform::SqliteStore::Open(file);
  if (!opened.store) Fail("no store for a hostile save");
  // Looks up the listed keys one by one, so that odd rows are read and not just opened.
  for (const auto& entry : opened.store->Entries()) (void)opened.store->HasKey(entry.key);
  opened.store->SetInt("FuzzProbe", 7);
  opened.store->SetString("FuzzText", std::string(input.substr(0, 64)));
  opened.store->Commit();
  // The checks below are owed only if the store names a file and reports no commit failure; a
  // store that admits it could not save has kept the rule.
  const bool saved = !opened.store->File().empty() && !opened.store->CommitFailure();
  // Closes the store first, so that the verdict and the reopening depend on the file and not on
  // what this store holds in memory.
  opened.store.reset();
  if (!saved) return;
  const std::string verdict = IntegrityVerdict(file);
  if (verdict != "ok") Fail("the save is damaged after a saved write: " + verdict);
  auto reopened = platform::SqliteStore::Open(file);
  if (reopened.store->FindInt("FuzzProbe") != 7) Fail("a saved write was lost on reopening");
  if (reopened.store->FindString("FuzzText") != std::string(input.substr(0, 64))) {
    Fail("a saved text came back changed");
  }
}

}  // namespace

// The last seed shows the encoding: 01 chooses the edited database, 00 00 runs the first foreign
// statement, 01 starts an insert, 01 01 binds the small integer 1, and the zeros past the end bind
// 0 twice.
FuzzTarget SaveFileTarget() {
  return {
      "save",
      OpenHostileSave,
      {std::string("\x01", 1), std::string("\x00SQLite format 3\x00", 17),
       std::string("\x01\x01\x02\x04Coins\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x01\x03\x02", 24),
       std::string("\x01\x00\x00\x01\x01\x01", 6)},
      {std::string("\x00", 1), "SQLite format 3", std::string("\x02\x00", 2), "\xff\xff"}};
}

}  // namespace tritile::fuzz
