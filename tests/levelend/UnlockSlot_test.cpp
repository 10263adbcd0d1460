// The eighth slot: offered when a level starts after its second or fourth
// loss in a row, bought with 300 coins (or an ad), open for that level only.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "foundation/SaveKeys.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "levelend/UnlockSlotPopup.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/tips/TipBanner.h"
#include "support/LevelScene.h"

namespace tritile::testing {
namespace {

// A path that finds no object counts as not shown, so a false result cannot tell a hidden object
// from a missing one. A check for false therefore means something only while the path is spelled
// as in the scene.
bool Shown(const LevelScene& play, const std::string& path) {
  const engine::GameObject* object = play.world.Find(path);
  return object && object->activeInHierarchy();
}

// The component sits on Canvas/UnlockSlot, not on the popup object the other checks look at.
// Neither the object nor the component is tested for null, so call this only with a level loaded.
UnlockSlotPopup& Offer(const LevelScene& play) {
  return *play.world.Find("Canvas/UnlockSlot")->GetComponent<UnlockSlotPopup>();
}

TEST(UnlockSlotOffer, ShowsOnePointThreeSecondsIntoTheStartsAfterTheSecondAndFourthLossInARow) {
  struct Case {
    int lossesInARow;
    bool offered;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, false}, Case{4, true}, Case{5, false}}) {
    SCOPED_TRACE(c.lossesInARow);
    LevelScene play;
    // The loss count must be in the save before the level loads, because the start of the level is
    // what reads it. Each case builds its own scene, so no count carries over.
    play.save().SetInt(keys::CurrentLevelLostTimes, c.lossesInARow);
    play.Load(8);
    // 1.25 s and then 0.1 s more put the two checks at 1.25 and 1.35 s, just either side of the
    // 1.3 s delay.
    play.Seconds(1.25);
    EXPECT_FALSE(Shown(play, "Canvas/UnlockSlotPopup"));
    play.Seconds(0.1);
    EXPECT_EQ(Shown(play, "Canvas/UnlockSlotPopup"), c.offered);
  }
}

TEST(UnlockSlotOffer, ThreeHundredCoinsOpenTheEighthSlotForThisLevelAndLessSaysNoCoins) {
  // One coin short and the exact price: 299 must change nothing, 300 must leave a balance of 0.
  for (const int coins : {299, 300}) {
    SCOPED_TRACE(coins);
    LevelScene play;
    play.LoadAndWait(12, [&](SaveStore& s) { s.SetInt(keys::Coins, coins); });
    play.TapButton("Canvas/SlotBar/Slots/Slot7");
    ASSERT_TRUE(Shown(play, "Canvas/UnlockSlotPopup")) << "the locked slot offers itself";
    play.TapButton("Canvas/UnlockSlotPopup/Panel/UnlockSlotButton");
    ASSERT_TRUE(Shown(play, "Canvas/UnlockSlotShopPopup"));
    // Clearing here drops the sounds of the two popups already opened, so the counts below start
    // from the purchase.
    play.services.effects.ClearRecord();
    play.TapButton("Canvas/UnlockSlotShopPopup/Panel/BuyWithCoinButton");
    if (coins < 300) {
      EXPECT_EQ(play.save().GetInt(keys::Coins), 299);
      EXPECT_TRUE(play.world.Find("Canvas/TipBanner")->activeSelf());
      EXPECT_EQ(play.hand().availableSlotsCount, 7);
      EXPECT_TRUE(Shown(play, "Canvas/UnlockSlotShopPopup")) << "the player may still watch the ad";
      continue;
    }
    EXPECT_EQ(play.save().GetInt(keys::Coins), 0);
    EXPECT_EQ(play.hand().availableSlotsCount, 8);
    EXPECT_FALSE(Shown(play, "Canvas/UnlockSlotShopPopup"));
    EXPECT_FALSE(play.world.Find("Canvas/SlotBar/Slots/Slot7")->GetComponent<engine::Button>()->IsInteractable());
    // Held by reference and counted twice: the second count, after the wait, has to see sounds
    // recorded in the meantime.
    const auto& shots = play.services.effects.oneShots();
    EXPECT_EQ(std::count(shots.begin(), shots.end(), sounds::popupOpen.path), 0);
    play.Seconds(0.85);
    EXPECT_EQ(std::count(shots.begin(), shots.end(), sounds::popupOpen.path), 1) << "0.8 s later";

    // Seven tiles without a group no longer lose; the eighth does.
    play.FillBarWithoutGroup();
    play.Seconds(1);
    // With the slot bought the bar takes eight tiles, and the loss comes when all eight are filled
    // without a group.
    EXPECT_EQ(play.hand().TileCountInBar(), 8);
    EXPECT_EQ(play.game().gameState, GameState::fail);

    // The next start of the level has seven slots again.
    play.game().ReloadCurrentLevel();
    play.Step(2);
    ASSERT_TRUE(play.UntilLoaded());
    EXPECT_EQ(play.hand().availableSlotsCount, 7);
    EXPECT_FALSE(Offer(play).slotUnlocked());
  }
}

}  // namespace
}  // namespace tritile::testing
