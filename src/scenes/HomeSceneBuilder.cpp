#include "scenes/HomeSceneBuilder.h"

#include "ads/AdmobCrossSceneManager.h"
#include "engine/World.h"
#include "home/HomeManager.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/localization/Languages.h"
#include "scenes/CoinCountersBuilder.h"
#include "scenes/PhotoWallNoticeBuilder.h"
#include "scenes/SceneKit.h"
#include "scenes/StartButtonBuilder.h"
#include "scenes/TipBannerBuilder.h"
#include "scenes/home/DailyRewardBuilder.h"
#include "scenes/home/HomeFlowBuilder.h"
#include "scenes/home/HomeLuckyWheelBuilder.h"
#include "scenes/home/HomeNavigatorBuilder.h"
#include "scenes/home/HomePagesBuilder.h"
#include "scenes/home/HomeShopAndSettingsBuilder.h"
#include "scenes/home/LevelMapBuilder.h"
#include "scenes/home/MilestonePageBuilder.h"

namespace tritile {
namespace {

constexpr engine::Vec2 kTitleAt{0, 560};
constexpr engine::Vec2 kTitleSize{900, 200};
constexpr float kTitleFont = 140;
// A deep plum reads on every sky of the backgrounds.
constexpr engine::Color kTitleInk{0.36f, 0.22f, 0.45f, 1};

}  // namespace

void BuildHomeScene(engine::World& world) {
  SceneKit kit(world);
  engine::GameObject& canvas = world.CreateCanvas();

  // Languages starts first, so the controller's own texts ("Lv. 12") are
  // written after the fixed labels have been translated.
  kit.Object("Languages", canvas).AddComponent<Languages>();
  // The controller writes the first-start values at once, before any
  // component of the scene reads the save.
  engine::GameObject& controller = kit.Object("HomeController", canvas);
  auto& home = controller.AddComponent<HomeManager>();
  home.WriteFirstStartDefaults();
  // Hides the level's bottom banner; the rewards of the home popups.
  controller.AddComponent<AdmobCrossSceneManager>();

  world.CreateObject("SoundManager").AddComponent<SoundManager>();

  kit.Image("Background", canvas, "bg/01", {0, 0},
            {engine::World::kCanvasWidth, engine::World::kCanvasHeight});
  kit.Text("Title", canvas, "Tritile", kTitleAt, kTitleSize, kTitleFont).SetColor(kTitleInk);
  const CoinCounters counters = BuildCoinCounters(kit, canvas);
  const StartButton startButton = BuildStartButton(kit, canvas, controller);
  // One tip banner for the scene's tips ("Unlock CHALLENGE after Lv.10",
  // "Not enough coins."); made first so that every builder finds it, and
  // moved above every popup at the end.
  engine::GameObject& tipBanner = BuildTipBanner(kit, canvas).tips->gameObject();

  // The pages first, in draw order; each builder wires what it makes into
  // the components it adds to the controller object.
  BuildHomePages(kit, canvas, controller);

  BuildMilestonePage(kit, canvas, controller);

  BuildDailyRewardAtHome(kit, canvas, controller);

  // The bar of tabs lies over every page.
  BuildHomeNavigator(kit, canvas, controller);

  // The popups, over the pages and the bar.
  BuildLevelMap(kit, canvas, controller);

  BuildHomeLuckyWheel(kit, canvas, controller);

  BuildHomeShopAndSettings(kit, canvas, controller);

  BuildHomeFlow(kit, canvas, controller);

  // Over the page, when the win panel asked for the photo wall.
  BuildPhotoWallNotice(kit, canvas);
  tipBanner.SetAsLastSibling();

  home.coinText = counters.coins;
  home.pawCoinText = counters.pawCoins;
  home.startButtonImage = startButton.image;
  home.normalStartButton = startButton.normal;
  home.hardStartButton = startButton.hard;
  home.superHardStartButton = startButton.superHard;
}

}  // namespace tritile
