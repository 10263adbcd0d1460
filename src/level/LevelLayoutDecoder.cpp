#include "level/LevelLayoutDecoder.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "level/LevelDataError.h"

namespace tritile {
namespace {

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  parts.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

[[noreturn]] void Reject(int level, std::string_view code, const char* why) {
  throw LevelDataError(level, "Level " + std::to_string(level) + ": tile code \"" +
                                  std::string(code) + "\" " + why);
}

// Only the canonical spelling is accepted: four digits for layers 1 to 9,
// five for 10 to 18. The row of a layer-1 code is read from its fourth
// character, which is only the row when nothing pads the number.
int ParseCode(int level, std::string_view code) {
  const bool digitsOnly = !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  if (!digitsOnly || code.size() > 5) Reject(level, code, "is not a number");
  int value = 0;
  for (char c : code) value = value * 10 + (c - '0');
  const int layer = value / 1000;
  if (layer < 1 || layer > DecodedLevel::maxLayers) Reject(level, code, "has a layer outside 1 to 18");
  if (code.front() == '0') Reject(level, code, "has a leading zero");
  if ((value % 100) / 10 > 7) Reject(level, code, "has a column outside 0 to 7");
  if (value % 10 > 8) Reject(level, code, "has a row outside 0 to 8");
  return value;
}

}  // namespace

DecodedLevel LevelLayoutDecoder::Decode(int level, std::string_view layout) {
  // An empty layout is a level the table never filled, not one bad tile.
  if (layout.empty()) {
    throw LevelDataError(level, "Level " + std::to_string(level) + " has no layout");
  }
  const std::vector<std::string_view> parts = SplitAtCommas(layout);
  const int count = static_cast<int>(parts.size());
  if (count % 3 != 0) {
    throw LevelDataError(level,
                         "Total tile count: " + std::to_string(count) + " can't be divided by 3!");
  }
  DecodedLevel decoded;
  decoded.totalTileCount = count;
  // Every code is checked before any is kept, so each layer's list is made
  // once at its final size.
  std::vector<int> values;
  values.reserve(parts.size());
  std::array<std::size_t, DecodedLevel::maxLayers> perLayer{};
  for (std::string_view part : parts) {
    values.push_back(ParseCode(level, part));
    ++perLayer[static_cast<std::size_t>(values.back() / 1000 - 1)];
  }
  for (std::size_t i = 0; i < perLayer.size(); ++i) decoded.allActiveLayerCords[i].reserve(perLayer[i]);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const int value = values[i];
    const int layer = value / 1000;
    decoded.totalLayers = std::max(decoded.totalLayers, layer);
    decoded.allActiveLayerCords[static_cast<std::size_t>(layer - 1)].push_back(value % 1000);
    if (layer == 1) {
      const float row = static_cast<float>(parts[i][3] - '0');
      decoded.bottomMinY = std::min(decoded.bottomMinY, row);
      decoded.bottomMaxY = std::max(decoded.bottomMaxY, row);
    }
  }
  decoded.bottomCenterY =
      decoded.bottomMinY + (decoded.bottomMaxY - decoded.bottomMinY) * 0.5f;
  return decoded;
}

}  // namespace tritile
