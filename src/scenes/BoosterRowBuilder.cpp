#include "scenes/BoosterRowBuilder.h"

#include <string>

#include "boosters/BoosterTuning.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ParticleEffect.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

// Above the strip the bottom banner needs (AdOverlayParts::kBannerTop),
// price tags included: the level scene always keeps that room, so nothing
// moves when a banner comes or goes.
constexpr Vec2 kRowAt{0, -700};
constexpr Vec2 kRowSize{1080, 180};
constexpr float kPitch = 300;
constexpr Vec2 kButtonSize{150, 150};
// The badge and its marks sit on the button's upper right corner.
constexpr Vec2 kCorner{52, 52};
constexpr Vec2 kBadgeFrameSize{64, 64};
constexpr Vec2 kBadgeSize{56, 56};
constexpr float kCountFont = 34;
constexpr Vec2 kExtraSize{40, 40};
constexpr float kUnlimitedFont = 40;
constexpr Vec2 kLockSize{80, 80};
// The coin price hangs below the button, so it never hides the booster's
// picture: a tag with the coin beside the number.
constexpr Vec2 kPriceAt{0, -104};
constexpr Vec2 kPriceSize{136, 54};
constexpr Vec2 kPriceCoinAt{-38, 0};
constexpr Vec2 kPriceCoinSize{42, 42};
constexpr Vec2 kAmountAt{20, 0};
constexpr Vec2 kAmountSize{68, 42};
constexpr float kAmountFont = 32;
// The "+n" of a given booster, rising over the button.
constexpr Vec2 kGainSize{120, 60};
constexpr float kGainFont = 48;
// Invisible until its clip fades it in.
constexpr engine::Color kGainInk{1.0f, 0.86f, 0.25f, 0.0f};

// One booster button and its eight elements, in the order SpecialButtons
// indexes them: the button, badge, stock number, extra mark, "unlimited"
// mark, badge frame, lock mark and coin price.
SpecialButtons::Elements BoosterButton(SceneKit& kit, GameObject& row, const std::string& name,
                                       const std::string& sprite, float x, const std::string& message) {
  SpecialButtons::Elements e;
  engine::Button& button = kit.Button(name, row, sprite, "", {x, 0}, kButtonSize, {});
  button.AddMessage(row, message);
  GameObject& o = button.gameObject();
  e[0] = o;
  e[5] = kit.Image("BadgeFrame", o, "ui/badge", kCorner, kBadgeFrameSize).gameObject();
  e[1] = kit.Image("Badge", o, "ui/countBadge", kCorner, kBadgeSize).gameObject();
  e[2] = kit.Text("Count", o, "0", kCorner, kBadgeSize, kCountFont).gameObject();
  e[3] = kit.Image("Extra", o, "ui/plus", kCorner, kExtraSize).gameObject();
  e[4] = kit.Text("Unlimited", o, "\u221E", kCorner, kBadgeSize, kUnlimitedFont).gameObject();
  e[6] = kit.Image("Lock", o, "ui/lock", {0, 0}, kLockSize).gameObject();
  GameObject& price = kit.Image("CoinPrice", o, "ui/priceTag", kPriceAt, kPriceSize).gameObject();
  kit.Image("Coin", price, "ui/coin", kPriceCoinAt, kPriceCoinSize);
  kit.Text("Amount", price, std::to_string(BoosterTuning::boostByCoinAmount), kAmountAt, kAmountSize,
           kAmountFont)
      .SetColor(SceneKit::kPanelInk);
  e[7] = price;
  return e;
}

// The show of a booster given during play, on one button.
void AddIncreaseShow(SceneKit& kit, const SpecialButtons::Elements& e, BoosterIncreaseAnim& increase,
                     BoosterType type) {
  GameObject& button = *e[0];
  const auto index = static_cast<std::size_t>(type);
  engine::Text& gain = kit.Text("Gain", button, "+1", {0, BoosterIncreaseAnim::kGainStartY}, kGainSize, kGainFont);
  gain.SetColor(kGainInk);
  increase.gainTexts[index] = gain;
  increase.increaseAnims[index] = button.AddComponent<engine::Animator>(BoosterIncreaseAnim::Controller());
  auto& sparkle = kit.Object("IncreaseSparkle", button).AddComponent<engine::ParticleEffect>("photoSparkle");
  sparkle.SetPlayOnEnable(false);
  sparkle.SetDuration(0.8f);
  increase.increaseParticles[index] = sparkle;
}

}  // namespace

BoosterRow BuildBoosterRow(SceneKit& kit, engine::GameObject& canvas) {
  GameObject& row = kit.Object("Boosters", canvas, kRowAt, kRowSize);
  auto& boosters = row.AddComponent<SpecialButtons>();
  boosters.undoObjs = BoosterButton(kit, row, "UndoButton", "ui/boosterUndo", -kPitch, "UndoButtonClicked");
  boosters.hintObjs = BoosterButton(kit, row, "HintButton", "ui/boosterHint", 0, "HintButtonClicked");
  boosters.shuffleObjs =
      BoosterButton(kit, row, "ShuffleButton", "ui/boosterShuffle", kPitch, "ShuffleButtonClicked");
  auto& increase = row.AddComponent<BoosterIncreaseAnim>();
  increase.speicalButtonsScript = boosters;
  AddIncreaseShow(kit, boosters.undoObjs, increase, BoosterType::undo);
  AddIncreaseShow(kit, boosters.hintObjs, increase, BoosterType::hint);
  AddIncreaseShow(kit, boosters.shuffleObjs, increase, BoosterType::shuffle);
  return {row, boosters, increase};
}

}  // namespace tritile
