#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "level/LevelDataError.h"
#include "level/LevelLayoutDecoder.h"
#include "level/LevelTable.h"

namespace tritile {
namespace {

const std::string seedLayouts[] = {
    "1136,1146,1125,1135,1145,1155,1124,1134,1144,1154,1123,1133,1143,1153,1132,1142,"
    "2336,2325,2335,2345,2324,2334,2344,2323,2333,2343,2332",
    "1308,1328,1348,1368,2118,2138,2158,2178,10114,10134,10154,10174,17300,17320,17340,17360,"
    "18101,18121,18141,18161,3307"};

std::string Mutate(std::string text, std::mt19937& random) {
  static const std::string alphabet = "0123456789,,,-+ ax\n";
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int i = 0; i < edits; ++i) {
    const size_t at = text.empty() ? 0 : random() % (text.size() + 1);
    const char c = alphabet[random() % alphabet.size()];
    switch (random() % 4) {
      case 0: text.insert(text.begin() + static_cast<long>(at), c); break;
      case 1: if (at < text.size()) text.erase(at, 1); break;
      case 2: if (at < text.size()) text[at] = c; break;
      default: text.resize(at); break;
    }
  }
  return text;
}

// Whatever the text, the decoder either hands back a form the generator can
// walk without checks, or raises our own error; nothing else.
TEST(LevelLayoutDecoderFuzz, EveryTextDecodesSoundlyOrRaisesTheLevelError) {
  std::mt19937 random(20261223);
  int accepted = 0, rejected = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = Mutate(seedLayouts[i % 2], random);
    try {
      const DecodedLevel level = LevelLayoutDecoder::Decode(9, text);
      ++accepted;
      ASSERT_EQ(level.totalTileCount % 3, 0) << text;
      ASSERT_EQ(level.allActiveLayerCords.size(), 18u);
      size_t codes = 0;
      for (const auto& layer : level.allActiveLayerCords) {
        codes += layer.size();
        for (int cord : layer) {
          ASSERT_TRUE(cord >= 0 && cord < 1000 && (cord % 100) / 10 <= 7 && cord % 10 <= 8) << text;
        }
      }
      ASSERT_EQ(codes, static_cast<size_t>(level.totalTileCount)) << text;
      ASSERT_GE(level.totalLayers, 2);
      ASSERT_LE(level.totalLayers, 18);
      if (!level.LayerCords(1).empty()) {
        ASSERT_LE(level.bottomMinY, level.bottomMaxY) << text;
      }
    } catch (const LevelDataError& error) {
      ++rejected;
      ASSERT_EQ(error.Level(), 9);
    }
  }
  // Both ways must actually be taken, or the mutations prove nothing.
  EXPECT_GT(accepted, 500);
  EXPECT_GT(rejected, 500);
}

// The same for whole table files: loading reports and never throws or
// loses the entries it could read.
TEST(LevelLayoutDecoderFuzz, DamagedTableFilesLoadWithoutThrowing) {
  std::ostringstream out;
  LevelTable original;
  for (int level = 1; level <= LevelTable::levelCount; ++level) original.SetLevel(level, seedLayouts[level % 2], 0.5f);
  original.Write(out);
  const std::string text = out.str();
  std::mt19937 random(7);
  for (int i = 0; i < 20; ++i) {
    std::string damaged = text;
    const size_t header = text.find('\n') + 1;
    const size_t from = header + random() % (text.size() - header);
    damaged = damaged.substr(0, from) + Mutate(damaged.substr(from, 40), random) + damaged.substr(std::min(text.size(), from + 40));
    std::istringstream in(damaged);
    LevelTable table;
    std::vector<LevelTableIssue> issues;
    ASSERT_NO_THROW(issues = table.Load(in));
    int kept = 0;
    for (int level = 1; level <= LevelTable::levelCount; ++level) kept += table.mapStr[level] == original.mapStr[level];
    // One damaged stretch of 40 characters touches at most a few entries.
    EXPECT_GE(kept, LevelTable::levelCount - 4) << "at offset " << from;
  }
}

}  // namespace
}  // namespace tritile
