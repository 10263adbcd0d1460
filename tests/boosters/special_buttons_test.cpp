/*
 * Checks how the booster buttons pick their look, keep their stock and take payment. Tests on a
 * MiniBoard fill its save first, then call InitBoostersStates and compare states, element
 * visibility and saved counts with what the save should lead to. Tests on a BoosterScene load a
 * level, tap tiles and buttons, and step until the tiles have settled. Visible and Expected both
 * give one flag per element in index order, so a single comparison covers a button's whole look.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "BoosterScene.h"
#include "MiniBoard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"

namespace tritile::testing {
namespace {

using Shown = std::array<bool, SpecialButtons::kElementCount>;

Shown Visible(const SpecialButtons::Elements& e) {
  Shown shown{};
  for (std::size_t i = 0; i < e.size(); ++i) shown[i] = e[i]->activeSelf();
  return shown;
}

// The position in a row is the element's index: ready shows 0, 1, 2 and 5, while useCoin shows
// just 0 and 7. Tests below read e[1], e[2], e[5] and e[7] directly, so a change in element order
// has to reach them too.
Shown Expected(BoosterState state) {
  switch (state) {
    case BoosterState::locked: return {true, false, false, false, false, false, true, false};
    case BoosterState::unlimited: return {true, true, false, false, true, true, false, false};
    case BoosterState::ready: return {true, true, true, false, false, true, false, false};
    case BoosterState::useCoin: return {true, false, false, false, false, false, false, true};
  }
  return {};
}

struct StateCase {
  int showedTutorial, currentLevel, highestLevel;
  std::array<int, 3> stock;  // undo, hint, shuffle
  // In the order of stock: undo, hint, shuffle. The loop below pairs both arrays with types[] by
  // index.
  std::array<BoosterState, 3> states;
};

TEST(BoosterStates, FollowTheTutorialsAndTheFirstVisitOfATutorialLevel) {
  using S = BoosterState;
  // Level 3 makes the hint unlimited in the last row, where the highest level is also 3, but not
  // in the third, where the highest is 40; with no hints left, that row expects useCoin. The first
  // row has 3 of each in stock and is still locked, so stock alone unlocks nothing.
  const StateCase cases[] = {
      {1, 2, 2, {3, 3, 3}, {S::locked, S::locked, S::locked}},
      {2, 2, 2, {3, 3, 3}, {S::unlimited, S::locked, S::locked}},
      {3, 3, 40, {3, 0, 3}, {S::ready, S::useCoin, S::locked}},
      {4, 4, 4, {0, 2, 0}, {S::useCoin, S::ready, S::unlimited}},
      {11, 3, 3, {0, 0, 0}, {S::useCoin, S::unlimited, S::useCoin}},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.showedTutorial << " " << c.currentLevel << " " << c.highestLevel);
    MiniBoard b;
    b.save.SetInt(keys::ShowedTutorial, c.showedTutorial);
    b.save.SetInt(keys::CurrentLevel, c.currentLevel);
    b.save.SetInt(keys::HighestLevel, c.highestLevel);
    b.save.SetInt(keys::UndoCount, c.stock[0]);
    b.save.SetInt(keys::HintCount, c.stock[1]);
    b.save.SetInt(keys::ShuffleCount, c.stock[2]);
    b.buttons->InitBoostersStates();
    const BoosterType types[] = {BoosterType::undo, BoosterType::hint, BoosterType::shuffle};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(b.buttons->State(types[i]), c.states[static_cast<std::size_t>(i)]) << i;
      EXPECT_EQ(Visible(b.buttons->Objects(types[i])), Expected(c.states[static_cast<std::size_t>(i)])) << i;
    }
  }
}

TEST(BoosterStock, AddingIsCappedAtNinetyNine) {
  // 98 + 5 would be 103 and is cut to 99. A stored 120 is above the cap already and comes down to
  // 99 as well, and 0 + 1 goes from nothing in stock to showing a count.
  const std::array<std::array<int, 3>, 4> cases = {{{98, 5, 99}, {120, 1, 99}, {0, 1, 1}, {40, 2, 42}}};
  for (const auto& [stored, added, result] : cases) {
    MiniBoard b;
    b.save.SetInt(keys::ShuffleCount, stored);
    b.buttons->InitBoostersStates();
    b.buttons->AddBoosterCount(BoosterType::shuffle, added);
    EXPECT_EQ(b.save.GetInt(keys::ShuffleCount), result);
    const auto& e = b.buttons->shuffleObjs;
    EXPECT_EQ(e[2]->GetComponent<engine::Text>()->text(), std::to_string(result));
    // A booster that had run out shows its stock again, not the price.
    EXPECT_TRUE(e[1]->activeSelf() && e[2]->activeSelf() && e[5]->activeSelf());
    EXPECT_FALSE(e[7]->activeSelf());
  }
}

TEST(BoosterStock, ALockedBoosterKeepsItsLookWhenStockIsAdded) {
  MiniBoard b;
  b.save.SetInt(keys::ShowedTutorial, 2);
  b.buttons->InitBoostersStates();
  // The 4 hints reach the save although the booster is locked: 7 is the 3 a new board starts with
  // plus 4.
  b.buttons->AddBoosterCount(BoosterType::hint, 4);
  EXPECT_EQ(b.save.GetInt(keys::HintCount), 7);
  EXPECT_EQ(Visible(b.buttons->hintObjs), Expected(BoosterState::locked));
  b.buttons->HintButtonClicked();
  EXPECT_EQ(b.save.GetInt(keys::HintCount), 7);
}

TEST(BoosterStock, TheLastUseShowsThePriceAndTheNextIsPaidWithCoins) {
  MiniBoard b;
  b.save.SetInt(keys::UndoCount, 1);
  b.save.SetInt(keys::Coins, 250);
  b.buttons->InitBoostersStates();
  TileClick& tile = b.AddTile(0, "star");
  // The first round takes the stock from 1 to 0; the second finds none left and pays 100 coins,
  // 250 down to 150.
  for (int use = 0; use < 2; ++use) {
    tile.SendTileToSlot();
    b.buttons->UndoButtonClicked();
    b.Step(70);
    // Makes the button pressable again, so a lock left by the first use can't decide how the
    // second turns out.
    b.buttons->undoObjs[0]->GetComponent<engine::Button>()->SetInteractable(true);
  }
  EXPECT_EQ(b.save.GetInt(keys::UndoCount), 0);
  EXPECT_EQ(b.save.GetInt(keys::Coins), 150);
  // The state stays ready although the price is on show: running out in play swaps the elements,
  // whereas InitBoostersStates run with no stock gives useCoin.
  EXPECT_EQ(b.buttons->State(BoosterType::undo), BoosterState::ready);
  EXPECT_TRUE(b.buttons->undoObjs[7]->activeSelf());
  EXPECT_FALSE(b.buttons->undoObjs[1]->activeSelf());
}

TEST(Undo, TakesTheLastTileBackAndLocksTheButtonForASecond) {
  BoosterScene s;
  s.LoadAndWait(30);
  TileClick* tile = s.FreeTiles()[0];
  const engine::Vec2 home = tile->gameObject().localPosition();
  s.Tap(tile->gameObject());
  ASSERT_TRUE(s.StepUntil([&] { return tile->currentState == TileState::inSlot; }));
  s.TapButton("Canvas/Boosters/UndoButton");
  auto* button = s.world.Find("Canvas/Boosters/UndoButton")->GetComponent<engine::Button>();
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(s.save().GetInt(keys::UndoCount), 2);
  ASSERT_TRUE(s.StepUntil([&] { return tile->currentState == TileState::origin; }));
  EXPECT_EQ(tile->gameObject().localPosition(), home);
  // 60 steps make one second, so the lock has run out whatever share of it the tile's way back
  // took.
  s.Step(60);
  EXPECT_TRUE(button->interactable());

  // Nothing left to take back: logged, locked, not paid.
  s.TapButton("Canvas/Boosters/UndoButton");
  EXPECT_EQ(s.save().GetInt(keys::UndoCount), 2);
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(s.Events("g_item_use").size(), 2u);
}

TEST(Undo, IsFreeOnItsTutorialLevel) {
  BoosterScene s;
  s.save().SetInt(keys::ShowedTutorial, 2);
  s.LoadAndWait(2, [](SaveStore& save) { save.SetInt(keys::HighestLevel, 2); });
  ASSERT_EQ(s.buttons().State(BoosterType::undo), BoosterState::unlimited);
  // Four uses against a stock of 3: if they were counted the stock would run out, so the unchanged
  // 3 shows that none is taken.
  for (int use = 0; use < 4; ++use) {
    TileClick* tile = s.FreeTiles()[0];
    s.Tap(tile->gameObject());
    ASSERT_TRUE(s.StepUntil([&] { return tile->currentState == TileState::inSlot; }));
    s.Step(60);
    s.TapButton("Canvas/Boosters/UndoButton");
    ASSERT_TRUE(s.StepUntil([&] { return tile->currentState == TileState::origin; }));
  }
  EXPECT_EQ(s.save().GetInt(keys::UndoCount), 3);
}

TEST(Hint, APressWithinASecondOfATapIsLoggedButDoesNothing) {
  BoosterScene s;
  s.LoadAndWait(30);
  TileClick* tile = s.FreeTiles()[0];
  s.Tap(tile->gameObject());
  const std::size_t inBar = 1;
  // The handler is called directly, so no step runs between the two presses. Both are logged, yet
  // the stock stays at 3 and the bar keeps the tapped tile.
  s.buttons().HintButtonClicked();
  s.buttons().HintButtonClicked();
  EXPECT_EQ(s.Events("g_item_use").size(), 2u);
  EXPECT_EQ(s.save().GetInt(keys::HintCount), 3);
  EXPECT_EQ(static_cast<std::size_t>(s.hand().TileCountInBar()), inBar);
  EXPECT_EQ(s.Events("g_item_use")[0].find("\"g_item_type\":\"hint\"") != std::string::npos, true);
}

TEST(Paying, ExactlyOneHundredCoinsPayForAUseWhileNinetyNineOpenTheOffer) {
  for (int coins : {100, 99}) {
    SCOPED_TRACE(coins);
    BoosterScene s;
    s.LoadAndWait(30, [coins](SaveStore& save) {
      // With no stock the press has to turn to the coins: 100 leaves 0 and starts the shuffle, 99
      // stays untouched and opens the popup.
      save.SetInt(keys::ShuffleCount, 0);
      save.SetInt(keys::Coins, coins);
    });
    s.TapButton("Canvas/Boosters/ShuffleButton");
    const bool paid = coins >= 100;
    EXPECT_EQ(s.save().GetInt(keys::Coins), paid ? 0 : 99);
    EXPECT_EQ(s.game().isShuffling, paid);
    EXPECT_EQ(s.world.Find("Canvas/BoosterPopup")->activeSelf(), !paid);
    EXPECT_EQ(s.Events("g_item_use").size(), paid ? 1u : 0u);
    if (!paid) {
      EXPECT_TRUE(s.world.Find("Canvas/BoosterPopup/Panel/ShuffleImage")->activeSelf());
      EXPECT_FALSE(s.world.Find("Canvas/BoosterPopup/Panel/UndoImage")->activeSelf());
    }
  }
}

}  // namespace
}  // namespace tritile::testing
