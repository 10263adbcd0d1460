/*
 * Checks that the bundle of headless services hands out pointers to its own members, that its seed
 * fixes the random draws, and that its ads obey its device's network.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/HeadlessServices.h"

namespace tritile::platform {
namespace {

TEST(HeadlessServicesTest, FillsEveryServiceWithItsOwnMembers) {
  HeadlessServices headless(1u);
  const engine::Services services = headless.services();
  // Addresses are compared because a test inspects the member while the game uses the pointer, and
  // both must reach the same object.
  EXPECT_EQ(services.store, &headless.store);
  EXPECT_EQ(services.random, &headless.random);
  EXPECT_EQ(services.clock, &headless.clock);
  EXPECT_EQ(services.device, &headless.device);
  EXPECT_EQ(services.effects, &headless.effects);
  EXPECT_EQ(services.music, &headless.music);
  EXPECT_EQ(services.ads, &headless.ads);
  EXPECT_EQ(services.analytics, &headless.analytics);
  EXPECT_EQ(services.uris, &headless.uris);
  EXPECT_EQ(services.log, &headless.log);
}

TEST(HeadlessServicesTest, TheSeedDecidesTheDraws) {
  // Each call builds a fresh bundle, so no draw from an earlier run shifts the next one.
  auto draws = [](std::uint64_t seed) {
    HeadlessServices headless(seed);
    std::vector<int> values;
    for (int i = 0; i < 50; ++i) values.push_back(headless.services().random->Range(0, 1000));
    return values;
  };
  EXPECT_EQ(draws(11u), draws(11u));
  EXPECT_NE(draws(11u), draws(12u));
}

TEST(HeadlessServicesTest, CuttingTheDevicesNetworkStopsAdLoading) {
  HeadlessServices headless(1u);
  engine::AdService& ads = *headless.services().ads;
  headless.device.SetInternetReachable(false);
  ads.Load(engine::AdFormat::Rewarded, "rv");
  ads.Advance(60.0f);
  EXPECT_FALSE(ads.IsReady(engine::AdFormat::Rewarded, "rv"));
  headless.device.SetInternetReachable(true);
  // The load is requested again, since the first request was made while the network was down.
  ads.Load(engine::AdFormat::Rewarded, "rv");
  ads.Advance(60.0f);
  EXPECT_TRUE(ads.IsReady(engine::AdFormat::Rewarded, "rv"));
}

}  // namespace
}  // namespace tritile::platform
