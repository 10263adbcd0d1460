// The piggy bank in a real level scene: coins of a crushed coin group fly
// from their slots and fill it, its entrance and popup show the stages, a
// bad saved content is put right, and a broken bank counts its coins into
// the balance and pays when the twelfth coin arrives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/ZentuvaADs.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "level/TileFactory.h"
#include "piggybank/CoinFlyPrefab.h"
#include "piggybank/PiggyBank.h"
#include "piggybank/SlotsForCoinsFly.h"
#include "presentation/popups/PopupClips.h"
#include "support/LevelScene.h"

namespace tritile::testing {
namespace {

using engine::GameObject;

// World positions made by different chains of transforms agree to a hair.
bool Near(engine::Vec2 a, engine::Vec2 b) { return engine::Vec2::Distance(a, b) < 1e-4f; }

class PiggyBankInLevel : public ::testing::Test {
 protected:
  // A board of 24 free tiles, 8 pictures; the bank and balance as given.
  void Start(int bank, int coins = 100) {
    play.UseTables(HandMadeTables().Level(6, GridLayout(24), 8));
    play.LoadAndWait(6, [&](SaveStore& s) {
      s.SetInt(keys::CoinsInBank, bank);
      s.SetInt(keys::Coins, coins);
    });
    for (const auto& [tag, count] : play.TagCounts()) tags.push_back(tag);
  }
  const std::string& Tag(int k) const { return tags.at(static_cast<std::size_t>(k)); }
  SlotsForCoinsFly& CoinsFly() const {
    return *play.world.Find("Canvas/PiggyBank")->GetComponent<SlotsForCoinsFly>();
  }
  bool Shown(const std::string& path) const {
    const GameObject* o = play.world.Find(path);
    return o && o->activeInHierarchy();
  }
  std::string TextOf(const std::string& path) const {
    return play.world.Find(path)->GetComponent<engine::Text>()->text();
  }
  int Bank() { return play.save().GetInt(keys::CoinsInBank); }
  // Which fullness picture the entrance shows (0: none); fails on two.
  int PictureShown() const {
    int shown = 0;
    for (int n = 1; n <= 5; ++n) {
      if (!Shown("Canvas/PiggyBankEntrance/PiggyMaxImage" + std::to_string(n))) continue;
      EXPECT_EQ(shown, 0) << "two pictures at once";
      shown = n;
    }
    return shown;
  }
  std::vector<GameObject*> CoinsIn(const std::string& path) const {
    std::vector<GameObject*> out;
    const GameObject* layer = play.world.Find(path);
    for (int i = 0; i < layer->childCount(); ++i) {
      if (layer->GetChild(i)->GetComponent<CoinFlyPrefab>()) out.push_back(layer->GetChild(i));
    }
    return out;
  }

