#include "scenes/GameSceneBuilder.h"

#include "ads/AdmobCrossSceneManager.h"
#include "boosters/HandSpecialTiles.h"
#include "engine/World.h"
#include "level/GameManager.h"
#include "levelend/AdmobManager.h"
#include "level/LevelGenerator.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/localization/Languages.h"
#include "scenes/BoardBuilder.h"
#include "scenes/BoosterRowBuilder.h"
#include "scenes/ComboBuilder.h"
#include "scenes/DebugPanelBuilder.h"
#include "scenes/LevelEffectsBuilder.h"
#include "scenes/LosePanelBuilder.h"
#include "scenes/LuckyWheelBuilder.h"
#include "scenes/PiggyBankBuilder.h"
#include "scenes/RatingPopupBuilder.h"
#include "scenes/RunOptions.h"
#include "scenes/SceneKit.h"
#include "scenes/SettingsPopupBuilder.h"
#include "scenes/ShopPopupsBuilder.h"
#include "scenes/SlotBarBuilder.h"
#include "scenes/TipBannerBuilder.h"
#include "scenes/TopBarBuilder.h"
#include "scenes/TutorialPopupBuilder.h"
#include "scenes/UnlockSlotPopupBuilder.h"
#include "scenes/WinPanelBuilder.h"
#include "scenes/TreasureBoxBuilder.h"

