#include "scenes/GameSceneBuilder.h"

#include <memory>

#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "foundation/GlobalVariables.h"
#include "analytics/ZentuvaSDK.h"
#include "boosters/HandSpecialTiles.h"
#include "boosters/SpecialButtons.h"
#include "economy/Shop.h"
#include "home/BgDB.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/MusicTracks.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/localization/Languages.h"
#include "presentation/tips/TipBanner.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/LevelDebugPanel.h"
#include "level/LevelEndPanels.h"
#include "level/LevelGenerator.h"
#include "level/LevelMaps.h"
#include "level/Timer.h"
#include "scenes/RunOptions.h"
#include "scenes/SceneKit.h"

namespace tritile {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kBoardY = 80;
constexpr float kSlotBarY = -640;
constexpr float kSlotPitch = 126;
constexpr int kSlotMarkers = 8;
// Texts on the cream panels are written in a warm dark brown.
constexpr engine::Color kPanelInk{0.35f, 0.22f, 0.14f, 1.0f};
constexpr float kBoosterRowY = -820;
constexpr float kBoosterPitch = 300;
constexpr float kBoosterSize = 150;

// One booster button and its eight elements, in the order SpecialButtons
// indexes them: the button, badge, stock number, extra mark, "unlimited"
// mark, badge frame, lock mark and coin price.
SpecialButtons::Elements BoosterButton(SceneKit& kit, GameObject& row, const std::string& name,
                                       const std::string& sprite, float x, GameObject& handler,
                                       const std::string& message) {
  SpecialButtons::Elements e;
  engine::Button& button =
      kit.Button(name, row, sprite, "", {x, 0}, {kBoosterSize, kBoosterSize}, {});
  button.AddMessage(handler, message);
  GameObject& o = button.gameObject();
  const Vec2 corner{52, 52};
  e[0] = o;
  e[5] = kit.Image("BadgeFrame", o, "ui/badge", corner, {64, 64}).gameObject();
  e[1] = kit.Image("Badge", o, "ui/badge", corner, {56, 56}).gameObject();
  e[2] = kit.Text("Count", o, "0", corner, {56, 56}, 34).gameObject();
  e[3] = kit.Image("Extra", o, "ui/plus", corner, {40, 40}).gameObject();
  e[4] = kit.Text("Unlimited", o, "\u221E", corner, {56, 56}, 40).gameObject();
  e[6] = kit.Image("Lock", o, "ui/lock", {0, 0}, {80, 80}).gameObject();
  GameObject& price = kit.Image("CoinPrice", o, "ui/coin", {0, -62}, {120, 44}).gameObject();
  kit.Text("Amount", price, std::to_string(GlobalVariables::boostByCoinAmount), {14, 0}, {80, 44}, 30);
  e[7] = price;
  return e;
}

// The combo display: shows while a combo runs and tells the bar when it is
// over, so only groups crushed during the display count as a combo.
std::shared_ptr<const engine::AnimatorController> ComboController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("Combo");
    c->AddInteger("ComboIndex").AddTrigger("ComboMaxTrigger");
    auto hidden = std::make_shared<engine::AnimationClip>("Hidden", 0.0f);
    hidden->AddTrack("", engine::AnimatedProperty::ScaleX, {{0, 0.0f}});
    hidden->AddTrack("", engine::AnimatedProperty::ScaleY, {{0, 0.0f}});
    c->AddState("Hidden", hidden);
    // One state per combo step: an any-state transition never restarts the
    // state it leads to, so each new group moves the display on one step.
    for (int n = 1; n <= 9; ++n) {
      auto show = std::make_shared<engine::AnimationClip>("Combo" + std::to_string(n), 1.2f);
      show->AddTrack("", engine::AnimatedProperty::ScaleX, {{0, 0.6f}, {0.15f, 1.1f}, {0.3f, 1.0f}});
      show->AddTrack("", engine::AnimatedProperty::ScaleY, {{0, 0.6f}, {0.15f, 1.1f}, {0.3f, 1.0f}});
      show->AddEvent(1.2f, "ResetComboIndex");
      c->AddState("Combo" + std::to_string(n), show);
      c->AddAnyStateTransition("Combo" + std::to_string(n))
          .WhenInt("ComboIndex", engine::IntCompare::Equals, n);
    }
    auto max = std::make_shared<engine::AnimationClip>("Max", 1.4f);
    max->AddTrack("", engine::AnimatedProperty::ScaleX, {{0, 0.6f}, {0.2f, 1.3f}, {0.4f, 1.1f}});
    max->AddTrack("", engine::AnimatedProperty::ScaleY, {{0, 0.6f}, {0.2f, 1.3f}, {0.4f, 1.1f}});
    max->AddEvent(1.4f, "ResetComboIndex");
    c->AddState("Max", max);
    c->AddAnyStateTransition("Max").WhenTrigger("ComboMaxTrigger").AllowReentry();
    c->AddAnyStateTransition("Hidden").WhenInt("ComboIndex", engine::IntCompare::Equals, 0);
    return c;
  }();
  return controller;
}

}  // namespace

