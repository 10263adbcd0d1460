/*
 * Plays the level scene with the demo ad service running and checks what reaches the player: the
 * interstitial and video card, the banner and the rewards. Ads move on only while frames run, so
 * the tests let time pass between asking for an ad and looking at its effect. A video watched to
 * its end raises rewardFlag on the ads object; a dispatcher on Canvas/Managers then reads
 * rewardType, grants the reward and lowers the flag. The ad objects live under AdCanvas, apart
 * from the level's Canvas, and are looked up by path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelSceneAds.h"
#include "ads/AdmobCrossSceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/Timer.h"
#include "levelend/AdmobManager.h"
#include "presentation/localization/Languages.h"
#include "presentation/localization/StringTables.h"
#include "scenes/AdOverlayBuilder.h"

namespace tritile::testing {
namespace {

// Reads the grant count from the fields the level's dispatcher describes about itself. A missing
// "grants" would be inserted as null and make get throw, so a renamed field fails the test instead
// of reading as 0. A level scene must be loaded first.
int LevelGrants(const LevelScene& scene) {
  nlohmann::ordered_json fields;
  scene.world.Find("Canvas/Managers")->GetComponent<AdmobManager>()->DescribeFields(fields);
  return fields["grants"].get<int>();
}

TEST(LevelSceneAds, ANewLevelAndAReplayAskForTheirInterstitial) {
  LevelSceneAds scene;
  // The saved previous level picks the purpose: 2 before level 3 is a new entry, while 3 before
  // level 3 below is a replay and asks for the lose interstitial.
  scene.save().SetInt(keys::PreviousLevel, 2);
  scene.Load(3);
  EXPECT_TRUE(scene.LogHas("[8.1] TriggerInterstitialAd(interstitial_enter_game_scene)"));
  // LogHas searches the whole log of the run, so this absence can only be checked before the
  // replay writes its line.
  EXPECT_FALSE(scene.LogHas("interstitial_game_lose"));

  scene.save().SetInt(keys::PreviousLevel, 3);
  scene.LoadAsSaved();
  EXPECT_TRUE(scene.LogHas("[8.1] TriggerInterstitialAd(interstitial_game_lose)"));
}

// The second entry shows the card: it takes every press, holds the star
// timer, counts down and goes by itself.
TEST(LevelSceneAds, TheInterstitialCardTakesEveryPressAndHoldsThePlay) {
  LevelSceneAds scene;
  scene.EnterTwice(3);
  ASSERT_TRUE(scene.CardShown());
  EXPECT_TRUE(scene.Object("AdCanvas/AdCard/InterstitialNote").activeSelf());
  EXPECT_FALSE(scene.Object("AdCanvas/AdCard/RewardedNote").activeSelf());
  // Read before any further frames are stepped, while the countdown still shows its first number.
  EXPECT_EQ(scene.Object("AdCanvas/AdCard/CountdownPlate/Countdown").GetComponent<engine::Text>()->text(),
            "5");
  ASSERT_TRUE(scene.UntilLoaded());
  ASSERT_TRUE(scene.CardShown()) << "the fly-in is shorter than the ad";

  const std::vector<TileClick*> free = scene.FreeTiles();
  ASSERT_FALSE(free.empty());
  // The card must still be up here, or a swallowed press would prove nothing about it.
  const engine::PointerHit hit = scene.Press(*free.front());
  EXPECT_EQ(hit.outcome, engine::PointerHit::Outcome::Swallowed);
  EXPECT_EQ(scene.game().gameState, GameState::loaded) << "the press never reached the tile";
  const float timeLeft = scene.timer().timeLeft;
  scene.Seconds(1);
  // Exact equality is meant: a held timer does not lose even one frame's time during the second.
  EXPECT_EQ(scene.timer().timeLeft, timeLeft);

  EXPECT_TRUE(scene.StepUntil([&] { return !scene.CardShown(); }, 6));
  // The same kind of press now gets through, which shows that it was the card that swallowed the
  // first one.
  EXPECT_EQ(scene.Press(*scene.FreeTiles().front()).outcome, engine::PointerHit::Outcome::Delivered);
}

// A video pays only at the end of its countdown; the close button ends it
// with nothing granted.
TEST(LevelSceneAds, TheVideoCardPaysAtTheEndAndItsCloseButtonPaysNothing) {
  LevelSceneAds scene;
  scene.LoadAndWait(3);
  // Gives the video time to load; a show request with nothing loaded would bring up no card.
  scene.Seconds(1);
  scene.ads().rewardType = RewardType::rv_booster_hint;
  scene.ads().showRewardVideoWithAdScene();
  scene.Step();
  ASSERT_TRUE(scene.CardShown());
  EXPECT_TRUE(scene.Object("AdCanvas/AdCard/RewardedNote").activeSelf());
  scene.Seconds(5);
  scene.Tap(scene.Object("AdCanvas/AdCard/CloseButton"));
  scene.Step();
  EXPECT_FALSE(scene.CardShown());
  EXPECT_FALSE(scene.ads().rewardFlag);

  scene.Seconds(2);  // the next video loads
  // rewardType still holds the hint purpose from the first video, as closing early granted
  // nothing.
  scene.ads().showRewardVideoWithAdScene();
  // The video runs 15 s: at 14 s it must not have paid yet, and 1.5 s more carries it to 15.5 s,
  // past the end.
  scene.Seconds(14);
  EXPECT_TRUE(scene.CardShown());
  EXPECT_FALSE(scene.ads().rewardFlag);
  scene.Seconds(1.5);
  EXPECT_FALSE(scene.CardShown());
  // The level's dispatcher may already have lowered the flag within those frames, so either the
  // raised flag or a count of one grant proves the payment.
  EXPECT_TRUE(scene.ads().rewardFlag || LevelGrants(scene) == 1) << "the level's own dispatcher takes it";
}

// The card lasts for the whole run, outside every scene: its note is
// written in the player's language all the same, in each scene it shows in.
TEST(LevelSceneAds, TheVideoCardsNoteSpeaksThePlayersLanguage) {
  struct Case {
    const char* language;
    // The language's row, the same in boosterLang and demoAds.
    int row;
  };
  for (const Case c : {Case{"German", 8}, Case{"Japanese", 3}, Case{"English", 0}}) {
    SCOPED_TRACE(c.language);
    LevelSceneAds scene;
    scene.services.device.SetSystemLanguage(c.language);
    // The second level replaces the scene while the card stays, so its note has to be right again
    // after the change.
    for (const int level : {3, 4}) {
      scene.LoadAndWait(level);
      scene.Seconds(1);
      scene.ads().rewardType = RewardType::rv_booster_hint;
      scene.ads().showRewardVideoWithAdScene();
      scene.Step(2);
      ASSERT_TRUE(scene.CardShown());
      const auto* note = scene.Object("AdCanvas/AdCard/RewardedNote").GetComponent<engine::Text>();
      // Looked up anew for each level, because Canvas/Languages belongs to the scene just loaded.
      const StringTables& tables = scene.Object("Canvas/Languages").GetComponent<Languages>()->tables();
      EXPECT_EQ(note->text(), tables.boosterLang.Get(c.row, 2)) << "level " << level;
      // Of the three languages only Japanese, row 3, needs its own font role.
      EXPECT_EQ(note->fontRole(), c.row == 3 ? "JapaneseFont" : "default");
      EXPECT_EQ(scene.Object("AdCanvas/AdCard/Title").GetComponent<engine::Text>()->text(), tables.demoAds.Get(c.row, 0));
      EXPECT_EQ(scene.Object("AdCanvas/AdBanner/Text").GetComponent<engine::Text>()->text(), tables.demoAds.Get(c.row, 4));
      // Closes the video so that the next level starts without a card.
      scene.Tap(scene.Object("AdCanvas/AdCard/CloseButton"));
      scene.Step();
    }
  }
}

TEST(LevelSceneAds, TheBannerShowsInTheLevelSceneAndNotAtHome) {
  LevelSceneAds scene;
  scene.LoadAndWait(1);
  scene.Seconds(1.5);
  EXPECT_TRUE(scene.BannerShown());
  EXPECT_TRUE(scene.ads().IsBannerShown());
  scene.world.LoadScene("HomeScene");
  scene.Seconds(1);
  // Object throws on a missing path, so this also shows that AdCanvas outlives the level scene.
  EXPECT_FALSE(scene.BannerShown());
  EXPECT_FALSE(scene.ads().IsBannerShown());
}

// The level keeps the banner's strip free: no part of the slot bar or the
// booster row (price tags included) lies in it, nor any tile.
TEST(LevelSceneAds, NothingOfTheLevelLiesInTheBannerStrip) {
  for (const int level : {1, 5, 50, 321}) {
    LevelSceneAds scene;
    scene.LoadAndWait(level, [](SaveStore& save) { save.SetInt(keys::ShowedTutorial, 4); });
    scene.Seconds(1.5);
    ASSERT_TRUE(scene.BannerShown());
    const engine::Rect strip = scene.Object("AdCanvas/AdBanner").WorldRect();
    for (const char* part : {"Canvas/SlotBar", "Canvas/Boosters", "Canvas/Board"}) {
      scene.world.ForEachInDrawOrder([&](engine::GameObject& o) {
        bool inside = false;
        // Climbs from the object through its parents until it meets the part. The climb starts at
        // the object itself, so the part counts as inside too.
        for (const engine::GameObject* p = &o; p && !inside; p = p->parent()) inside = p == &scene.Object(part);
        // Bare containers draw nothing and may reach into the strip; only objects with an image or
        // a text are held to the rule.
        const bool draws = o.GetComponent<engine::Image>() || o.GetComponent<engine::Text>();
        if (inside && draws) {
          EXPECT_FALSE(o.WorldRect().Overlaps(strip)) << "level " << level << ": " << o.name() << " of " << part;
        }
      }, false);
    }
  }
}

// The cross-scene dispatcher takes its four purposes with their factors
// and leaves every other purpose's flag for the dispatcher that owns it.
TEST(LevelSceneAds, TheCrossSceneDispatcherTakesOnlyItsOwnPurposes) {
  LevelSceneAds scene;
  scene.LoadAndWait(1);
  // The level's own dispatcher would take the level's purposes.
  scene.Object("Canvas/Managers").GetComponent<AdmobManager>()->SetEnabled(false);
  auto& dispatcher = *scene.Object("Canvas/Managers").GetComponent<AdmobCrossSceneManager>();
  std::vector<std::string> granted;
  // The callbacks note the factor with the name, so a wrong multiplier fails as well. They hold
  // granted by reference, so it must be alive in every frame stepped.
  dispatcher.unlockCoinPopupReward = [&](int times) { granted.push_back("unlockCoin x" + std::to_string(times)); };
  dispatcher.challengeTreasureBoxReward = [&](int times) { granted.push_back("treasure x" + std::to_string(times)); };
  dispatcher.challengeFreePlayReward = [&] { granted.push_back("freePlay"); };
  dispatcher.dailyRewardGiftBoxReward = [&](int times) { granted.push_back("giftBox x" + std::to_string(times)); };

  const std::vector<std::pair<RewardType, std::string>> own = {
      {RewardType::rv_unlock_coin, "unlockCoin x2"},
      {RewardType::rv_challenge_treasure_box, "treasure x2"},
      {RewardType::rv_challenge_free_play, "freePlay"},
      {RewardType::rv_dailyreward_giftbox, "giftBox x3"}};
  for (const auto& [purpose, reward] : own) {
    granted.clear();
    scene.ads().rewardType = purpose;
    scene.ads().rewardFlag = true;
    scene.Step();
    EXPECT_FALSE(scene.ads().rewardFlag) << RewardTypeName(purpose);
    // Compares the whole list, so a reward granted twice fails too.
    EXPECT_EQ(granted, std::vector<std::string>{reward});
  }
  for (int value = 0; value <= 13; ++value) {
    const auto purpose = static_cast<RewardType>(value);
    if (AdmobCrossSceneManager::OwnsPurpose(purpose)) continue;
    granted.clear();
    scene.ads().rewardType = purpose;
    scene.ads().rewardFlag = true;
    // Three frames instead of one, so that a flag taken late would also be noticed.
    scene.Step(3);
    EXPECT_TRUE(scene.ads().rewardFlag) << RewardTypeName(purpose);
    EXPECT_TRUE(granted.empty()) << RewardTypeName(purpose);
  }
  // The loop leaves the last flag raised, as no enabled dispatcher took it.
  scene.ads().rewardFlag = false;
}

}  // namespace
}  // namespace tritile::testing
