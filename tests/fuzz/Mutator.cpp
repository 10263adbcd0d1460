#include "Mutator.h"

#include <algorithm>
#include <array>

namespace tritile::fuzz {
namespace {

// The longest input made; longer ones only cost time.
constexpr std::size_t kLongestInput = 64 * 1024;

// Bytes at the edges of what readers expect.
constexpr std::array<char, 12> kEdgeBytes = {'\0', '\n', '\r', ' ', '"',    '\\',
                                             ',',  '#',  '-',  '9', '\x7f', '\xff'};

}  // namespace

Mutator::Mutator(std::uint64_t seed, std::vector<std::string> dictionary)
    : random(seed), words(std::move(dictionary)) {
  // Numbers at the edges of every integer type the game reads.
  for (const char* edge :
       {"0", "-1", "2147483647", "2147483648", "-2147483649", "4294967296", "9223372036854775807",
        "-9223372036854775808", "18446744073709551616", "1e999", "nan", "0.5"}) {
    words.emplace_back(edge);
  }
}

std::size_t Mutator::Below(std::size_t bound) {
  return bound == 0 ? 0 : static_cast<std::size_t>(random() % bound);
}

void Mutator::MutateOnce(std::string& data, const std::string& other) {
  const std::size_t at = Below(data.size() + 1);
  switch (Below(9)) {
    case 0:
      if (!data.empty()) data[Below(data.size())] ^= static_cast<char>(1 << Below(8));
      break;
    case 1:
      if (!data.empty()) data[Below(data.size())] = static_cast<char>(random());
      break;
    case 2:
      data.insert(at, 1, kEdgeBytes[Below(kEdgeBytes.size())]);
      break;
    case 3:
      data.erase(at, Below(16) + 1);
      break;
    case 4: {
      // Repeat a piece, as a line or a field given twice.
      const std::size_t from = Below(data.size());
      const std::string piece = data.substr(from, Below(64) + 1);
      data.insert(std::min(at, data.size()), piece);
      break;
    }
    case 5:
    case 6:
      if (!words.empty()) data.insert(at, words[Below(words.size())]);
      break;
    case 7:
      if (!other.empty()) {
        // Splice: the start of this input, the end of the other.
        data = data.substr(0, at) + other.substr(Below(other.size()));
      }
      break;
    default:
      for (std::size_t n = Below(8) + 1; n > 0; --n) {
        data.insert(std::min(at, data.size()), 1, static_cast<char>(random()));
      }
      break;
  }
}

std::string Mutator::Mutate(const std::string& input, const std::string& other) {
  std::string data = input;
  for (std::size_t n = Below(8) + 1; n > 0; --n) MutateOnce(data, other);
  if (data.size() > kLongestInput) data.resize(kLongestInput);
  return data;
}

}  // namespace tritile::fuzz
