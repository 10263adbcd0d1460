#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/services/KeyValueStore.h"

namespace tritile::platform {

// The save of the browser game, in the page's localStorage under one item.
// The values live in memory; a commit with writes since the last one
// writes the whole save as one JSON text in a single setItem, which the
// browser stores whole or not at all, so a tab closed or crashed between
// two commits finds the save of one commit, never half of one. A write the
// browser refuses (storage full, storage off) keeps the values in memory,
// is reported by CommitFailure and tried again at the next commit.
class LocalStorageStore final : public engine::KeyValueStore {
 public:
  // Reads the item `name`; a missing or unreadable one starts an empty save.
  // An unreadable one is first copied to `name` + ".unreadable-" + the time;
  // should the browser refuse the copy, the item is never written over and
  // the session's progress is not kept.
  explicit LocalStorageStore(std::string name);

  std::optional<std::int64_t> FindInt(std::string_view key) const override;
  std::optional<std::string> FindString(std::string_view key) const override;
  void SetInt(std::string_view key, std::int64_t value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteAll() override;
  std::vector<engine::StoredEntry> Entries() const override;
  void Commit() override;
  std::optional<std::string> CommitFailure() const override { return failure_; }

  // What became of the saved item on opening, in words for the player;
  // nothing when it was read or there was none.
  const std::optional<std::string>& openingMessage() const { return openingMessage_; }
  // False when this session's progress is not written (see above).
  bool keepsProgress() const { return keepsProgress_; }

 private:
  std::string name_;
  std::map<std::string, engine::StoredValue, std::less<>> entries_;
  bool dirty_ = false;
  bool keepsProgress_ = true;
  std::optional<std::string> failure_;
  std::optional<std::string> openingMessage_;
};

}  // namespace tritile::platform
