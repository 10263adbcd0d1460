#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/driver/DriverSession.h"

namespace tritile {
namespace {

using Json = nlohmann::json;

// The first two hundred levels played one after another through the home
// scene from a fresh install: twenty milestones and their popups, the first
// daily gift, the challenge tab's unlock. No visit may leave its popup
// sequence hanging behind the screen mask, and every won level must lead
// home and on to the next.
TEST(HomeRoadSweep, TheFirstTwoHundredLevelsLeaveNoHomeVisitStuck) {
  DriverSession session{DriverSession::Options{}};
  const Json answer = Json::parse(session.Execute("bot sweep 1 200 home"));
  ASSERT_FALSE(answer["error"].is_string()) << answer.dump();
  const Json& home = answer["home"];
  std::printf("levels won %d, visits %d, presses %d, milestones %s, unlocked %s\n", answer["win"].get<int>(),
              home["visits"].get<int>(), home["presses"].get<int>(), home["milestones"].dump().c_str(),
              home["unlocked"].dump().c_str());
  EXPECT_EQ(home["stuck"], 0) << home["problems"].dump();
  EXPECT_EQ(home["error"], 0) << home["problems"].dump();
  EXPECT_EQ(answer["error"], 0) << answer["problems"].dump();
  EXPECT_EQ(home["visits"], answer["win"]);
  EXPECT_GT(answer["win"].get<int>(), 100);
}

}  // namespace
}  // namespace tritile
