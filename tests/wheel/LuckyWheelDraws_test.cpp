// The lucky wheel's draws over many seeded wheels and spins: where the six
// rewards are laid out, and how often a spin wins what.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "foundation/SaveKeys.h"
#include "support/LevelScene.h"
#include "wheel/LuckyWheelClips.h"
#include "wheel/LuckyWheelEndAnim.h"
#include "wheel/WheelPlay.h"

namespace tritile::testing {
namespace {

// The cast comes first so that the division is not done in ints, where a share below one would
// come out as 0.
double Share(int count, int of) { return static_cast<double>(count) / of; }

TEST(LuckyWheelLayout, EveryRewardLandsOnEverySlotAlikeAndABoosterSlotShowsOneToThree) {
  LevelScene play;
  play.LoadAndWait(5);
  LuckyWheel& wheel = WheelIn(play.world);
  const std::map<std::string, std::pair<LuckyWheelRewardType, std::string>> coinSlots{
      {"30_coins", {LuckyWheelRewardType::coin, "30"}},
      {"50_coins", {LuckyWheelRewardType::coin, "50"}},
      {"200_coins", {LuckyWheelRewardType::coin, "200"}}};
  const std::map<std::string, LuckyWheelRewardType> boosterSlots{
      {"undo", LuckyWheelRewardType::undo}, {"hint", LuckyWheelRewardType::hint}, {"shuffle", LuckyWheelRewardType::shuffle}};
  // Layouts come in slot order, so both lists are sorted before they are compared; equal lists
  // mean that no reward is missing or doubled.
  std::vector<std::string> allNames(LuckyWheel::RewardNames().begin(), LuckyWheel::RewardNames().end());
  std::sort(allNames.begin(), allNames.end());

  constexpr int kWheels = 6000;
  std::map<std::string, std::array<int, LuckyWheel::kSlots>> landed;
  std::map<std::string, int> amounts;
  for (int n = 0; n < kWheels; ++n) {
    wheel.InitLuckyWheel();
    std::vector<std::string> names = wheel.rewards();
    ASSERT_EQ(names.size(), 6u);
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names, allNames) << "each reward once";
    for (std::size_t i = 0; i < 6; ++i) {
      // Read from the wheel again, because the copy in names has been sorted and no longer follows
      // the slots.
      const std::string& name = wheel.rewards()[i];
      const std::string shown = wheel.slot_texts[i]->text();
      ++landed[name][i];
      if (const auto coin = coinSlots.find(name); coin != coinSlots.end()) {
        EXPECT_EQ(wheel.slot_types[i], coin->second.first);
        EXPECT_EQ(shown, coin->second.second);
        EXPECT_EQ(wheel.slot_images[i]->sprite(), wheel.icon_coin);
      } else {
        // A name found in neither table makes at() throw instead of passing as a booster.
        EXPECT_EQ(wheel.slot_types[i], boosterSlots.at(name)) << name;
        ++amounts[shown];
      }
    }
    // EXPECT does not end a test, so without this one wrong rule would be reported again for
    // thousands of wheels.
    if (::testing::Test::HasFailure()) return;
  }
  for (const auto& [name, slots] : landed) {
    for (std::size_t i = 0; i < 6; ++i) {
      // In 6000 wheels a reward should land on a slot about 1000 times, with a standard deviation
      // near 29; 0.025 allows 150 either way.
      EXPECT_NEAR(Share(slots[i], kWheels), 1.0 / 6, 0.025) << name << " on slot " << i;
    }
  }
  ASSERT_EQ(amounts.size(), 3u) << "1, 2 and 3 only";
  for (const std::string amount : {"1", "2", "3"}) {
    // Three of the six slots hold boosters, so 6000 wheels show 18000 amounts, about 6000 of each.
    EXPECT_NEAR(Share(amounts[amount], 3 * kWheels), 1.0 / 3, 0.02) << amount;
  }
}

TEST(LuckyWheelOdds, ATenthAreJackpotsSplitInHalfAndTheRestSlotZeroOrTwoAlike) {
  LevelScene play;
  // A player past the tutorials: level 5's tile-bomb tip would hold the tap.
  play.LoadAndWait(5, [](SaveStore& save) { save.SetInt(keys::ShowedTutorial, 11); });
  // Opening the popup lays the wheel out. The spins below then call StartRotation directly, past
  // the ad and the button's lock.
  play.TapButton("Canvas/LuckyWheelButton");
  play.Step();
  LuckyWheel& wheel = WheelIn(play.world);
  ASSERT_TRUE(wheel.laidOut());
  auto& end = *play.world.Find("Canvas/LuckyWheelPopup/Panel/Wheel")->GetComponent<LuckyWheelEndAnim>();
  const std::vector<std::string> layout = wheel.rewards();

  constexpr int kSpins = 20000;
  int jackpotCoins = 0;
  int jackpotHints = 0;
  std::array<int, LuckyWheel::kSlots> won{};
  for (int n = 0; n < kSpins; ++n) {
    wheel.StartRotation();
    const int stop = wheel.wheelRotation->GetInteger(LuckyWheelClips::kParameter);
    // This is -1 for a jackpot, since no slot shows 500 coins or 5 hints; the value is used in the
    // other branch alone.
    const int slot = SlotPaying(wheel, wheel.actualRewardType, wheel.actualRewardCount);
    if (stop == LuckyWheelClips::kStopOnJackpot) {
      const bool coins = wheel.actualRewardType == LuckyWheelRewardType::coin && wheel.actualRewardCount == 500;
      const bool hints = wheel.actualRewardType == LuckyWheelRewardType::hint && wheel.actualRewardCount == 5;
      ASSERT_TRUE(coins || hints) << LuckyWheelRewardTypeName(wheel.actualRewardType) << " " << wheel.actualRewardCount;
      jackpotCoins += coins;
      jackpotHints += hints;
    } else {
      ASSERT_GE(slot, 0) << "a slot's reward";
      ASSERT_EQ(stop, slot == 0 ? LuckyWheelClips::kStopOnSlot0 : LuckyWheelClips::kStopOnSlot2)
          << "the wheel is told to stop on the slot that pays";
      ++won[static_cast<std::size_t>(slot)];
    }
    // Ends the spin by hand, with no clip played and no time passing. StartRotation does nothing
    // while the wheel turns, so the next round needs this one ended.
    end.LuckyWheelEndAnimEvent();
  }
  EXPECT_EQ(wheel.paid(), kSpins);
  const int jackpots = jackpotCoins + jackpotHints;
  EXPECT_NEAR(Share(jackpots, kSpins), 0.10, 0.01);
  // Measured against the roughly 2000 jackpots, not all 20000 spins, hence the wider tolerance.
  EXPECT_NEAR(Share(jackpotCoins, jackpots), 0.5, 0.05);
  EXPECT_NEAR(Share(won[0], kSpins), 0.45, 0.015);
  EXPECT_NEAR(Share(won[2], kSpins), 0.45, 0.015);
  // The stop check above expects a slot 2 stop for every slot but 0, so a win on slot 3 could get
  // past it; these counts would show it.
  for (const std::size_t never : {1u, 3u, 4u, 5u}) EXPECT_EQ(won[never], 0) << "slot " << never;
  EXPECT_EQ(wheel.rewards(), layout) << "spins leave the layout as it was";
}

}  // namespace
}  // namespace tritile::testing
