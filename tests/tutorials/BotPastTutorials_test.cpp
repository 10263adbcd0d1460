// The bot meets each tutorial as a new player does, every level from a
// fresh save, and puts it away with its button: a tutorial on screen takes
// every press, so a bot that did not would never finish the level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/driver/DriverSession.h"
#include "platform/headless/RecordingAnalyticsBridge.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

using Json = nlohmann::json;
using Call = platform::RecordingAnalyticsBridge::Call;

TEST(BotPastTutorials, TheBotDismissesEachTutorialAndWinsItsLevel) {
  struct Case {
    int level;
    int savedStep;  // "ShowedTutorial" once the level's tutorial was scheduled
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{5, 7}, Case{11, 8}}) {
    SCOPED_TRACE(c.level);
    DriverSession session{DriverSession::Options{}};
    ::tests::ErrorLineGuard errors{session.headless().log};
    const Json answer = Json::parse(session.Execute("bot level " + std::to_string(c.level)));
    EXPECT_EQ(answer["result"], "win") << answer.dump();
    EXPECT_EQ(Json::parse(session.Execute("store get ShowedTutorial"))["value"], c.savedStep);
    const auto attributions = session.headless().analytics.EventNames(Call::SendAttributionEvent);
    EXPECT_EQ(std::count(attributions.begin(), attributions.end(), "af_tutorial_1_ok"), c.level == 1 ? 1 : 0);
  }
}

}  // namespace
}  // namespace tritile
