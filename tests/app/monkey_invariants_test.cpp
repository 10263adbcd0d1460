// The monkey's checks must catch what they are for; a checker that never
// fires would make its hour of play prove nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/driver/DriverSession.h"
#include "app/monkey/MonkeyInvariants.h"
#include "app/monkey/MonkeyPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Modal.h"
#include "level/GameManager.h"

namespace tritile {
namespace {

// Matches a piece of any failure recorded so far, so callers need not know the full text or its
// position.
bool Mentions(const MonkeyInvariants& checks, const std::string& text) {
  return std::any_of(
      checks.failures().begin(), checks.failures().end(),
      [&](const std::string& failure) { return failure.find(text) != std::string::npos; });
}

TEST(MonkeyInvariantsTest, NegativeStocksAndCountsBeyondTheirCapsAreCaught) {
  DriverSession session{DriverSession::Options{}};
  session.Execute("scene load HomeScene");
  MonkeyInvariants checks;
  // A clean first reading shows that the failures below come from the stored values alone. The
  // message's front() is safe on an empty list because gtest evaluates it only when the
  // expectation fails.
  checks.Check(session.world());
  EXPECT_TRUE(checks.failures().empty()) << checks.failures().front();

  session.Execute("store set Coins int -5");
  session.Execute("store set HintCount int -1");
  // One above the cap of 450, as 21 is one above 20 below, so a limit that is off by one would
  // show.
  session.Execute("store set CoinsInBank int 451");
  session.Execute("store set GameWinStars int 21");
  checks.Check(session.world());
  EXPECT_TRUE(Mentions(checks, "Coins below zero: -5"));
  EXPECT_TRUE(Mentions(checks, "HintCount below zero"));
  EXPECT_TRUE(Mentions(checks, "CoinsInBank outside 0 to 450: 451"));
  EXPECT_TRUE(Mentions(checks, "GameWinStars outside 0 to 20"));
}

TEST(MonkeyInvariantsTest, APopupWithoutAWayOutIsCaughtOnlyAfterItsTime) {
  // The run with a button is the control: the same popup for the same time must raise no failure.
  for (const bool withButton : {false, true}) {
    DriverSession session{DriverSession::Options{}};
    engine::GameObject& popup = session.world().CreateObject("StuckPopup");
    popup.AddComponent<engine::Modal>();
    if (withButton) session.world().CreateObject("Close", &popup).AddComponent<engine::Button>();
    MonkeyInvariants checks;
    // Checked once before time moves, then at 890 and at 890 + 20 = 910, which puts the limit
    // between those two.
    checks.Check(session.world());
    session.Execute("advance 890");
    checks.Check(session.world());
    EXPECT_TRUE(checks.failures().empty());
    session.Execute("advance 20");
    checks.Check(session.world());
    EXPECT_EQ(Mentions(checks, "a popup without a way out: StuckPopup"), !withButton);
  }
}

TEST(MonkeyInvariantsTest, ATileCountedTwiceOrATileBackFromItsCrushIsCaught) {
  DriverSession session{DriverSession::Options{}};
  session.Execute("scene load GameScene");
  session.Execute("advance 4");
  MonkeyInvariants checks;
  checks.Check(session.world());
  ASSERT_TRUE(checks.failures().empty()) << checks.failures().front();
  GameManager* manager = nullptr;
  session.world().ForEachInDrawOrder([&](engine::GameObject& object) {
    // Keeps the first manager found; without the test, a later object that has none would set the
    // pointer back to null.
    if (!manager) manager = object.GetComponent<GameManager>();
  });
  ASSERT_NE(manager, nullptr);
  ASSERT_GE(manager->allActiveTiles.size(), 2u);
  // One extra entry breaks two rules: the same tile is listed twice, and the count is one higher
  // than at the check above. That earlier check is needed for the second failure, which compares
  // with what was seen before.
  manager->allActiveTiles.push_back(manager->allActiveTiles.front());
  checks.Check(session.world());
  EXPECT_TRUE(Mentions(checks, "a tile counted twice"));
  EXPECT_TRUE(Mentions(checks, "tiles came back after their crush"));
}

// The same seed plays the same game: a failure found in the hour's run
// can be played again.
TEST(MonkeyPlayerTest, ASeedReplaysTheSameGame) {
  auto play = [](std::uint64_t seed) {
    MonkeyPlayer monkey(seed);
    for (int i = 0; i < 150; ++i) monkey.Act();
    // Frames and crushed tiles together stand for the whole game; the space keeps pairs such as 1
    // 23 and 12 3 apart.
    return std::to_string(monkey.figures().frames) + " " +
           std::to_string(monkey.invariants().tilesCrushed());
  };
  EXPECT_EQ(play(5), play(5));
}

}  // namespace
}  // namespace tritile
