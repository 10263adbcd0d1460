/*
 * Sets values and ranges on a Slider and reads back three effects: the stored value, the calls its
 * listeners get and the fill amount of a linked Image. Listeners and fill both derive from the
 * stored value, so a range change that moves or rescales it counts just like a direct set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(SliderTest, ValueIsClampedToTheRangeAndRoundedForWholeNumbers) {
  struct Case {
    bool whole;
    float in;
    float out;
  };
  // The tie 2.5 must go up to 3, where rounding ties to even would give 2. NaN passes through
  // ordinary comparisons unnoticed, so it has its own row and must end as 0.
  const Case cases[] = {
      {false, 2.5f, 2.5f}, {false, 12.0f, 10.0f}, {false, -3.0f, 0.0f},
      {true, 2.4f, 2.0f},  {true, 2.5f, 3.0f},    {true, 9.7f, 10.0f},
      {false, std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  for (const Case& c : cases) {
    Slider slider;
    slider.SetRange(0.0f, 10.0f);
    slider.SetWholeNumbers(c.whole);
    slider.SetValue(c.in);
    EXPECT_EQ(slider.value(), c.out) << "in " << c.in << (c.whole ? " whole" : "");
  }
}

TEST(SliderTest, RoundingNeverLeavesAFractionalRange) {
  Slider slider;
  slider.SetRange(0.5f, 2.5f);
  slider.SetWholeNumbers(true);
  // Rounding 2.6 gives 3, above the maximum, so the limit has to hold after rounding too, even
  // though 2.5 is not whole.
  slider.SetValue(2.6f);
  EXPECT_EQ(slider.value(), 2.5f);
}

TEST(SliderTest, ListenersHearRealChangesOnly) {
  Slider slider;
  slider.SetRange(0.0f, 10.0f);
  std::vector<float> heard;
  slider.AddValueChangedListener([&](float v) { heard.push_back(v); });

  slider.SetValue(5.0f);
  slider.SetValue(5.0f);
  slider.SetValue(20.0f);
  slider.SetValue(30.0f);  // clamps to the same 10
  slider.SetValueWithoutNotify(4.0f);
  EXPECT_THAT(heard, ElementsAre(5.0f, 10.0f));
  EXPECT_EQ(slider.value(), 4.0f);

  heard.clear();
  slider.SetRange(8.0f, 0.0f);  // reversed: put in order, 4 still fits
  EXPECT_THAT(heard, IsEmpty());
  // The silent 4 no longer fits, so the range change itself moves the value to 2 and must notify.
  slider.SetRange(0.0f, 2.0f);
  EXPECT_THAT(heard, ElementsAre(2.0f));
}

TEST(SliderTest, FillImageFollowsTheNormalizedValue) {
  World world{Services{}};
  GameObject& bar = world.CreateObject("Progress");
  Image& fill = world.CreateObject("Fill", &bar).AddComponent<Image>("ui/progress_fill");
  Slider& slider = bar.AddComponent<Slider>();
  slider.SetRange(10.0f, 20.0f);
  slider.SetValue(15.0f);
  slider.SetFillImage(&fill);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.5f);

  // The value stays 15 while its share drops from 5/10 to 5/20, so the fill must be refreshed
  // although no value changed.
  slider.SetRange(10.0f, 30.0f);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.25f);
  slider.SetNormalizedValue(1.0f);
  EXPECT_EQ(slider.value(), 30.0f);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
}

}  // namespace
}  // namespace engine
