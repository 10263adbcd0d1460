/*
 * Assembles two views of one bank on the level's canvas: a small entrance with a percentage bar,
 * and a popup with the full bar, a coin counter and the watch buttons. Between them it makes a
 * layer as large as the canvas for the coins that fly from the hand's slots. Objects are made
 * first and then put into the components' fields, so that the components act on the same animator,
 * fill and counter text. The caller gets handles to go on wiring with, among them a watch button
 * that still needs its handler.
 */
#include "scenes/PiggyBankBuilder.h"

#include <string>

#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ParticleEffect.h"
#include "piggybank/PiggyBankClips.h"
#include "piggybank/PiggyBankRules.h"
#include "piggybank/PiggyEndAnim.h"
#include "presentation/localization/LabelKeys.h"
#include "presentation/PiggyBankTuning.h"
#include "presentation/popups/PopupEndAnim.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

// The entrance, in its own units around its centre.
constexpr Vec2 kPigAt{0, 12};
constexpr Vec2 kPigSize{100, 100};
constexpr Vec2 kEntranceBarAt{0, -44};
constexpr Vec2 kEntranceBarSize{112, 28};
// The fill is 6 units smaller than its back in both directions, which leaves a rim of 3 units all
// round.
constexpr Vec2 kEntranceFillSize{106, 22};
// The number ends where its percent mark begins, a little right of the
// middle, so "100%" sits centred on the bar.
constexpr Vec2 kPercentAt{-26, -44};
constexpr Vec2 kPercentSize{64, 28};
// The number's box ends at -26 + 32 = 6 and the mark's box begins at 20 - 14 = 6. As the number is
// aligned right and the mark left, they stay joined with one digit as with three. Moving or
// resizing one box means adjusting the other.
constexpr Vec2 kPercentMarkAt{20, -44};
constexpr Vec2 kPercentMarkSize{28, 28};
constexpr float kEntranceFont = 24;

// The popup.
constexpr Vec2 kPanelSize{780, 1000};
constexpr Vec2 kTitleAt{0, 428};
constexpr Vec2 kTitleSize{600, 90};
constexpr float kTitleFont = 58;
// The button's right edge is at 330 + 45 = 375 of 390 and its top at 440 + 45 = 485 of 500, so
// both margins are 15 units.
constexpr Vec2 kCloseAt{330, 440};
constexpr Vec2 kCloseSize{90, 90};
constexpr Vec2 kCounterAt{0, 310};
constexpr Vec2 kCounterPlateSize{320, 84};
constexpr Vec2 kCounterCoinAt{-120, 0};
constexpr Vec2 kCounterCoinSize{70, 70};
// The text's box begins at 30 - 110 = -80, just right of the coin, which ends at -120 + 35 = -85.
// A wider box would run under the coin.
constexpr Vec2 kCounterTextAt{30, 0};
constexpr Vec2 kCounterTextSize{220, 70};
constexpr float kCounterFont = 46;
constexpr Vec2 kCoinsCaptionAt{0, 368};
constexpr Vec2 kLightSize{440, 440};
constexpr Vec2 kBankPictureAt{0, 90};
constexpr Vec2 kBankPictureSize{300, 300};
// The caption spans -117 to -73, in the gap between the bank picture's lower edge at 90 - 150 =
// -60 and the bar's upper edge at -150 + 28 = -122.
constexpr Vec2 kBonusAt{0, -95};
constexpr Vec2 kCaptionSize{400, 44};
constexpr float kCaptionFont = 32;
constexpr Vec2 kBarAt{0, -150};
// The bar, its fill, the stage labels and the coins' spawn marks are all laid out from this width,
// so a change here moves them together.
constexpr float kBarWidth = 620;
constexpr Vec2 kBarSize{kBarWidth, 56};
constexpr Vec2 kBarFillSize{kBarWidth - 12, 44};
constexpr float kBarFont = 34;
constexpr Vec2 kStageTextSize{160, 80};
constexpr float kStageFont = 26;
constexpr float kStageTextY = -225;
constexpr Vec2 kDescriptionAt{0, -290};
constexpr Vec2 kDescriptionSize{680, 60};
constexpr float kDescriptionFont = 32;
constexpr Vec2 kWatchAt{0, -385};
constexpr Vec2 kWatchSize{420, 120};
constexpr Vec2 kVideoIconAt{-140, 0};
constexpr Vec2 kVideoIconSize{76, 64};

