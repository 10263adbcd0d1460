// The combo display above the slot bar: a big number that pops on every
// new group of a combo and settles, and nothing for the group that only
// opens the combo.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/Text.h"
#include "level/Hand.h"
#include "support/LevelScene.h"

namespace tritile {
namespace {

class ComboDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    play.Load(1);
    combo = play.world.Find("Canvas/Combo");
    ASSERT_NE(combo, nullptr);
  }
  // The display's scale frame by frame for `seconds` after a group.
  std::vector<float> ScalesAfterGroup(int comboIndex, double seconds) {
    play.hand().RunComboAnim(comboIndex);
    std::vector<float> scales;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      play.Step();
      scales.push_back(combo->localScale().x);
    }
    return scales;
  }
  testing::LevelScene play;
  engine::GameObject* combo = nullptr;
};

TEST_F(ComboDisplay, EachNewGroupPopsTheNumberPastItsSizeQuicklyAndItSettles) {
  for (int index : {2, 3, 4}) {
    const std::vector<float> scales = ScalesAfterGroup(index, 0.5);
    const auto peak = std::max_element(scales.begin(), scales.end());
    EXPECT_GE(*peak, 1.25f) << "x" << index;
    EXPECT_LE(peak - scales.begin(), 8) << "the peak comes within a tenth of a second or so";
    EXPECT_LT(scales.front(), 1.0f) << "it starts small";
    EXPECT_NEAR(scales.back(), 1.0f, 1e-3f) << "and settles at its size";
    EXPECT_EQ(combo->Find("ComboText")->GetComponent<engine::Text>()->text(), "x" + std::to_string(index));
  }
}

TEST_F(ComboDisplay, TheFirstGroupShowsNothingButOpensTheCombosTime) {
  play.hand().comboIndex = 1;
  const std::vector<float> scales = ScalesAfterGroup(1, 1.0);
  EXPECT_TRUE(std::all_of(scales.begin(), scales.end(), [](float s) { return s == 0.0f; }))
      << "no empty plate pops up";
  EXPECT_EQ(play.hand().comboIndex, 1) << "a second group now would be x2";
  EXPECT_TRUE(play.StepUntil([&] { return play.hand().comboIndex == 0; }, 0.5)) << "then the combo's time ends";
}

TEST_F(ComboDisplay, TheTenthGroupPopsHigherAndStaysLarger) {
  const std::vector<float> scales = ScalesAfterGroup(10, 0.5);
  EXPECT_GE(*std::max_element(scales.begin(), scales.end()), 1.5f);
  EXPECT_GT(scales.back(), 1.05f);
}

}  // namespace
}  // namespace tritile