  LevelScene play;
  std::vector<std::string> tags;
};

TEST_F(PiggyBankInLevel, ACoinGroupSendsOneCoinPerTileFromItsSlotAndEachArrivalPays15To29) {
  Start(0);
  for (TileClick* tile : play.Tiles(Tag(0))) TileFactory::EnsureCoinPart(*tile)->SetActive(true);
  play.PickTag(Tag(1));
  play.PickTag(Tag(2));
  for (int copy = 0; copy < 3; ++copy) play.PickTag(Tag(0));

  std::vector<engine::Vec2> starts;
  std::vector<int> deposits;
  int bank = Bank();
  ASSERT_TRUE(play.StepUntil([&] {
    const std::vector<GameObject*> coins = CoinsIn("Canvas/PiggyCoins");
    if (starts.empty() && !coins.empty()) {
      for (const GameObject* coin : coins) starts.push_back(coin->position());
    }
    if (Bank() != bank) {
      deposits.push_back(Bank() - bank);
      bank = Bank();
      EXPECT_EQ(TextOf("Canvas/PiggyBankEntrance/Percent"), std::to_string(bank * 100 / 300));
    }
    return CoinsFly().depositCount() == 3 && coins.empty();
  }));
  // The group stood in slots 2 to 4.
  ASSERT_EQ(starts.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(Near(starts[static_cast<std::size_t>(k)], CoinsFly().GetCoinSpawnPosition(2 + k))) << k;
    EXPECT_TRUE(Near(starts[static_cast<std::size_t>(k)], play.hand().tileSlots[static_cast<std::size_t>(2 + k)]->position()))
        << k;
  }
  ASSERT_EQ(deposits.size(), 3u) << "one arrival a frame here";
  for (int d : deposits) {
    EXPECT_GE(d, 15);
    EXPECT_LE(d, 29);
  }
  EXPECT_EQ(CoinsFly().depositedCoins(), Bank());
  EXPECT_EQ(play.save().GetInt(keys::Coins), 100) << "the bank is not the balance";
}

TEST_F(PiggyBankInLevel, TheEighthSlotSharesTheSeventhSpawnPoint) {
  Start(0);
  const SlotsForCoinsFly& fly = CoinsFly();
  EXPECT_EQ(fly.GetCoinSpawnPosition(7), fly.GetCoinSpawnPosition(6));
  EXPECT_TRUE(Near(fly.GetCoinSpawnPosition(6), play.hand().tileSlots[6]->position()));
  EXPECT_FALSE(Near(fly.GetCoinSpawnPosition(6), fly.GetCoinSpawnPosition(5)));
}

TEST_F(PiggyBankInLevel, TheEntranceAndThePopupShowTheBanksStage) {
  struct Case {
    int bank;
    const char* percent;  // nullptr: the max text instead
    int picture;
    bool breakable;
  };
  for (const Case c : {Case{250, "83", 0, false}, Case{299, "99", 1, false}, Case{300, "100", 1, true},
                       Case{350, "116", 2, true}, Case{400, "133", 3, true}, Case{420, "140", 4, true},
                       Case{450, nullptr, 5, true}}) {
    SCOPED_TRACE(c.bank);
    LevelScene scene;
    scene.UseTables(HandMadeTables().Level(6, GridLayout(24), 8));
    scene.LoadAndWait(6, [&](SaveStore& s) { s.SetInt(keys::CoinsInBank, c.bank); });
    const auto shown = [&](const std::string& path) { return scene.world.Find(path)->activeInHierarchy(); };
    const std::string entrance = "Canvas/PiggyBankEntrance/";
    EXPECT_EQ(shown(entrance + "Percent"), c.percent != nullptr);
    EXPECT_EQ(shown(entrance + "PercentMark"), c.percent != nullptr);
    EXPECT_EQ(shown(entrance + "MaxText"), c.percent == nullptr);
    if (c.percent) {
      EXPECT_EQ(scene.world.Find(entrance + "Percent")->GetComponent<engine::Text>()->text(), c.percent);
    }
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(shown(entrance + "PiggyMaxImage" + std::to_string(n)), n == c.picture) << n;
    EXPECT_EQ(scene.world.Find(entrance + "Pig")->GetComponent<engine::Animator>()->GetBool("BankFull"), c.breakable);

    scene.Tap(*scene.world.Find("Canvas/PiggyBankEntrance"));
    ASSERT_TRUE(shown("Canvas/PiggyBankPopup"));
    const std::string panel = "Canvas/PiggyBankPopup/Panel/";
    EXPECT_EQ(scene.world.Find(panel + "Bar/Amount")->GetComponent<engine::Text>()->text(),
              std::to_string(c.bank) + "/450");
    EXPECT_EQ(shown(panel + "WatchButton"), c.breakable);
    EXPECT_EQ(shown(panel + "LightEffect"), c.breakable);
    EXPECT_FALSE(shown(panel + "WatchButtonDisabled"));
    EXPECT_EQ(scene.world.Find(panel + "CoinCounter/Coins")->GetComponent<engine::Text>()->text(),
              std::to_string(scene.save().GetInt(keys::Coins)));
  }
}

TEST_F(PiggyBankInLevel, ACoinIntoABankAt440FillsItTo450AndShowsTheMaxText) {
  Start(440);
  EXPECT_EQ(PictureShown(), 4);
  CoinsFly().PiggyGetsCoin();
  EXPECT_EQ(Bank(), 450) << "every coin pays at least 15, and the rest is lost";
  EXPECT_EQ(CoinsFly().depositedCoins(), 10);
  EXPECT_TRUE(Shown("Canvas/PiggyBankEntrance/MaxText"));
  EXPECT_FALSE(Shown("Canvas/PiggyBankEntrance/Percent"));
  EXPECT_EQ(PictureShown(), 5);
}

TEST_F(PiggyBankInLevel, ABadSavedContentIsShownAndKeptAsTheNearestTheBankHolds) {
  struct Case {
    int saved, kept;
  };
  for (const Case c : {Case{-40, 0}, Case{9000, 450}}) {
    SCOPED_TRACE(c.saved);
    LevelScene scene;
    scene.UseTables(HandMadeTables().Level(6, GridLayout(24), 8));
    scene.LoadAndWait(6, [&](SaveStore& s) { s.SetInt(keys::CoinsInBank, c.saved); });
    EXPECT_EQ(scene.save().GetInt(keys::CoinsInBank), c.kept);
    EXPECT_EQ(scene.world.Find("Canvas/PiggyBankEntrance/MaxText")->activeInHierarchy(), c.kept == 450);
  }
}

TEST_F(PiggyBankInLevel, ABrokenBankCountsItsCoinsInAndPaysWhenTheTwelfthCoinArrives) {
  Start(450, 100);
  play.Tap(*play.world.Find("Canvas/PiggyBankEntrance"));
  ASSERT_TRUE(Shown("Canvas/PiggyBankPopup"));
  ZentuvaADs& ads = *ZentuvaADs::Instance(play.world);
  ads.rewardType = RewardType::rv_piggybank;
  ads.rewardFlag = true;

  const std::string panel = "Canvas/PiggyBankPopup/Panel/";
  engine::Button& close = *play.world.Find(panel + "CloseButton")->GetComponent<engine::Button>();
  std::vector<engine::Handle<GameObject>> coinsSeen;
  std::vector<int> counts;
  bool closeLocked = false;
  bool secondReward = false;
  ASSERT_TRUE(play.StepUntil([&] {
    for (GameObject* coin : CoinsIn(panel + "FlyingCoins")) {
      if (std::none_of(coinsSeen.begin(), coinsSeen.end(), [&](const auto& h) { return h.get() == coin; })) {
        coinsSeen.emplace_back(*coin);
      }
    }
    // A reward that arrives while the coins fly starts no second emptying.
    if (!secondReward && coinsSeen.size() == 3) {
      secondReward = true;
      ads.rewardType = RewardType::rv_piggybank;
      ads.rewardFlag = true;
    }
    closeLocked = closeLocked || !close.interactable();
    const int shown = std::stoi(TextOf(panel + "CoinCounter/Coins"));
    if (counts.empty() || counts.back() != shown) counts.push_back(shown);
    if (Bank() == 450) {
      EXPECT_EQ(play.save().GetInt(keys::Coins), 100) << "paid only with the last coin";
    }
    return Bank() == 0;
  }));
  ASSERT_TRUE(secondReward);
  EXPECT_FALSE(ads.rewardFlag) << "the second reward was taken";
  EXPECT_EQ(coinsSeen.size(), 12u);
  EXPECT_EQ(play.save().GetInt(keys::Coins), 550);
  EXPECT_TRUE(closeLocked) << "the popup stays while the coins are on their way";
  // The counter ran from the balance to balance and bank, a frame's whole
  // coins at a time (33 at 60 frames a second), then stood there.
  ASSERT_GE(counts.size(), 3u);
  EXPECT_EQ(counts.front(), 100);
  EXPECT_EQ(counts.back(), 550);
  for (std::size_t i = 1; i < counts.size(); ++i) {
    EXPECT_GT(counts[i], counts[i - 1]);
    EXPECT_LE(counts[i] - counts[i - 1], 33);
  }
  const std::vector<std::string> gets = play.Events("g_coin_get");
  ASSERT_EQ(gets.size(), 1u);
  const nlohmann::json record = nlohmann::json::parse(gets[0]);
  EXPECT_EQ(record["g_coin_type"], "coin");
  EXPECT_EQ(record["g_get_source"], "piggy_bank");
  EXPECT_EQ(record["g_get_count"], 450);

  // Empty again: the entrance shows 0 with its percent mark and no picture,
  // the popup no longer offers the break, and the popup may close.
  EXPECT_EQ(TextOf("Canvas/PiggyBankEntrance/Percent"), "0");
  EXPECT_TRUE(Shown("Canvas/PiggyBankEntrance/PercentMark"));
  EXPECT_FALSE(Shown("Canvas/PiggyBankEntrance/MaxText"));
  EXPECT_EQ(PictureShown(), 0);
  EXPECT_EQ(TextOf(panel + "Bar/Amount"), "0/450");
  EXPECT_FALSE(Shown(panel + "WatchButton"));
  ASSERT_TRUE(play.StepUntil([&] { return close.interactable(); }, 2));
  play.TapButton(panel + "CloseButton");
  // It closes through its clip, as every popup does: still there while the
  // panel shrinks, gone once the clip has ended.
  EXPECT_TRUE(Shown("Canvas/PiggyBankPopup"));
  EXPECT_TRUE(play.StepUntil([&] { return !Shown("Canvas/PiggyBankPopup"); }, PopupClips::kCloseSeconds + 0.2));
}

// Everything of the subtree that is drawn.
std::vector<const GameObject*> Drawn(const GameObject& root) {
  std::vector<const GameObject*> out;
  if (root.activeInHierarchy() && (root.GetComponent<engine::Image>() || root.GetComponent<engine::Text>())) {
    out.push_back(&root);
  }
  for (int i = 0; i < root.childCount(); ++i) {
    for (const GameObject* o : Drawn(*root.GetChild(i))) out.push_back(o);
  }
  return out;
}

// The entrance is drawn over the board and takes presses: over a tile it
// would open the popup where the player meant the tile (level 134's board
// reaches the top left corner under the top bar).
TEST(PiggyBankLayout, TheEntranceCoversNoTileButtonBarOrBanner) {
  for (const int level : {1, 5, 50, 134, 176}) {
    SCOPED_TRACE(level);
    LevelScene scene;
    scene.LoadAndWait(level);
    const GameObject& entrance = *scene.world.Find("Canvas/PiggyBankEntrance");
    const std::vector<const GameObject*> parts = Drawn(entrance);
    ASSERT_FALSE(parts.empty());
    std::vector<const GameObject*> needed;
    for (const TileClick* tile : scene.Tiles()) needed.push_back(&tile->gameObject());
    for (const char* panel : {"Canvas/TopBar", "Canvas/SlotBar", "Canvas/Boosters", "AdCanvas/AdBanner"}) {
      for (const GameObject* o : Drawn(*scene.world.Find(panel))) needed.push_back(o);
    }
    needed.push_back(scene.world.Find("AdCanvas/AdBanner"));
    for (const GameObject* part : parts) {
      for (const GameObject* other : needed) {
        // The top bar's own back lies under the whole bar, the entrance too.
        if (other->name() == "TopBar") continue;
        EXPECT_FALSE(part->WorldRect().Overlaps(other->WorldRect())) << part->name() << " covers " << other->name();
      }
    }
  }
}

}  // namespace
}  // namespace tritile