void BuildGameScene(engine::World& world) {
  SceneKit kit(world);
  GameObject& canvas = world.CreateCanvas();
  const RunOptions* options = world.Get<RunOptions>();

  // The shared instances: a copy that finds one already there removes itself.
  world.CreateObject("LevelMaps").AddComponent<LevelMaps>();
  world.CreateObject("BgDB").AddComponent<BgDB>();

  auto& languages = kit.Object("Languages", canvas).AddComponent<Languages>();
  world.CreateObject("SoundManager").AddComponent<SoundManager>();
  world.CreateObject("MusicManager").AddComponent<MusicManager>().songs = MusicTracks::Songs();
  world.CreateObject("ZentuvaSDK").AddComponent<ZentuvaSDK>();

  engine::Image& background =
      kit.Image("Background", canvas, "bg/01", {0, 0}, {engine::World::kCanvasWidth, engine::World::kCanvasHeight});

  // Managers first: the generator must fill the level before the level
  // controller starts and counts its tiles.
  GameObject& managers = kit.Object("Managers", canvas);
  auto& generator = managers.AddComponent<LevelGenerator>();
  auto& game = managers.AddComponent<GameManager>();

  GameObject& top = kit.Object("TopBar", canvas, {0, 850}, {1080, 220});
  engine::Text& caption = kit.Text("LevelCaption", top, "Level", {0, 30}, {600, 80}, 52);
  engine::Text& debugCaption = kit.Text("TileTypesCaption", top, "", {0, -20}, {600, 40}, 24);
  debugCaption.gameObject().SetActive(options && options->debug);
  GameObject& settingsPopup = kit.Popup("SettingsPopup", canvas, {720, 620});
  kit.Button("SettingsButton", top, "ui/buttonRound", "II", {-460, 30}, {110, 110},
             [&world, popup = engine::Handle<GameObject>(settingsPopup)] {
               (void)world;
               if (popup) popup->SetActive(true);
             });

  GameObject& timerObject = kit.Object("StarTimer", top, {0, -60}, {800, 40});
  auto& timer = timerObject.AddComponent<Timer>();
  kit.Image("TimerBack", timerObject, "ui/barBack", {0, 0}, {800, 36});
  engine::Image& fill = kit.Image("TimerFill", timerObject, "ui/barFill", {0, 0}, {792, 28});
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  timer.timerBar = fill;
  const float starX[3] = {800 * (60.0f / 300) - 400, 800 * (150.0f / 300) - 400, 800 * (240.0f / 300) - 400};
  for (int i = 0; i < 3; ++i) {
    timer.stars[static_cast<std::size_t>(i)] =
        &kit.Image("Star" + std::to_string(i + 1), timerObject, "ui/star", {starX[i], 0}, {56, 56}).gameObject();
  }

  GameObject& board = kit.Object("Board", canvas, {0, kBoardY}, {1080, 1300});
  GameObject& pool = kit.Object("TilePool", board);
  pool.SetActive(false);
  for (int i = 0; i < LevelGenerator::kLayerCount; ++i) {
    GameObject& layer = kit.Object("Layer" + std::to_string(i + 1), board);
    generator.tilesContainers[static_cast<std::size_t>(i)] = layer;
  }
  generator.tilePool = pool;

  GameObject& bar = kit.Object("SlotBar", canvas, {0, kSlotBarY}, {1060, 170});
  auto& hand = bar.AddComponent<Hand>();
  kit.Image("SlotBarBack", bar, "ui/slotBar", {0, 0}, {1060, 170});
  GameObject& slots = kit.Object("Slots", bar);
  for (int i = 0; i < kSlotMarkers; ++i) {
    float x = (static_cast<float>(i) - (kSlotMarkers - 1) / 2.0f) * kSlotPitch;
    engine::Image& marker = kit.Image("Slot" + std::to_string(i), slots, "ui/slot", {x, 0}, {118, 118});
    if (i >= hand.availableSlotsCount) marker.SetSprite("ui/slotLocked");
    hand.tileSlots.emplace_back(marker.gameObject());
  }
  hand.tilesInSlotContainer = kit.Object("TilesInSlot", bar);
  hand.tilesToDestoryContainer = kit.Object("TilesToDestroy", bar);

  GameObject& combo = kit.Object("Combo", canvas, {0, kSlotBarY + 150}, {400, 80});
  kit.Text("ComboText", combo, "x2", {0, 0}, {400, 80}, 64);
  auto& comboAnimator = combo.AddComponent<engine::Animator>(ComboController());
  combo.AddComponent<ComboEndAnim>().handScript = hand;
  hand.comboAnim = comboAnimator;

  auto& specialTiles = bar.AddComponent<HandSpecialTiles>();
  specialTiles.handScript = hand;

  GameObject& boosterRow = kit.Object("Boosters", canvas, {0, kBoosterRowY}, {1080, 180});
  auto& boosters = boosterRow.AddComponent<SpecialButtons>();
  boosters.handScript = hand;
  boosters.tilesContainer = board;
  boosters.undoObjs = BoosterButton(kit, boosterRow, "UndoButton", "ui/boosterUndo", -kBoosterPitch,
                                    boosterRow, "UndoButtonClicked");
  boosters.hintObjs =
      BoosterButton(kit, boosterRow, "HintButton", "ui/boosterHint", 0, boosterRow, "HintButtonClicked");
  boosters.shuffleObjs = BoosterButton(kit, boosterRow, "ShuffleButton", "ui/boosterShuffle",
                                       kBoosterPitch, boosterRow, "ShuffleButtonClicked");

  GameObject& catFrames = kit.Object("CatFrames", canvas, {0, kBoardY});
  for (std::size_t i = 0; i < GlobalVariables::catFrameLevels.size(); ++i) {
    engine::Image& frame = kit.Image("CatFrame" + std::to_string(i + 1), catFrames,
                                     "cat/frame" + std::to_string(i + 1), {0, 0}, {1000, 1200});
    frame.gameObject().SetActive(false);
    generator.catFrames.emplace_back(frame.gameObject());
    engine::Image& cover = kit.Image("Cover", frame.gameObject(), "cat/cover", {0, 0}, {1000, 1200});
    game.catFrameCovers.emplace_back(cover.gameObject());
  }
  engine::Image& catRun = kit.Image("CatRun", canvas, "cat/run", {0, 0}, {600, 400});
  catRun.gameObject().SetActive(false);
  // Full screen and catching presses: from the blast until the lose panel
  // opens, the board takes no more taps.
  engine::Image& explosion =
      kit.Image("BombExplode", canvas, "fx/explosion", {0, 0}, {1080, 1920}, true);
  explosion.gameObject().SetActive(false);
  specialTiles.lightningContainer = kit.Object("Lightnings", canvas);

  // The level shop and the booster offer the booster buttons open.
  GameObject& shopObject = kit.Object("Shop", canvas);
  auto& shop = shopObject.AddComponent<Shop>();
  engine::Handle<Shop> shopHandle(shop);
  shop.speicalButtonsScript = boosters;
  boosters.shop = shopObject;
  kit.Button("ShopButton", top, "ui/buttonRound", "+", {460, 30}, {110, 110},
             [shopHandle] { if (shopHandle) shopHandle->OpenShop(); });
  GameObject& shopPopup = kit.Popup("ShopPopup", canvas, {860, 980});
  GameObject& shopBox = *shopPopup.FindChild("Panel");
  engine::Text& shopTitle = kit.Text("Title", shopBox, "Shop", {0, 400}, {700, 90}, 60);
  shopTitle.SetColor(kPanelInk);
  languages.labels.gameBoosterShop = shopTitle;
  kit.Image("Coin", shopBox, "ui/coin", {-90, 300}, {60, 60});
  shop.coinsBulletin = kit.Text("CoinsText", shopBox, "0", {40, 300}, {240, 60}, 44);
  shop.coinsBulletin->SetColor(kPanelInk);
  const std::pair<const char*, const char*> buys[] = {
      {"BuyUndoButton", "ui/boosterUndo"}, {"BuyHintButton", "ui/boosterHint"}, {"BuyShuffleButton", "ui/boosterShuffle"}};
  for (int i = 0; i < 3; ++i) {
    const auto type = static_cast<BoosterType>(i);
    const float y = 150 - static_cast<float>(i) * 170;
    kit.Image(std::string(buys[i].first) + "Icon", shopBox, buys[i].second, {-220, y}, {130, 130});
    kit.Button(buys[i].first, shopBox, "ui/buttonGreen", std::to_string(Shop::kBoosterPrice), {140, y}, {300, 110},
               [shopHandle, type] { if (shopHandle) shopHandle->HandleBuy(type); });
  }
  kit.Button("CloseButton", shopBox, "ui/buttonRound", "X", {380, 440}, {90, 90},
             [shopHandle] { if (shopHandle) shopHandle->CloseShopButtonClicked(); });
  shop.shopPopup = shopPopup;

  GameObject& boosterPopup = kit.Popup("BoosterPopup", canvas, {760, 720});
  GameObject& offerBox = *boosterPopup.FindChild("Panel");
  engine::Text& offerTitle = kit.Text("Title", offerBox, "Free Booster", {0, 260}, {700, 90}, 54);
  offerTitle.SetColor(kPanelInk);
  languages.labels.gameFreeBooster = offerTitle;
  shop.boosterPopupUndoImage = kit.Image("UndoImage", offerBox, "ui/boosterUndo", {0, 60}, {220, 220}).gameObject();
  shop.boosterPopupHintImage = kit.Image("HintImage", offerBox, "ui/boosterHint", {0, 60}, {220, 220}).gameObject();
  shop.boosterPopupShuffleImage =
      kit.Image("ShuffleImage", offerBox, "ui/boosterShuffle", {0, 60}, {220, 220}).gameObject();
  engine::Handle<GameObject> offerHandle(boosterPopup);
  engine::Button& offerShop = kit.Button("ShopButton", offerBox, "ui/buttonGreen", "Shop", {0, -200}, {420, 110},
             [shopHandle, offerHandle] {
               if (offerHandle) offerHandle->SetActive(false);
               if (shopHandle) shopHandle->OpenShop();
             });
  languages.labels.homeShopTitle = offerShop.gameObject().GetComponentInChildren<engine::Text>(true);
  kit.Button("CloseButton", offerBox, "ui/buttonRound", "X", {330, 310}, {90, 90},
             [offerHandle] { if (offerHandle) offerHandle->SetActive(false); });
  shop.boosterPopup = boosterPopup;

  // End panels.
  GameObject& panels = kit.Object("EndPanels", canvas);
  auto& endPanels = panels.AddComponent<LevelEndPanels>();
  GameObject& win = kit.Popup("WinPanel", canvas, {860, 760});
  GameObject& winBox = *win.FindChild("Panel");
  for (int i = 0; i < 3; ++i) {
    engine::Image& star = kit.Image("Star" + std::to_string(i + 1), winBox, "ui/star",
                                    {static_cast<float>(i - 1) * 200, 160}, {170, 170});
    endPanels.winStars.emplace_back(star.gameObject());
  }
  engine::Handle<LevelEndPanels> endHandle(endPanels);
  engine::Button& proceed = kit.Button("ContinueButton", winBox, "ui/buttonGreen", "Continue",
                                       {0, -160}, {520, 130},
                                       [endHandle] { if (endHandle) endHandle->HomeClicked(); });
  languages.labels.gameGameWinContinue = proceed.gameObject().GetComponentInChildren<engine::Text>(true);
  GameObject& lose = kit.Popup("LosePanel", canvas, {860, 820});
  GameObject& loseBox = *lose.FindChild("Panel");
  engine::Text& loseTitle = kit.Text("Title", loseBox, "Failed", {0, 280}, {760, 100}, 64);
  loseTitle.SetColor(kPanelInk);
  languages.labels.gameGameLoseFailed = loseTitle;
  engine::Text& loseText = kit.Text("Description", loseBox, "", {0, 120}, {760, 180}, 36);
  loseText.SetColor(kPanelInk);
  game.loseContainerText = loseText;
  engine::Button& retry = kit.Button("RetryButton", loseBox, "ui/buttonGreen", "Retry",
                                     {0, -120}, {520, 120},
                                     [endHandle] { if (endHandle) endHandle->RetryClicked(); });
  languages.labels.gameGameLoseRetry = retry.gameObject().GetComponentInChildren<engine::Text>(true);
  engine::Button& loseHome = kit.Button("HomeButton", loseBox, "ui/button", "Home", {0, -280},
                                        {520, 110},
                                        [endHandle] { if (endHandle) endHandle->HomeClicked(); });
  languages.labels.homeHome = loseHome.gameObject().GetComponentInChildren<engine::Text>(true);

  // Settings popup: home and restart leave the level through the controller.
  GameObject& settingsBox = *settingsPopup.FindChild("Panel");
  engine::Text& settingsTitle = kit.Text("Title", settingsBox, "Settings", {0, 220}, {600, 90}, 60);
  settingsTitle.SetColor(kPanelInk);
  languages.labels.gameSettings = settingsTitle;
  engine::Button& quitHome = kit.Button("HomeButton", settingsBox, "ui/button", "Home", {0, 40}, {460, 110}, {});
  quitHome.AddMessage(managers, "QuitLevelHomeClicked");
  languages.labels.gameHome = quitHome.gameObject().GetComponentInChildren<engine::Text>(true);
  engine::Button& quitRestart = kit.Button("RestartButton", settingsBox, "ui/button", "Restart", {0, -100}, {460, 110}, {});
  quitRestart.AddMessage(managers, "QuitLevelRestartClicked");
  languages.labels.gameRestart = quitRestart.gameObject().GetComponentInChildren<engine::Text>(true);
  kit.Button("CloseButton", settingsBox, "ui/buttonRound", "X", {300, 250}, {90, 90},
             [popup = engine::Handle<GameObject>(settingsPopup)] {
               if (popup) popup->SetActive(false);
             });

  generator.backgroundImage = background;
  generator.topLevelText = caption;
  generator.tempTextTileTypes = debugCaption;
  generator.gameManagerScript = game;
  generator.handScript = hand;
  generator.languageScript = languages;
  game.languagesScript = languages;
  game.handScript = hand;
  game.timerScript = timer;
  game.gamePopupManagerScript = endPanels;
  game.bombExplodeAnim = explosion.gameObject();
  game.catRunAnim = catRun.gameObject();
  hand.timerScript = timer;
  hand.gameManagerScript = game;
  engine::Handle<HandSpecialTiles> specialHandle(specialTiles);
  hand.onFanBombGroup = [specialHandle] { if (specialHandle) specialHandle->SearchTargetTiles(); };
  hand.onFanBombTileCrushed = [specialHandle](GameObject& tile) {
    if (specialHandle) specialHandle->SendPropeller(tile);
  };
  hand.onLightningAnimMiddle = [specialHandle] { if (specialHandle) specialHandle->LightningCrush(); };
  engine::Handle<SpecialButtons> boostersHandle(boosters);
  game.onReviveShuffle = [boostersHandle] { if (boostersHandle) boostersHandle->DoShuffle(); };
  endPanels.winPanel = win;
  endPanels.losePanel = lose;
  endPanels.gameManagerScript = game;
  endPanels.timerScript = timer;

  if (options && options->debug) {
    GameObject& debug = kit.Object("DebugPanel", canvas, {0, -860}, {1080, 120});
    auto& panel = debug.AddComponent<LevelDebugPanel>();
    panel.gameManagerScript = game;
    panel.TileLayers.assign(generator.tilesContainers.begin(), generator.tilesContainers.end());
    engine::Handle<LevelDebugPanel> debugPanel(panel);
    float x = -450;
    auto add = [&](const char* name, const char* label, std::function<void()> fn) {
      kit.Button(name, debug, "ui/buttonSmall", label, {x, 0}, {140, 80}, std::move(fn));
      x += 150;
    };
    add("NextLevelButton", "Next", [debugPanel] { if (debugPanel) debugPanel->NextLevelButton(); });
    add("PreviousLevelButton", "Prev", [debugPanel] { if (debugPanel) debugPanel->PreviousLevelButton(); });
    add("WinButton", "Win", [debugPanel] { if (debugPanel) debugPanel->WinButtonClicked(); });
    add("AddCoinsButton", "Coins", [debugPanel] { if (debugPanel) debugPanel->AddCoinsBtnClicked(); });
    add("RemoveTileLayerButton", "Layer", [debugPanel] { if (debugPanel) debugPanel->RemoveTileLayer(); });
    add("ClearButton", "Clear", [debugPanel] { if (debugPanel) debugPanel->ClearButtonClicked(); });
    add("GoButton", "Go", [debugPanel] { if (debugPanel) debugPanel->GoButtonClicked(); });
  }

  // Last, so it shows above every popup.
  engine::Image& banner = kit.Image("TipBanner", canvas, "ui/tipBanner", {0, 300}, {820, 120});
  GameObject& bannerObject = banner.gameObject();
  bannerObject.AddComponent<engine::Animator>(TipBanner::Controller());
  auto& tips = bannerObject.AddComponent<TipBanner>();
  tips.tipBanner = bannerObject;
  tips.tipText = kit.Text("TipText", bannerObject, "", {0, 0}, {780, 100}, 40);
  bannerObject.SetActive(false);
  shop.tipBannerScript = tips;
}

}  // namespace tritile
