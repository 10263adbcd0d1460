// The lose panel in a real level scene: the coin balance it shows, the
// restart, and the cat-gift warning that the first close shows while a
// streak is at stake.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "home/CatGiftRun.h"
#include "level/GameManager.h"
#include "levelend/GameEndLoseAnim.h"
#include "support/LevelScene.h"

namespace tritile::testing {
namespace {

// Loses a level on purpose and follows the retry button from the panel to the rebuilt level. The
// streak lives in CatGiftRun in the scene's world and decides the path: at 0 the first press
// restarts, above 0 it only swaps the panel's content for the warning and the second press
// restarts. Both paths end in the same checks.
bool Shown(const LevelScene& play, const std::string& path) {
  const engine::GameObject* object = play.world.Find(path);
  return object && object->activeInHierarchy();
}

// An assertion that fails here leaves only this helper, so the test itself would carry on with its
// presses.
void Lose(LevelScene& play) {
  play.FillBarWithoutGroup();
  ASSERT_TRUE(play.StepUntil([&] { return play.game().gameState == GameState::fail; }));
  play.Step(2);
  ASSERT_TRUE(Shown(play, "Canvas/LosePanel"));
}

TEST(LosePanel, TheCloseButtonRestartsAndWithACatGiftItFirstWarns) {
  for (const int streak : {0, 2}) {
    SCOPED_TRACE("streak " + std::to_string(streak));
    LevelScene play;
    play.LoadAndWait(12, [](SaveStore& s) { s.SetInt(keys::Coins, 420); });
    // Set before the loss, so the panel finds the streak when the button is pressed.
    play.world.Get<CatGiftRun>()->catGiftLevel = streak;
    Lose(play);
    EXPECT_EQ(play.world.Find("Canvas/LosePanel/Panel/CoinBulletin/CoinText")->GetComponent<engine::Text>()->text(),
              "420");
    EXPECT_FALSE(Shown(play, "Canvas/LosePanel/Panel/ContentCatGift"));
    play.TapButton("Canvas/LosePanel/Panel/RetryButton");
    if (streak > 0) {
      EXPECT_TRUE(Shown(play, "Canvas/LosePanel/Panel/ContentCatGift")) << "the warning first";
      EXPECT_FALSE(Shown(play, "Canvas/LosePanel/Panel/ContentTiles"));
      EXPECT_EQ(play.world.Get<CatGiftRun>()->catGiftLevel, streak) << "nothing lost yet";
      play.Seconds(1);
      EXPECT_TRUE(Shown(play, "Canvas/LosePanel")) << "the warning waits for the player";
      play.TapButton("Canvas/LosePanel/Panel/RetryButton");
    }
    // The streak is given up by the press that restarts: the second one for a streak of 2, the
    // only one for a streak of 0.
    EXPECT_EQ(play.world.Get<CatGiftRun>()->catGiftLevel, 0);
    play.Seconds(1);
    EXPECT_FALSE(Shown(play, "Canvas/LosePanel"));
    EXPECT_TRUE(play.UntilLoaded()) << "the level was built again";
    EXPECT_EQ(play.save().GetInt(keys::PreviousLevel), 12);
  }
}

}  // namespace
}  // namespace tritile::testing
