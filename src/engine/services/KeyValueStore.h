#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One saved value: a key holds either an integer or a text, never both.
// Integers are 64-bit so that Unix seconds go on past January 2038.
using StoredValue = std::variant<std::int64_t, std::string>;

struct StoredEntry {
  std::string key;
  StoredValue value;
};

// The key-value store that holds all progress. Writes are visible to every
// later read at once; Commit() makes them durable and is called by the frame
// loop at least once per frame. Setting a key of the other kind replaces it.
class KeyValueStore {
 public:
  // The longest text a store keeps for good (1 MiB). The game's own texts
  // are a few bytes; one huge text must not hold up every later write.
  static constexpr std::size_t kLongestText = std::size_t{1} << 20;

  virtual ~KeyValueStore() = default;

  // The stored integer, or nothing when the key is missing or holds a text.
  virtual std::optional<std::int64_t> FindInt(std::string_view key) const = 0;
  // The stored text, or nothing when the key is missing or holds an integer.
  virtual std::optional<std::string> FindString(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, std::int64_t value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteAll() = 0;
  // Every entry, sorted by key (for the driver's dump and for tests).
  virtual std::vector<StoredEntry> Entries() const = 0;
  // Persists the writes made since the last commit. A no-op in memory.
  virtual void Commit() {}
  // Why the last commit failed, while the writes wait for the next one;
  // nothing when every write so far is safe.
  virtual std::optional<std::string> CommitFailure() const { return std::nullopt; }
};

}  // namespace engine
