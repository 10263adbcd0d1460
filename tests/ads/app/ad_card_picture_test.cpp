#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "ads/ZentuvaADs.h"
#include "app/game/ScreenshotSession.h"
#include "support/ErrorLineGuard.h"
#include "support/OffscreenSdlSuite.h"

namespace tritile {
namespace {

struct Shot {
  std::string name;
  bool offline;
};

void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.name; }

using AdPicture = tests::OffscreenSdlSuite<Shot>;

SDL_Color PixelAt(SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
  Uint32 value = 0;
  std::memcpy(&value, row + x * surface.format->BytesPerPixel, sizeof value);
  SDL_Color colour{};
  SDL_GetRGBA(value, surface.format, &colour.r, &colour.g, &colour.b, &colour.a);
  return colour;
}

// What the player sees of a video on level 1: the card over the whole
// screen, in the window's own renderer. The picture is kept beside the
// build (ads_<name>.png) for a person to look at.
TEST_P(AdPicture, AVideoCoversTheWholeScreenOnlineAndNothingShowsOffline) {
  // As the command line gives them.
  std::vector<std::string> args = {"--screenshot", "ads.png", "--level", "1", "--lang", "en", "--seed", "7"};
  if (GetParam().offline) args.push_back("--offline");
  LaunchOptions options;
  ASSERT_FALSE(LaunchOptions::Parse(args, options));
  ASSERT_EQ(options.offline, GetParam().offline);
  std::string error;
  auto session = ScreenshotSession::Create(options, error);
  ASSERT_TRUE(session) << error;
  const ::tests::ErrorLineGuard errors(session->headless().log);
  session->Run();
  ZentuvaADs& ads = *ZentuvaADs::Instance(session->world());
  ads.rewardType = RewardType::rv_revive;
  ads.showRewardVideoWithAdScene();
  for (int frame = 0; frame < 60 * 3; ++frame) session->Step();
  session->Draw();
  const std::filesystem::path file =
      std::filesystem::path(TRITILE_BINARY_DIR) / ("ads_" + GetParam().name + ".png");
  ASSERT_TRUE(session->SavePng(file.string(), error)) << error;

  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(session->canvas().Capture(),
                                                                      SDL_FreeSurface);
  ASSERT_NE(shot, nullptr);
  // Corners of the screen, away from every label: the card's navy online,
  // the level's light sky and snow offline, and a banner is never drawn
  // there.
  for (const auto& [x, y] : {std::pair{20, 300}, std::pair{1060, 1300}}) {
    const SDL_Color c = PixelAt(*shot, x, y);
    const bool navy = c.r < 60 && c.g < 60 && c.b < 90;
    EXPECT_EQ(navy, !GetParam().offline) << x << "," << y << " is " << int(c.r) << " " << int(c.g) << " "
                                         << int(c.b);
    // The card is opaque: its own navy, with nothing of the level mixed in.
    if (!GetParam().offline) {
      EXPECT_NEAR(c.r, 26, 2);
      EXPECT_NEAR(c.g, 33, 2);
      EXPECT_NEAR(c.b, 56, 2);
    }
  }
  const engine::GameObject* countdown = session->world().Find("AdCanvas/AdCard/CountdownPlate/Countdown");
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->activeInHierarchy(), !GetParam().offline);
  EXPECT_EQ(session->world().Find("AdCanvas/AdBanner")->activeInHierarchy(), !GetParam().offline)
      << "the level's banner lies beneath the card; offline there is none";
}

INSTANTIATE_TEST_SUITE_P(Level1, AdPicture,
                         ::testing::Values(Shot{"video_card", false}, Shot{"offline", true}),
                         [](const ::testing::TestParamInfo<Shot>& shot) { return shot.param.name; });

}  // namespace
}  // namespace tritile
