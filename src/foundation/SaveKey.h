#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tritile {

// One saved key: its name, the kind of value it holds and the value the
// first start writes (none for keys that start missing). The kind is part of
// the type, so reading a text key as a number does not compile; keys are
// made only by the catalogue (SaveKeys.h), so a misspelt key does not either.
// The name is held inline so fixed keys are compile-time constants and
// composed keys ("Level" + n + "Stars") need no allocation.
template <class Value>
class SaveKey {
 public:
  static constexpr std::size_t kLongestName = 40;

  constexpr explicit SaveKey(std::string_view name, std::optional<Value> firstValue = std::nullopt)
      : length(name.size()), first(firstValue) {
    if (name.size() > kLongestName) throw std::length_error("saved key name too long");
    std::copy(name.begin(), name.end(), text.begin());
  }

  constexpr std::string_view Name() const { return {text.data(), length}; }
  constexpr const std::optional<Value>& FirstValue() const { return first; }

 private:
  std::array<char, kLongestName> text{};
  std::size_t length;
  std::optional<Value> first;
};

using IntKey = SaveKey<std::int32_t>;
// A moment in Unix seconds (UTC), kept in 64 bits so it goes on past 2038.
using TimeKey = SaveKey<std::int64_t>;
using TextKey = SaveKey<std::string_view>;

}  // namespace tritile
