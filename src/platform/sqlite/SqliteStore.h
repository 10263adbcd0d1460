#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/KeyValueStore.h"
#include "platform/sqlite/SqliteConnection.h"
#include "platform/sqlite/SqliteStatement.h"

namespace tritile::platform {

// The persistent save store: one SQLite file in WAL mode. Every entry is
// read into memory when the file opens, so reads never touch the disk and
// see writes at once; writes wait in memory until Commit() stores them in a
// single transaction. A kill at any moment leaves the file as of the last
// finished commit. Commit() is meant to run once per frame; the destructor
// commits whatever is still waiting.
class SqliteStore final : public engine::KeyValueStore {
 public:
  static constexpr const char* kFileName = "save.db";
  static constexpr int kSchemaVersion = 1;

  struct OpenResult {
    // Always set: when the file cannot be used at all the store keeps the
    // session's progress in memory only.
    std::unique_ptr<SqliteStore> store;
    // What went wrong on the way (file moved aside, nothing saved this
    // session), worded for the log and for the player; empty when all is well.
    std::optional<std::string> message;
  };

  // Opens the file, creating it when missing. Never throws. Entries the game
  // cannot read are dropped from the file after a copy of it is kept aside;
  // a file that can be read but not written is loaded into a store that
  // keeps this session in memory; a file that cannot be read at all is moved
  // aside and a new save starts. The message says which, with the names.
  static OpenResult Open(const std::filesystem::path& file);
  // Opens kFileName in the folder, creating the folder when missing.
  static OpenResult OpenInDirectory(const std::filesystem::path& directory);

  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;
  ~SqliteStore() override;

  std::optional<std::int64_t> FindInt(std::string_view key) const override;
  std::optional<std::string> FindString(std::string_view key) const override;
  void SetInt(std::string_view key, std::int64_t value) override;
  // A text longer than kLongestText is kept for this session only.
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteAll() override;
  std::vector<engine::StoredEntry> Entries() const override;
  // A failed commit (disk full, file locked by another program) keeps its
  // writes waiting, so the next call tries them again.
  void Commit() override;

  // Empty when the store runs in memory only.
  const std::filesystem::path& File() const { return file; }
  // Why the last commit failed; cleared by the next one that succeeds.
  std::optional<std::string> CommitFailure() const override { return commitFailure; }
  bool HasUncommittedWrites() const { return deleteAllPending || !pending.empty(); }

 private:
  using EntryMap = std::map<std::string, engine::StoredValue, std::less<>>;

  SqliteStore(SqliteConnection connection, EntryMap entries, std::filesystem::path file);
  // `note` tells of entries that could not be read and were set aside.
  static std::unique_ptr<SqliteStore> OpenOrThrow(const std::filesystem::path& file,
                                                  std::optional<std::string>& note);
  static std::unique_ptr<SqliteStore> OpenInMemory(EntryMap entries = {});
  // A file that cannot be written but can be read: its progress in a store
  // that keeps this session in memory. Nothing when it cannot be read either.
  static std::optional<OpenResult> OpenReadOnly(const std::filesystem::path& file,
                                                const std::string& reason);
  void Write(std::string_view key, engine::StoredValue value);

  // Declared before the statements: they must be finalised first.
  SqliteConnection connection;
  SqliteStatement upsert;
  SqliteStatement deleteAll;
  std::filesystem::path file;
  EntryMap entries;
  EntryMap pending;
  bool deleteAllPending = false;
  std::optional<std::string> commitFailure;
};

}  // namespace tritile::platform
