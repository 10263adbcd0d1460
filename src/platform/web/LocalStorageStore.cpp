#include "platform/web/LocalStorageStore.h"

#include <cstdlib>

#include <emscripten.h>
#include <nlohmann/json.hpp>

// clang-format off
// The item's text, or null when there is none or storage is off; the
// caller frees it.
EM_JS(char*, storage_read, (const char* name), {
  let text = null;
  try { text = window.localStorage.getItem(UTF8ToString(name)); } catch (e) { text = null; }
  return text === null ? 0 : allocateUTF8(text);
});
// The browser's refusal, or null when the item is stored; the caller frees it.
EM_JS(char*, storage_write, (const char* name, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
    return 0;
  } catch (e) {
    return allocateUTF8(String(e && e.name ? e.name : e));
  }
});
// The time as the name of a save kept aside, so a later one never covers it.
EM_JS(char*, storage_stamp, (), { return allocateUTF8(new Date().toISOString().replace(/[:.]/g, "-")); });
// clang-format on

namespace tritile::platform {

namespace {

std::optional<std::string> TakeText(char* text) {
  if (!text) return std::nullopt;
  std::string copy(text);
  std::free(text);
  return copy;
}

}  // namespace

LocalStorageStore::LocalStorageStore(std::string name) : name_(std::move(name)) {
  const std::optional<std::string> saved = TakeText(storage_read(name_.c_str()));
  if (!saved) return;
  const nlohmann::json json = nlohmann::json::parse(*saved, nullptr, false);
  if (!json.is_object()) {
    const std::string aside = name_ + ".unreadable-" + TakeText(storage_stamp()).value_or("");
    if (auto refusal = TakeText(storage_write(aside.c_str(), saved->c_str()))) {
      // Writing over it would lose it: this session plays without saving.
      keepsProgress_ = false;
      openingMessage_ = "The saved progress could not be read, and the browser refused to keep a copy of it (" +
                        *refusal + "). It is left as it is, and this session's progress is not saved.";
    } else {
      openingMessage_ = "The saved progress could not be read. It was kept as " + aside + " and a new save was started.";
    }
    return;
  }
  for (const auto& [key, value] : json.items()) {
    if (value.is_number_integer()) {
      entries_[key] = value.get<std::int64_t>();
    } else if (value.is_string()) {
      entries_[key] = value.get<std::string>();
    }
  }
}

std::optional<std::int64_t> LocalStorageStore::FindInt(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  if (const auto* value = std::get_if<std::int64_t>(&it->second)) return *value;
  return std::nullopt;
}

std::optional<std::string> LocalStorageStore::FindString(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
  return std::nullopt;
}

void LocalStorageStore::SetInt(std::string_view key, std::int64_t value) {
  entries_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}

void LocalStorageStore::SetString(std::string_view key, std::string_view value) {
  entries_.insert_or_assign(std::string(key), std::string(value));
  dirty_ = true;
}

bool LocalStorageStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void LocalStorageStore::DeleteAll() {
  entries_.clear();
  dirty_ = true;
}

std::vector<engine::StoredEntry> LocalStorageStore::Entries() const {
  std::vector<engine::StoredEntry> all;
  for (const auto& [key, value] : entries_) all.push_back({key, value});
  return all;
}

void LocalStorageStore::Commit() {
  if (!dirty_ || !keepsProgress_) return;
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : entries_) {
    // A text too long to keep lasts the session only, as on the desktop.
    if (const auto* text = std::get_if<std::string>(&value)) {
      if (text->size() <= kLongestText) json[key] = *text;
    } else {
      json[key] = std::get<std::int64_t>(value);
    }
  }
  // Texts that are not UTF-8 are written with replacement characters
  // rather than refused whole.
  const std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  failure_ = TakeText(storage_write(name_.c_str(), text.c_str()));
  if (failure_) *failure_ = "the browser refused the save (" + *failure_ + ")";
  dirty_ = failure_.has_value();
}

}  // namespace tritile::platform
