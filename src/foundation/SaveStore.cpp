#include "foundation/SaveStore.h"

namespace tritile {

std::int32_t SaveStore::GetInt(std::string_view key, std::int32_t fallback) const {
  return store.FindInt(key).value_or(fallback);
}

std::string SaveStore::GetString(std::string_view key, std::string_view fallback) const {
  if (auto value = store.FindString(key)) return std::move(*value);
  return std::string(fallback);
}

}  // namespace tritile
