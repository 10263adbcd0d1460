/*
 * Typed reads look a key up by name in the backing store and turn an absent value into the
 * caller's fallback.
 */
#include "foundation/SaveStore.h"

#include "foundation/ElapsedSeconds.h"

namespace tritile {

std::int32_t SaveStore::GetInt(const IntKey& key, std::int32_t fallback) const {
  const std::optional<std::int64_t> value = store.FindInt(key.Name());
  if (!value) return fallback;
  // 3000000000 comes back as 2147483647 instead of wrapping to a negative number.
  return ClampToInt32(*value);
}

std::int64_t SaveStore::GetInt(const TimeKey& key, std::int64_t fallback) const {
  return store.FindInt(key.Name()).value_or(fallback);
}

std::string SaveStore::GetString(const TextKey& key, std::string_view fallback) const {
  if (auto value = store.FindString(key.Name())) return std::move(*value);
  return std::string(fallback);
}

}  // namespace tritile
