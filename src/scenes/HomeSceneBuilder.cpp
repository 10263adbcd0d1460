#include "scenes/HomeSceneBuilder.h"

#include "analytics/ZentuvaSDK.h"
#include "engine/World.h"
#include "home/BgDB.h"
#include "home/HomeManager.h"
#include "level/LevelMaps.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/MusicTracks.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/localization/Languages.h"
#include "scenes/SceneKit.h"

namespace tritile {

void BuildHomeScene(engine::World& world) {
  SceneKit kit(world);
  engine::GameObject& canvas = world.CreateCanvas();

  // Languages starts first, so the controller's own texts ("Lv. 12") are
  // written after the fixed labels have been translated.
  auto& languages = kit.Object("Languages", canvas).AddComponent<Languages>();
  // The controller writes the first-start values at once, before any
  // component of the scene (or the game) reads the save.
  engine::GameObject& controller = kit.Object("HomeController", canvas);
  auto& home = controller.AddComponent<HomeManager>();
  home.WriteFirstStartDefaults();

  // The run's shared instances; copies from a later visit remove themselves.
  world.CreateObject("LevelMaps").AddComponent<LevelMaps>();
  world.CreateObject("BgDB").AddComponent<BgDB>();
  world.CreateObject("ZentuvaSDK").AddComponent<ZentuvaSDK>();
  world.CreateObject("MusicManager").AddComponent<MusicManager>().songs = MusicTracks::Songs();
  world.CreateObject("SoundManager").AddComponent<SoundManager>();

  kit.Image("Background", canvas, "bg/01", {0, 0},
            {engine::World::kCanvasWidth, engine::World::kCanvasHeight});
  // A deep plum reads on every sky of the backgrounds.
  kit.Text("Title", canvas, "Tritile", {0, 560}, {900, 200}, 140).SetColor({0.36f, 0.22f, 0.45f, 1});

  engine::GameObject& coins = kit.Object("CoinCounter", canvas, {-300, 860}, {300, 90});
  kit.Image("Icon", coins, "ui/coin", {-110, 0}, {80, 80});
  home.coinText = kit.Text("Count", coins, "0", {40, 0}, {200, 80}, 48,
                           engine::TextAlignment::MiddleLeft);
  engine::GameObject& paws = kit.Object("PawCoinCounter", canvas, {200, 860}, {300, 90});
  kit.Image("Icon", paws, "ui/pawCoin", {-110, 0}, {80, 80});
  home.pawCoinText = kit.Text("Count", paws, "0", {40, 0}, {200, 80}, 48,
                              engine::TextAlignment::MiddleLeft);

  // The start button and its three looks; the controller picks one.
  engine::Button& start = kit.Button("StartButton", canvas, "ui/buttonGreen", "", {0, -420},
                                     {560, 170}, {});
  start.AddMessage(controller, "HomeSceneStartButtonClicked");
  engine::GameObject& button = start.gameObject();
  home.startButtonImage = button.GetComponent<engine::Image>();
  home.normalStartButton = kit.Object("Normal", button, {0, 0}, {560, 170});
  languages.labels.homeStartButton =
      kit.Text("Label", *home.normalStartButton, "Start", {0, 0}, {540, 150}, 72);
  home.hardStartButton = kit.Object("Hard", button, {0, 0}, {560, 170});
  kit.Text("Label", *home.hardStartButton, "Start", {0, 10}, {540, 110}, 66);
  languages.labels.homeStartBtnHard =
      kit.Text("Badge", *home.hardStartButton, "Hard", {0, -55}, {300, 50}, 34);
  home.hardStartButton->SetActive(false);
  home.superHardStartButton = kit.Object("SuperHard", button, {0, 0}, {560, 170});
  kit.Text("Label", *home.superHardStartButton, "Start", {0, 10}, {540, 110}, 66);
  languages.labels.homeStartBtnSuperHard =
      kit.Text("Badge", *home.superHardStartButton, "Super Hard", {0, -55}, {360, 50}, 34);
  home.superHardStartButton->SetActive(false);
}

}  // namespace tritile