// The fullness pictures: each a brighter glow and a bigger heap of coins.
std::string FullnessSprite(int n) { return "piggy/full" + std::to_string(n); }

}  // namespace

// The hand is read just for where its slots are at this moment, so they must stand at their places
// before the call.
PiggyBankParts BuildPiggyBank(SceneKit& kit, GameObject& canvas, const Hand& hand) {
  PiggyBankParts made;
  // The bank and the coin flight sit on an object of their own and not on the popup, which starts
  // hidden and would keep them from starting.
  GameObject& holder = kit.Object("PiggyBank", canvas);
  auto& bank = holder.AddComponent<PiggyBank>();
  auto& coinsFly = holder.AddComponent<SlotsForCoinsFly>();
  made.bank = bank;
  made.coinsFly = coinsFly;
  engine::Handle<PiggyBank> bankHandle(bank);

  // The entrance: a button over the pig, its bar with the percentage, and
  // the max text once the bank is full.
  // The pig and its bar take the presses for the button.
  GameObject& entrance = kit.Object("PiggyBankEntrance", canvas, PiggyBankParts::kEntranceAt, PiggyBankParts::kEntranceSize);
  entrance.AddComponent<engine::Button>().AddListener([bankHandle] {
    if (bankHandle) bankHandle->PiggyEntranceBtnClicked();
  });
  made.entrance = entrance;
  // The fullness pictures lie behind the pig: its glow, and the coins that
  // peek over its back.
  for (int n = 1; n <= PiggyBankRules::kFullnessPictures; ++n) {
    // Names and sprites count from 1 while the array counts from 0, so "PiggyMaxImage1" goes into
    // element 0. Each picture starts hidden, which is how an empty bank looks.
    GameObject& picture =
        kit.Image("PiggyMaxImage" + std::to_string(n), entrance, FullnessSprite(n), kPigAt, kPigSize).gameObject();
    picture.SetActive(false);
    bank.piggyMaxImages[static_cast<std::size_t>(n - 1)] = picture;
  }
  // Made after the fullness pictures, which have the same place and size, so that the pig covers
  // all but their glow and the coins at its back.
  engine::Image& pig = kit.Image("Pig", entrance, "ui/piggy", kPigAt, kPigSize, true);
  auto& pigAnimator = pig.gameObject().AddComponent<engine::Animator>(PiggyBankClips::Bank());
  pig.gameObject().AddComponent<PiggyEndAnim>().piggyAnimator = pigAnimator;
  kit.Image("BarBack", entrance, "ui/barBack", kEntranceBarAt, kEntranceBarSize, true);
  engine::Image& entranceFill = kit.Image("BarFill", entrance, "ui/barFill", kEntranceBarAt, kEntranceFillSize);
  entranceFill.SetFillMethod(engine::FillMethod::Horizontal);
  // Progress is shown by the fill amount and not by resizing the image; 0 is an empty bar.
  entranceFill.SetFillAmount(0);
  engine::Text& percent = kit.Text("Percent", entrance, "0", kPercentAt, kPercentSize, kEntranceFont,
                                   engine::TextAlignment::MiddleRight);
  percent.SetFontRole("outlined");
  engine::Text& mark = kit.Text("PercentMark", entrance, "%", kPercentMarkAt, kPercentMarkSize, kEntranceFont,
                                engine::TextAlignment::MiddleLeft);
  mark.SetFontRole("outlined");
  // "MAX" reads the same in every language of the game, as "%" does.
  engine::Text& max = kit.Text("MaxText", entrance, "MAX", kEntranceBarAt, kEntranceBarSize, kEntranceFont);
  max.SetFontRole("outlined");
  // "MAX" lies over the same bar as the number and its mark, so they must not show together. The
  // bar starts with the number, and the bank gets the objects to switch between them.
  max.gameObject().SetActive(false);
  bank.piggyAnimator = pigAnimator;
  bank.piggySlider = entranceFill;
  bank.piggyPercentNumber = percent;
  bank.piggyPercentMark = mark.gameObject();
  bank.piggyMaxText = max.gameObject();

  // The layer of the tile coins, over the board and the bar, with a start
  // point on each of the seven slots.
  GameObject& coins = kit.Object("PiggyCoins", canvas, {0, 0}, {engine::World::kCanvasWidth, engine::World::kCanvasHeight});
  // Each origin is registered even when the hand has no slot for its index; it then keeps the
  // default place that Object gave it. A slot's position is copied once, so an origin does not
  // follow a slot that moves later.
  for (int k = 0; k < SlotsForCoinsFly::kOriginCount; ++k) {
    GameObject& origin = kit.Object("CoinOrigin" + std::to_string(k), coins);
    const auto index = static_cast<std::size_t>(k);
    if (index < hand.tileSlots.size() && hand.tileSlots[index]) origin.SetPosition(hand.tileSlots[index]->position());
    coinsFly.coinsOriginPositions[index] = origin;
  }
  coinsFly.coinParent = coins;
  coinsFly.piggyBankEntrance = entrance;
  coinsFly.piggyBankScript = bank;
  coinsFly.piggyAnimator = pigAnimator;

  // The popup.
  GameObject& popup = kit.Popup("PiggyBankPopup", canvas, kPanelSize, SceneKit::WhileOpen::playPauses);
  // Popup returns the backdrop, and its child "Panel" is the visible box. The contents go into the
  // box, so that their places count from the panel's centre and they move and shrink with it.
  GameObject& box = *popup.FindChild("Panel");
  made.popup = popup;
  bank.piggyBank = popup;
  // It closes as the other popups do: the panel shrinks away, then the
  // whole popup goes.
  auto& closing = AddClosingAnim(popup, "PiggyBankPopup");
  kit.Localize(kit.Text("Title", box, "Piggy Bank", kTitleAt, kTitleSize, kTitleFont), LabelKeys::piggyBank)
      .SetColor(SceneKit::kPanelInk);
  engine::Button& close = kit.Button("CloseButton", box, "ui/buttonRound", "X", kCloseAt, kCloseSize,
                                     [handle = engine::Handle<PopupEndAnim>(closing)] {
                                       if (handle) handle->CloseButtonClicked();
                                     });

  kit.Localize(kit.Text("CoinsCaption", box, "COINS", kCoinsCaptionAt, kCaptionSize, kCaptionFont), LabelKeys::piggyCoins)
      .SetColor(SceneKit::kPanelInk);
  GameObject& counter = kit.Plate("CoinCounter", box, kCounterAt, kCounterPlateSize).gameObject();
  auto& counterAnimator = counter.AddComponent<engine::Animator>(PiggyBankClips::CoinCounter());
  // Kept by reference because this coin is also the target of the coins that fly out of the bar
  // when the bank is broken.
  GameObject& counterCoin = kit.Image("Coin", counter, "ui/coin", kCounterCoinAt, kCounterCoinSize).gameObject();
  engine::Text& balance = kit.Text("Coins", counter, "0", kCounterTextAt, kCounterTextSize, kCounterFont);
  GameObject& sparkleObject = kit.Object("Sparkle", counter, kCounterCoinAt, kCounterCoinSize);
  auto& sparkle = sparkleObject.AddComponent<engine::ParticleEffect>("photoSparkle");
  // Playing on enable means that switching the object on is enough to start the sparkle, so the
  // object is left inactive until then.
  sparkle.SetPlayOnEnable(true);
  sparkleObject.SetActive(false);
  bank.coinsBulletin = balance;
  // The same text that the bank got as its bulletin: both components write to one counter, so a
  // change to how one uses it touches the other.
  coinsFly.bulletinNumber = balance;
  coinsFly.popupCoinBulletinAnimator = counterAnimator;
  coinsFly.coinBulletinParticle = sparkleObject;

  // Centred on the bank picture and made before it, the light shows as a ring that reaches 220 -
  // 150 = 70 units past the picture on each side.
  GameObject& light = kit.Image("LightEffect", box, "ui/light", kBankPictureAt, kLightSize).gameObject();
  light.SetActive(false);
  bank.piggyLightEffect = light;
  kit.Image("BankPicture", box, "ui/piggy", kBankPictureAt, kBankPictureSize);

  kit.Localize(kit.Text("BonusCaption", box, "BONUS", kBonusAt, kCaptionSize, kCaptionFont), LabelKeys::piggyBonus)
      .SetColor(SceneKit::kPanelInk);
  // Back, fill and amount are children of one object, which also carries the animator and the
  // emptying component, so the bar can be moved or animated as a whole.
  GameObject& bar = kit.Object("Bar", box, kBarAt, kBarSize);
  kit.Image("Back", bar, "ui/barBack", {0, 0}, kBarSize);
  engine::Image& fill = kit.Image("Fill", bar, "ui/barFill", {0, 0}, kBarFillSize);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  engine::Text& barText = kit.Text("Amount", bar, "0/450", {0, 0}, kBarSize, kBarFont);
  barText.SetFontRole("outlined");
  bank.fillSlider = fill;
  bank.fillBarText = barText;
  // The two stages under the bar, where the bank reaches them.
  const auto stageX = [](int amount) {
    // Maps a coin amount to an x along the bar, 0 at its left end and stage two at its right. With
    // stages of 300 and 450, as the labels read, stage one stands at 620 * 300 / 450 - 310 =
    // 103.3. The labels are children of the box and not of the bar, which works because the bar is
    // centred at x 0. The cast keeps the division from dropping fractions.
    return kBarWidth * static_cast<float>(amount) / PiggyBankTuning::piggyStageTwoCoin - kBarWidth / 2;
  };
  kit.Localize(kit.Text("StageOne", box, "300\nclaim", {stageX(PiggyBankTuning::piggyStageOneCoin), kStageTextY},
                        kStageTextSize, kStageFont),
               LabelKeys::piggyStageOneClaim)
      .SetColor(SceneKit::kPanelInk);
  // Stage two falls on the bar's right end at 310, where a label 160 wide would reach the panel's
  // edge at 390. Shifted left by 40, it ends at 350.
  kit.Localize(kit.Text("StageTwo", box, "450\nclaim", {stageX(PiggyBankTuning::piggyStageTwoCoin) - 40, kStageTextY},
                        kStageTextSize, kStageFont),
               LabelKeys::piggyStageTwoClaim)
      .SetColor(SceneKit::kPanelInk);

  // The bar empties when the bank is broken: twelve marks along it, from
  // its right end, send the coins to the counter.
  auto& barAnimator = bar.AddComponent<engine::Animator>(PiggyBankClips::EmptyingBar());
  auto& popupEnd = bar.AddComponent<PiggyPopupEndAnim>();
  GameObject& flying = kit.Object("FlyingCoins", box, {0, 0}, kPanelSize);
  for (int k = 0; k < PiggyPopupEndAnim::kCoinCount; ++k) {
    // The bar is cut into equal parts with a mark in the middle of each, hence the 0.5. With
    // twelve marks the first is at 310 - 620 * 0.5 / 12 = 284.2 and the last at -284.2, so the
    // order of the array runs from right to left.
    const float x = kBarWidth / 2 - kBarWidth * (static_cast<float>(k) + 0.5f) / PiggyPopupEndAnim::kCoinCount;
    popupEnd.coinsFlySpawnPositions[static_cast<std::size_t>(k)] =
        kit.Object("CoinSpawn" + std::to_string(k + 1), bar, {x, 0}, {1, 1});
  }
  popupEnd.coinsFlyContainer = flying;
  popupEnd.flyTarget = counterCoin;
  popupEnd.piggySliderAnimator = barAnimator;
  popupEnd.slotsForCoinsFlyScript = coinsFly;
  // The same fill that the bank got as its slider, so the emptying starts from whatever amount the
  // bank has shown.
  popupEnd.sliderFill = fill;
  popupEnd.closeButton = close;
  made.popupEnd = popupEnd;

  kit.Localize(kit.Text("Description", box, "Watch 3 videos to claim coins", kDescriptionAt, kDescriptionSize,
                        kDescriptionFont),
               LabelKeys::piggyDescription)
      .SetColor(SceneKit::kPanelInk);
  // With an empty handler Button adds no listener, so a press does nothing until the caller adds
  // one through the returned handle.
  engine::Button& watch = kit.Button("WatchButton", box, "ui/buttonGreen", "Claim", kWatchAt, kWatchSize, {});
  kit.Localize(watch, LabelKeys::claim);
  kit.Image("VideoIcon", watch.gameObject(), "ui/video", kVideoIconAt, kVideoIconSize);
  watch.gameObject().SetActive(false);
  // Has the place and size of the green button, so just one of the two should show at a time. Both
  // start hidden, and the bank gets both objects to choose between them.
  engine::Button& disabled = kit.Button("WatchButtonDisabled", box, "ui/button", "Watch", kWatchAt, kWatchSize, {});
  disabled.SetInteractable(false);
  kit.Localize(disabled, LabelKeys::piggyWatch);
  disabled.gameObject().SetActive(false);
  bank.watchButton = watch.gameObject();
  bank.watchButtonDisabled = disabled.gameObject();
  made.watchButton = watch;
  return made;
}

}  // namespace tritile
