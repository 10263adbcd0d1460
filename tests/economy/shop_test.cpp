/*
 * Plays the shop inside a level and checks each purchase in the save, and in places also in the
 * texts on screen and the logged events. Every test sets its coins, and where needed its stocks,
 * through the callback given to LoadAndWait. It then taps buttons or calls the shop directly. A
 * booster costs 100 coins, and all tips share one banner, so an earlier tip can affect a later
 * check.
 */
#include <gtest/gtest.h>

#include <string>

#include "boosters/BoosterScene.h"
#include "foundation/SaveKeys.h"
#include "presentation/tips/TipBanner.h"

namespace tritile::testing {
namespace {

const char* kBanner = "Canvas/TipBanner";

std::string BannerText(const BoosterScene& s) {
  return s.world.Find("Canvas/TipBanner/TipText")->GetComponent<engine::Text>()->text();
}

TEST(LevelShop, OneHundredCoinsBuyExactlyOneBooster) {
  BoosterScene s;
  s.LoadAndWait(30, [](SaveStore& save) { save.SetInt(keys::Coins, 100); });
  s.TapButton("Canvas/TopBar/ShopButton");
  ASSERT_TRUE(s.world.Find("Canvas/ShopPopup")->activeSelf());
  s.TapButton("Canvas/ShopPopup/Panel/BuyHintButton");
  EXPECT_EQ(s.save().GetInt(keys::Coins), 0);
  // One hint was bought, so the stock began at 3.
  EXPECT_EQ(s.save().GetInt(keys::HintCount), 4);
  EXPECT_EQ(s.world.Find("Canvas/Boosters/HintButton/Count")->GetComponent<engine::Text>()->text(), "4");
  EXPECT_EQ(s.world.Find("Canvas/ShopPopup/Panel/CoinsText")->GetComponent<engine::Text>()->text(), "0");
  EXPECT_TRUE(s.world.Find(kBanner)->activeSelf());
  EXPECT_EQ(BannerText(s), "Purchase successful!");
  ASSERT_EQ(s.Events("g_item_get").size(), 1u);
  EXPECT_NE(s.Events("g_item_get")[0].find(R"("g_item_type":"hint","g_get_source":"shop","g_get_count":1)"),
            std::string::npos);
  ASSERT_EQ(s.Events("g_coin_use").size(), 1u);
  EXPECT_NE(s.Events("g_coin_use")[0].find(R"("g_coin_type":"coin","g_use_type":"hint","g_use_count":100)"),
            std::string::npos);

  // The banner goes by itself, and the next purchase fails for want of coins.
  ASSERT_TRUE(s.StepUntil([&] { return !s.world.Find(kBanner)->activeSelf(); }, 3));
  // The wait for the banner to hide matters: a tip asked for while it still showed would be
  // dropped, and the old success text would remain.
  s.TapButton("Canvas/ShopPopup/Panel/BuyHintButton");
  EXPECT_EQ(BannerText(s), "Not enough coins.");
  EXPECT_EQ(s.save().GetInt(keys::HintCount), 4);
  EXPECT_EQ(s.Events("g_item_get").size(), 1u);
}

TEST(LevelShop, AFullStockStaysAtNinetyNineButTheCoinsAreTaken) {
  BoosterScene s;
  s.LoadAndWait(30, [](SaveStore& save) {
    save.SetInt(keys::Coins, 250);
    save.SetInt(keys::UndoCount, 99);
  });
  // The stock is capped at 99 while the price is still charged: 250 - 100 = 150.
  s.shop().HandleBuy(BoosterType::undo);
  EXPECT_EQ(s.save().GetInt(keys::UndoCount), 99);
  EXPECT_EQ(s.save().GetInt(keys::Coins), 150);
}

TEST(LevelShop, ATipAskedForWhileAnotherShowsIsDropped) {
  BoosterScene s;
  s.LoadAndWait(30, [](SaveStore& save) { save.SetInt(keys::Coins, 50); });
  s.shop().HandleBuy(BoosterType::shuffle);
  EXPECT_EQ(BannerText(s), "Not enough coins.");
  // No frame is stepped between the two purchases, so the first tip is still up. The second
  // purchase succeeds, yet its own tip never replaces the text.
  s.save().SetInt(keys::Coins, 100);
  s.shop().HandleBuy(BoosterType::shuffle);
  EXPECT_EQ(s.save().GetInt(keys::ShuffleCount), 4);
  EXPECT_EQ(BannerText(s), "Not enough coins.");
}

TEST(LevelShop, ClosingWithoutBuyingOffersTheLastBoosterThatRanOut) {
  BoosterScene s;
  s.LoadAndWait(30, [](SaveStore& save) {
    save.SetInt(keys::Coins, 0);
    save.SetInt(keys::HintCount, 0);
  });
  auto shown = [&](const char* path) { return s.world.Find(path)->activeSelf(); };
  s.shop().OpenShop();
  s.shop().CloseShopButtonClicked();
  EXPECT_TRUE(shown("Canvas/BoosterPopup"));
  EXPECT_TRUE(shown("Canvas/BoosterPopup/Panel/UndoImage"));  // none ran out yet
  // The hint stock is 0 from the start, but that alone does not count as running out; tapping the
  // empty booster below does.
  EXPECT_FALSE(shown("Canvas/BoosterPopup/Panel/HintImage"));
  s.TapButton("Canvas/BoosterPopup/Panel/CloseButton");

  s.TapButton("Canvas/Boosters/HintButton");  // out of stock, no coins
  EXPECT_TRUE(shown("Canvas/BoosterPopup/Panel/HintImage"));
  s.TapButton("Canvas/BoosterPopup/Panel/ShopButton");
  EXPECT_FALSE(shown("Canvas/BoosterPopup"));
  EXPECT_TRUE(shown("Canvas/ShopPopup"));
  s.TapButton("Canvas/ShopPopup/Panel/CloseButton");
  EXPECT_TRUE(shown("Canvas/BoosterPopup/Panel/HintImage"));
  s.TapButton("Canvas/BoosterPopup/Panel/CloseButton");

  // Enough for one hint. After a purchase, closing the shop makes no offer, even though hint was
  // the last to run out.
  s.save().SetInt(keys::Coins, 100);
  s.shop().OpenShop();
  s.shop().HandleBuy(BoosterType::hint);
  s.shop().CloseShopButtonClicked();
  EXPECT_FALSE(shown("Canvas/BoosterPopup"));
}

}  // namespace
}  // namespace tritile::testing
