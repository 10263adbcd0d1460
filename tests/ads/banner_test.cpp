/*
 * Checks two ways of getting a banner on screen against the headless ad service: through the ad
 * gateway, and through a banner component of its own. The placement and the size tell which of the
 * two asked.
 */
#include <gtest/gtest.h>

#include "AdsGame.h"
#include "ads/AdUnits.h"
#include "ads/GameBanner.h"

namespace tritile {
namespace {

using testing::AdsGame;

TEST(Banner, TheGatewayShowsAFullWidthBannerAndHidesIt) {
  AdsGame game;
  game.ads->showBottomADBannar();
  // The banner was asked for before any frame had run; these six quarter-second frames let it come
  // up.
  game.Play(1.5);
  EXPECT_TRUE(game.headless.ads.IsBannerVisible());
  EXPECT_EQ(game.headless.ads.BannerPlacement(), AdUnits::banner);
  EXPECT_EQ(game.headless.ads.ShownBannerSize(), engine::BannerSize::FullWidth);
  EXPECT_TRUE(game.ads->IsBannerShown());

  game.ads->HideBanner();
  // No frame runs in between, so hiding must take effect within the call.
  EXPECT_FALSE(game.headless.ads.IsBannerVisible());
  EXPECT_FALSE(game.ads->IsBannerShown());
  EXPECT_TRUE(game.LogHas("[8.1] HideBanner()"));
}

TEST(Banner, GameBannerAsksForAPlainBannerOfItsOwnUnit) {
  AdsGame game;
  {
    engine::World::BuildScope scope(game.world);
    game.world.CreateObject("Banner").AddComponent<GameBanner>();
  }
  game.Play(1.5);
  EXPECT_TRUE(game.headless.ads.initialized());
  EXPECT_TRUE(game.headless.ads.IsBannerVisible());
  EXPECT_EQ(game.headless.ads.BannerPlacement(), AdUnits::gameBanner);
  EXPECT_EQ(game.headless.ads.ShownBannerSize(), engine::BannerSize::Standard);
}

}  // namespace
}  // namespace tritile
