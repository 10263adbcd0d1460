/*
 * Builds two counters of the same make, a plate with an icon and a number that starts at "0", and
 * returns handles to the number texts alone, which is all a caller needs to update them.
 */
#include "scenes/CoinCountersBuilder.h"

#include <string>

namespace tritile {
namespace {

using engine::Vec2;

constexpr Vec2 kCoinsAt{-300, 860};
constexpr Vec2 kPawCoinsAt{200, 860};
constexpr Vec2 kCounterSize{300, 90};
constexpr Vec2 kIconAt{-110, 0};
constexpr Vec2 kIconSize{80, 80};
// Centred at 40 and 200 wide, the number spans -60 to 140, clear of the icon, which ends at -70.
constexpr Vec2 kCountAt{40, 0};
constexpr Vec2 kCountSize{200, 80};
constexpr float kCountFont = 48;

engine::Text& Counter(SceneKit& kit, engine::GameObject& canvas, const std::string& name,
                      const std::string& icon, Vec2 at) {
  engine::GameObject& counter = kit.Object(name, canvas, at, kCounterSize);
  kit.Plate("Plate", counter, {0, 0}, kCounterSize);
  kit.Image("Icon", counter, icon, kIconAt, kIconSize);
  return kit.Text("Count", counter, "0", kCountAt, kCountSize, kCountFont, engine::TextAlignment::MiddleLeft);
}

}  // namespace

CoinCounters BuildCoinCounters(SceneKit& kit, engine::GameObject& canvas) {
  engine::Text& coins = Counter(kit, canvas, "CoinCounter", "ui/coin", kCoinsAt);
  engine::Text& paws = Counter(kit, canvas, "PawCoinCounter", "ui/pawCoin", kPawCoinsAt);
  return {coins, paws};
}

}  // namespace tritile
