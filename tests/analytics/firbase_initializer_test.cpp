/*
 * Starts a FirbaseInitializer for one frame, once with an analytics bridge and once without, and
 * checks that the log and ready() report the same outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnalyticsGame.h"
#include "analytics/FirbaseInitializer.h"

namespace tritile {
namespace {

using testing::AnalyticsGame;
using ::testing::ElementsAre;

TEST(FirbaseInitializerTest, StartChecksTheBridgeAndLogsTheOutcome) {
  struct Case {
    bool withBridge;
    bool ready;
    const char* outcome;
  };
  const Case cases[] = {
      {true, true, "[8.1] firebase init success."},
      {false, false, "Could not resolve all Firebase dependencies: MissingAnalyticsBridge"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withBridge);
    AnalyticsGame game(c.withBridge);
    auto& initializer =
        game.world.CreateObject("FirbaseInitializer").AddComponent<FirbaseInitializer>();
    game.world.Step(AnalyticsGame::kFrame);
    // ElementsAre matches the whole log in order, so a further line fails too; each case has a new
    // game and thus an empty log.
    EXPECT_THAT(game.Log(), ElementsAre("[8.1] firebase init Start.", c.outcome));
    EXPECT_EQ(initializer.ready(), c.ready);
  }
}

}  // namespace
}  // namespace tritile
