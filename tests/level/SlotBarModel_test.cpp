#include "level/SlotBarModel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace tritile {
namespace {

// A bar from a line of tags, one letter a tile; an upper-case letter has
// arrived in its slot, a lower-case one is still on its way. Ids count from 1.
SlotBarModel BarOf(const std::string& line) {
  SlotBarModel bar;
  int id = 0;
  for (char c : line) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ++id;
    bar.Insert(id, std::string(1, lower));
    bar.SetArrived(id, c != lower);
  }
  return bar;
}

std::string TagsOf(const SlotBarModel& bar) {
  std::string tags;
  for (const SlotBarEntry& e : bar.Entries()) tags += e.tag;
  return tags;
}

struct InsertCase {
  const char* bar;
  char tag;
  std::size_t position;
};

TEST(SlotBarModel, InsertsBehindTheLastTileOfItsPictureElseAtTheEnd) {
  const std::vector<InsertCase> cases = {
      {"", 'a', 0},  {"A", 'a', 1},     {"AB", 'a', 1},     {"ABB", 'b', 3},
      {"AB", 'c', 2}, {"AAB", 'a', 2},  {"aAbB", 'a', 2},   {"ABCDEF", 'b', 2},
  };
  for (const InsertCase& c : cases) {
    SlotBarModel bar = BarOf(c.bar);
    EXPECT_EQ(bar.InsertPosition(std::string(1, c.tag)), c.position) << c.bar << " + " << c.tag;
    EXPECT_EQ(bar.Insert(99, std::string(1, c.tag)), c.position) << c.bar << " + " << c.tag;
    EXPECT_EQ(bar.Entries()[c.position].id, 99);
    EXPECT_FALSE(bar.Entries()[c.position].arrived) << "a tile joins the bar still flying";
  }
}

TEST(SlotBarModel, EqualPicturesEndUpTogetherWhateverTheTapOrder) {
  SlotBarModel bar = BarOf("abcabcab");
  EXPECT_EQ(TagsOf(bar), "aaabbbcc");
}

struct TripleCase {
  const char* bar;
  bool found;
  int firstArrived;
  std::array<std::size_t, 3> entries;
};

TEST(SlotBarModel, FindsTheFirstRunOfThreeArrivedEqualTiles) {
  const std::vector<TripleCase> cases = {
      {"AAA", true, 0, {0, 1, 2}},
      {"BAAA", true, 1, {1, 2, 3}},
      {"AAAB", true, 0, {0, 1, 2}},
      {"AAABBB", true, 0, {0, 1, 2}},  // the first run wins
      {"AAaBBB", true, 2, {3, 4, 5}},  // a tile still flying does not count
      {"aAAA", true, 0, {1, 2, 3}},    // counted among the arrived only
      {"AA", false, 0, {}},
      {"AAa", false, 0, {}},
      {"AAB", false, 0, {}},
      {"", false, 0, {}},
  };
  for (const TripleCase& c : cases) {
    std::optional<SlotBarTriple> triple = BarOf(c.bar).FindTriple();
    ASSERT_EQ(triple.has_value(), c.found) << c.bar;
    if (!triple) continue;
    EXPECT_EQ(triple->firstArrived, c.firstArrived) << c.bar;
    EXPECT_EQ(triple->entries, c.entries) << c.bar;
  }
}

TEST(SlotBarModel, OnlyTheThirdOfItsPictureInARowCompletesAGroup) {
  // The last letter is the tile asked about (id = length of the line).
  const std::vector<std::pair<const char*, bool>> cases = {
      {"AAA", true},   {"BAAA", true},  {"AAAB", false}, {"A", false},
      {"AA", false},   {"AAAA", false},  // behind a group already complete
      {"AaA", false},  // one of the three is still flying
      {"AAa", false},  // so is the tile itself
  };
  for (const auto& [line, completes] : cases) {
    SlotBarModel bar = BarOf(line);
    const int last = static_cast<int>(std::string(line).size());
    EXPECT_EQ(bar.CompletesGroup(last), completes) << line;
  }
}

TEST(SlotBarModel, AFullBarOfArrivedTilesWithoutAGroupLoses) {
  EXPECT_TRUE(BarOf("AABBCCD").IsLost(7));
  EXPECT_FALSE(BarOf("AABBCCd").IsLost(7)) << "the last tile is still flying";
  EXPECT_FALSE(BarOf("AAABBCC").IsLost(7)) << "a group is about to be crushed";
  EXPECT_FALSE(BarOf("AABBCC").IsLost(7)) << "one slot free";
  EXPECT_TRUE(BarOf("AABBCCDE").IsLost(8)) << "with the extra slot";
  EXPECT_FALSE(BarOf("AABBCCD").IsLost(8));
}

TEST(SlotBarModel, UndoRecordKeepsTheInsertionOrderAndDropsCrushedTiles) {
  SlotBarModel bar;
  bar.Insert(1, "a");
  bar.Insert(2, "b");
  bar.Insert(3, "a");  // stands before 2 in the bar, but was inserted after it
  EXPECT_EQ(bar.UndoRecord(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(bar.LastInserted(), 3);

  bar.Insert(4, "a");
  for (int id : {1, 3, 4}) bar.Remove(id);  // the group of a is crushed
  EXPECT_EQ(bar.UndoRecord(), (std::vector<int>{2}));
  EXPECT_EQ(TagsOf(bar), "b");
  EXPECT_EQ(bar.LastInserted(), 2);

  bar.Remove(2);
  EXPECT_EQ(bar.LastInserted(), std::nullopt);
  EXPECT_EQ(bar.Count(), 0u);
}

TEST(SlotBarModel, ArrivalFollowsTheTileWhereverItStands) {
  SlotBarModel bar;
  bar.Insert(1, "a");
  bar.Insert(2, "b");
  bar.SetArrived(2, true);
  bar.Insert(3, "a");  // pushes 2 one place right
  EXPECT_EQ(bar.PositionOf(2), 2u);
  EXPECT_TRUE(bar.Entries()[2].arrived);
  bar.SetArrived(42, true);  // not in the bar: nothing happens
  EXPECT_EQ(bar.Count(), 3u);
}

}  // namespace
}  // namespace tritile
