#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/KeyValueStore.h"
#include "foundation/SaveKey.h"

namespace tritile {

// The game's view of the saved progress. Reads never fail: a missing key,
// or one holding the other kind, gives the fallback. The store keeps 64-bit
// integers; a 32-bit key that holds more than 32 bits (a file written by
// something else) reads as the nearest 32-bit value. Writes are visible to
// every later read at once; the frame loop makes them durable.
class SaveStore {
 public:
  explicit SaveStore(engine::KeyValueStore& backing) : store(backing) {}

  // Keys come from the catalogue (SaveKeys.h), which fixes their kind; there
  // is no access by text, so a misspelt key does not compile.
  std::int32_t GetInt(const IntKey& key) const { return GetInt(key, 0); }
  std::int32_t GetInt(const IntKey& key, std::int32_t fallback) const;
  void SetInt(const IntKey& key, std::int32_t value) { store.SetInt(key.Name(), value); }
  // Unix seconds, whole 64 bits.
  std::int64_t GetInt(const TimeKey& key) const { return GetInt(key, 0); }
  std::int64_t GetInt(const TimeKey& key, std::int64_t fallback) const;
  void SetInt(const TimeKey& key, std::int64_t value) { store.SetInt(key.Name(), value); }
  std::string GetString(const TextKey& key) const { return GetString(key, {}); }
  std::string GetString(const TextKey& key, std::string_view fallback) const;
  void SetString(const TextKey& key, std::string_view value) { store.SetString(key.Name(), value); }
  template <class Value>
  bool HasKey(const SaveKey<Value>& key) const { return store.HasKey(key.Name()); }
  // Only the debug button of the level scene wipes the progress.
  void DeleteAll() { store.DeleteAll(); }

 private:
  engine::KeyValueStore& store;
};

}  // namespace tritile
