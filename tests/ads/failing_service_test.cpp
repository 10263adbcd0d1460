#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ads/InterstitialRun.h"
#include "ads/ZentuvaADs.h"
#include "engine/World.h"
#include "engine/services/AdService.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "platform/headless/HeadlessServices.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

// A service whose every call fails, as a broken platform library would.
class ThrowingAdService final : public engine::AdService {
 public:
  void Initialize() override { Fail(); }
  void SetListener(engine::AdListener*) override { Fail(); }
  void Load(engine::AdFormat, std::string_view) override { Fail(); }
  bool IsReady(engine::AdFormat, std::string_view) const override { Fail(); }
  bool Show(engine::AdFormat, std::string_view) override { Fail(); }
  bool IsShowingFullScreen() const override { return false; }
  void ShowBanner(std::string_view, engine::BannerSize) override { Fail(); }
  void HideBanner() override { Fail(); }

 private:
  [[noreturn]] static void Fail() { throw std::runtime_error("service gone"); }
};

// Every call is caught and traced; the gateway answers "nothing loaded"
// and the game goes on.
TEST(FailingAdService, EveryCallIsCaughtAndTracedAndNothingShows) {
  platform::HeadlessServices headless{7};
  ::tests::ErrorLineGuard errors{headless.log};
  ThrowingAdService failing;
  engine::Services services = headless.services();
  services.ads = &failing;
  engine::World world(services);
  world.Emplace<GlobalVariables>(&headless.log);
  world.Emplace<InterstitialRun>().stopInterstitialWhenFirstEnterGame = false;
  world.Emplace<SaveStore>(headless.store).SetInt(keys::HighestLevel, 30);
  ZentuvaADs* ads = nullptr;
  {
    engine::World::BuildScope scope(world);
    ads = &world.CreateObject("ZentuvaADs").AddComponent<ZentuvaADs>();
  }
  world.Step(0.25f);
  EXPECT_TRUE(ads->isAdmobInited);
  EXPECT_FALSE(ads->checkRewardVideoReady());
  ads->showRewardVideoWithAdScene();
  ads->TriggerInterstitialAd(InterstitialType::interstitial_enter_game_scene);
  ads->showBottomADBannar();
  EXPECT_FALSE(ads->IsBannerShown());
  ads->HideBanner();
  world.Step(0.25f);

  int caught = 0;
  for (const std::string& line : headless.log.lines()) {
    if (line.rfind("[8.1] catch error in ZentuvaADs! - ", 0) == 0) {
      ++caught;
      EXPECT_NE(line.find(" - e: service gone"), std::string::npos) << line;
    }
  }
  // SetListener, Initialize and the video's Load at the start; the ready
  // check; the show's ready check; the interstitial's ready check, Load and
  // the show's ready check; ShowBanner. HideBanner had no banner to hide.
  EXPECT_EQ(caught, 9);
  EXPECT_FALSE(ads->rewardFlag);
}

}  // namespace
}  // namespace tritile
