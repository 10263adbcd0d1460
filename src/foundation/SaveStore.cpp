#include "foundation/SaveStore.h"

namespace tritile {

std::int32_t SaveStore::GetInt(const IntKey& key, std::int32_t fallback) const {
  return store.FindInt(key.Name()).value_or(fallback);
}

std::string SaveStore::GetString(const TextKey& key, std::string_view fallback) const {
  if (auto value = store.FindString(key.Name())) return std::move(*value);
  return std::string(fallback);
}

}  // namespace tritile
