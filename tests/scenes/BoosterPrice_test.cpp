#include <gtest/gtest.h>

#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "support/LevelScene.h"

namespace tritile::testing {
namespace {

using engine::GameObject;
using engine::Rect;

bool Overlap(const GameObject& a, const GameObject& b) { return a.WorldRect().Overlaps(b.WorldRect()); }

// A booster out of stock shows what a use costs: the coin beside the number
// and the tag below the button, so neither hides the other nor the booster's
// picture.
TEST(BoosterPrice, ShowsTheCoinBesideTheNumberBelowTheBooster) {
  LevelScene scene;
  scene.LoadAndWait(10, [](SaveStore& save) {
    save.SetInt(keys::HintCount, 0);
    save.SetInt(keys::ShowedTutorial, 4);
  });
  GameObject* button = scene.world.Find("Canvas/Boosters/HintButton");
  ASSERT_NE(button, nullptr);
  GameObject* price = button->FindChild("CoinPrice");
  ASSERT_NE(price, nullptr);
  ASSERT_TRUE(price->activeInHierarchy()) << "a booster out of stock shows its price";
  EXPECT_FALSE(button->FindChild("Badge")->activeInHierarchy());

  const GameObject* coinPart = price->FindChild("Coin");
  const GameObject* amountPart = price->FindChild("Amount");
  ASSERT_NE(coinPart, nullptr) << "the price has a coin of its own";
  ASSERT_NE(amountPart, nullptr);
  const GameObject& coin = *coinPart;
  const GameObject& amount = *amountPart;
  EXPECT_FALSE(Overlap(coin, amount)) << "the coin covers the number";
  EXPECT_FALSE(Overlap(*price, *button)) << "the price covers the booster's picture";
  // Both lie on the tag.
  for (const GameObject* part : {&coin, &amount}) {
    const Rect r = part->WorldRect();
    EXPECT_TRUE(price->WorldRect().Contains(r.center)) << part->name();
  }
}

}  // namespace
}  // namespace tritile::testing