namespace tritile {

using engine::GameObject;
using engine::Handle;

void BuildGameScene(engine::World& world) {
  SceneKit kit(world);
  GameObject& canvas = world.CreateCanvas();
  const RunOptions* options = world.Get<RunOptions>();
  const bool debug = options && options->debug;

  auto& languages = kit.Object("Languages", canvas).AddComponent<Languages>();
  world.CreateObject("SoundManager").AddComponent<SoundManager>();

  engine::Image& background =
      kit.Image("Background", canvas, "bg/01", {0, 0}, {engine::World::kCanvasWidth, engine::World::kCanvasHeight});

  // Managers first: the generator must fill the level before the level
  // controller starts and counts its tiles.
  GameObject& managers = kit.Object("Managers", canvas);
  auto& generator = managers.AddComponent<LevelGenerator>();
  auto& game = managers.AddComponent<GameManager>();
  // The bottom banner, and the rewards of the screens around the level.
  managers.AddComponent<AdmobCrossSceneManager>();

  // The panels, back to front. The layers fly in from above the screen and
  // pass behind the top bar.
  const Board board = BuildBoard(kit, canvas);
  const TopBar top = BuildTopBar(kit, canvas, debug);
  const SlotBar slotBar = BuildSlotBar(kit, canvas);
  const Combo combo = BuildCombo(kit, canvas);
  // The special tiles' effects start from the slot bar's groups.
  auto& specialTiles = slotBar.bar->AddComponent<HandSpecialTiles>();
  const BoosterRow boosterRow = BuildBoosterRow(kit, canvas);
  const LevelEffects effects = BuildLevelEffects(kit, canvas);
  const PiggyBankParts piggy = BuildPiggyBank(kit, canvas, *slotBar.hand);
  const ShopPopups shop = BuildShopPopups(kit, canvas);
  // The popups are modal: they are drawn above the board and the bars and
  // take the presses while open, wherever they stand in this list.
  const WinPanel win = BuildWinPanel(kit, canvas);
  const LosePanel lose = BuildLosePanel(kit, canvas);
  const UnlockSlotPopups unlockSlot =
      BuildUnlockSlotPopups(kit, canvas, *slotBar.hand->tileSlots[UnlockSlotPopup::kExtraSlots - 1]);
  const SettingsPopup settings = BuildSettingsPopup(kit, canvas, managers);
  // Asked after a win, over the win panel but beneath the popups of its
  // sequence (the chest, the photo): they come to the front in their turn
  // instead of playing unseen under the question.
  const RatingPopupParts rating = BuildRatingPopup(kit, canvas);
  rating.rating->gameObject().SetSiblingIndex(win.treasure->gameObject().GetSiblingIndex());
  if (debug) BuildDebugPanel(kit, canvas, game, board.layers);
  const TutorialPopups tutorials = BuildTutorialPopups(kit, canvas, *slotBar.hand, *boosterRow.boosters, generator, languages);
  game.showOnboardingTutorialsOnClick = [handle = tutorials.tutorials] { if (handle) handle->ShowOnboardingTutorialsOnClick(); };
  const TipBannerParts banner = BuildTipBanner(kit, canvas);

  // The wiring between them.
  Hand& hand = *slotBar.hand;
  SpecialButtons& boosters = *boosterRow.boosters;
  top.settingsButton->AddListener([menu = settings.menu] { if (menu) menu->SettingsButtonClicked(); });
  top.shopButton->AddListener([handle = shop.shop] { if (handle) handle->OpenShop(); });

  for (std::size_t i = 0; i < board.layers.size(); ++i) generator.tilesContainers[i] = board.layers[i];
  generator.tilePool = board.pool;
  generator.catFrames = effects.catFrames;
  game.catFrameCovers = effects.catFrameCovers;

  combo.end->handScript = hand;
  hand.comboAnim = combo.animator;
  specialTiles.handScript = hand;
  specialTiles.lightningContainer = effects.lightnings;
  boosters.handScript = hand;
  boosters.tilesContainer = board.board;
  shop.shop->speicalButtonsScript = boosters;
  shop.shop->tipBannerScript = banner.tips;
  boosters.shop = shop.shopObject;

  generator.backgroundImage = background;
  generator.topLevelText = top.caption;
  generator.tempTextTileTypes = top.tileTypesCaption;
  generator.gameManagerScript = game;
  generator.handScript = hand;
  generator.languageScript = languages;
  game.languagesScript = languages;
  game.handScript = hand;
  game.showGameWinPopup = [handle = win.popupManager] { if (handle) handle->ShowGameWinPopup(); };
  game.showLosePopup = [handle = win.popupManager] { if (handle) handle->ShowLosePopup(); };
  game.loseContainerText = lose.loseDescription;
  game.bombExplodeAnim = effects.bombExplode;
  game.catRunAnim = effects.catRun;
  hand.timerScript = top.timer;
  hand.gameManagerScript = game;
  Handle<HandSpecialTiles> specialHandle(specialTiles);
  hand.onFanBombGroup = [specialHandle] { if (specialHandle) specialHandle->SearchTargetTiles(); };
  hand.onFanBombTileCrushed = [specialHandle](GameObject& tile) {
    if (specialHandle) specialHandle->SendPropeller(tile);
  };
  hand.onLightningAnimMiddle = [specialHandle] { if (specialHandle) specialHandle->LightningCrush(); };
  game.onReviveShuffle = [handle = boosterRow.boosters] { if (handle) handle->DoShuffle(); };
  win.popupManager->timerScript = top.timer;
  win.popupManager->gameEndLoseAnimScript = lose.anim;
  win.popupManager->languagesScript = languages;
  win.anim->timerScript = top.timer;
  win.anim->gameManagerScript = game;
  win.treasure->speicalButtonsScript = boosters;
  lose.anim->gameManagerScript = game;
  win.popupManager->unlockSlotPopup = unlockSlot.popup;
  win.popupManager->ratingPopupScript = rating.rating;
  rating.rating->settingsMenuScript = settings.menu;
  unlockSlot.popup->handScript = hand;
  unlockSlot.popup->tipBannerScript = banner.tips;
  // The level's rewarded-ad flows and the buttons that ask for them.
  auto& admob = managers.AddComponent<AdmobManager>();
  admob.gameManagerScript = game;
  admob.losePopupScript = lose.anim;
  admob.winPopupScript = win.anim;
  admob.gameWin20StarScript = win.treasure;
  admob.speicalButtonsScript = boosters;
  admob.boosterIncreaseAnimScript = boosterRow.increase;
  admob.shopScript = shop.shop;
  admob.unlockSlotPopupScript = unlockSlot.popup;
  admob.tipBannerScript = banner.tips;
  admob.gameWinDoubleCoinButton = win.doubleCoinButton;
  Handle<AdmobManager> ads(admob);
  const auto bind = [ads](const Handle<engine::Button>& button, void (AdmobManager::*press)(engine::Button&)) {
    button->AddListener([ads, button, press] {
      if (ads && button) ((*ads).*press)(*button);
    });
  };
  bind(lose.reviveByAdButton, &AdmobManager::ReviveByAdBtnClicked);
  bind(lose.reviveByCoinButton, &AdmobManager::ReviveByCoinBtnClicked);
  bind(win.treasureClaimX2Button, &AdmobManager::GameWin20StarRewardX2BtnClicked);
  bind(win.treasureClaimButton, &AdmobManager::GameWin20StarRewardBtnClicked);
  bind(unlockSlot.watchAdButton, &AdmobManager::UnlockSlotWatchAdButtonClicked);
  bind(shop.watchAdButton, &AdmobManager::BoosterButtonClicked);
  win.doubleCoinButton->AddListener([ads] { if (ads) ads->GameWinDoubleCoinBtnClicked(); });
  // The treasure box, paid after its ad.
  ConnectTreasureBox(BuildTreasureBox(kit, canvas, boosters), admob);
  BuildLevelLuckyWheel(kit, canvas, admob, boosters);
  // The piggy bank: coins of crushed coin tiles fly to it, its ad breaks it.
  hand.onCoinsCollected = [coins = piggy.coinsFly](const std::vector<int>& slots) {
    if (coins) coins->LaunchTileCoins(slots);
  };
  admob.piggyBankReward = [end = piggy.popupEnd] { if (end) end->StartEmptying(); };
  bind(piggy.watchButton, &AdmobManager::PiggyButtonClicked);
}

}  // namespace tritile
