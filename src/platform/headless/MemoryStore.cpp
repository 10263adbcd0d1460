/*
 * Holds integers and strings in one sorted map, so a key has a single value of one kind at a time.
 * The two finders answer nullopt both for an absent key and for one holding the other kind,
 * whereas HasKey looks at the key alone.
 */
#include "platform/headless/MemoryStore.h"

namespace tritile::platform {

std::optional<std::int64_t> MemoryStore::FindInt(std::string_view key) const {
  const auto found = entries.find(key);
  if (found == entries.end()) return std::nullopt;
  if (const auto* value = std::get_if<std::int64_t>(&found->second)) return *value;
  return std::nullopt;
}

std::optional<std::string> MemoryStore::FindString(std::string_view key) const {
  const auto found = entries.find(key);
  if (found == entries.end()) return std::nullopt;
  if (const auto* value = std::get_if<std::string>(&found->second)) return *value;
  return std::nullopt;
}

void MemoryStore::SetInt(std::string_view key, std::int64_t value) {
  // Replaces whatever the key held, even a string: after SetString("a", "5") and SetInt("a", 7),
  // FindString("a") finds nothing.
  entries.insert_or_assign(std::string(key), value);
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
  entries.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryStore::HasKey(std::string_view key) const {
  return entries.contains(key);
}

void MemoryStore::DeleteAll() {
  entries.clear();
}

std::vector<engine::StoredEntry> MemoryStore::Entries() const {
  std::vector<engine::StoredEntry> result;
  result.reserve(entries.size());
  for (const auto& [key, value] : entries) result.push_back({key, value});
  return result;
}

}  // namespace tritile::platform
