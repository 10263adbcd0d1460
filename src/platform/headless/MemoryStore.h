#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/services/KeyValueStore.h"

namespace tritile::platform {

// The save store of tests and of the headless driver: everything lives in
// memory and is gone with the object. Commit() has nothing to do.
class MemoryStore final : public engine::KeyValueStore {
 public:
  std::optional<std::int64_t> FindInt(std::string_view key) const override;
  std::optional<std::string> FindString(std::string_view key) const override;
  void SetInt(std::string_view key, std::int64_t value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteAll() override;
  std::vector<engine::StoredEntry> Entries() const override;

 private:
  // std::less<> lets lookups take a string_view without building a string.
  std::map<std::string, engine::StoredValue, std::less<>> entries;
};

}  // namespace tritile::platform
