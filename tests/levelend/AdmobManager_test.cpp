// The level's rewarded-ad flows: the dispatcher grants each purpose of its
// own once, leaves the others' purposes alone, and the revive, the win's
// coin ad and the chest pay what their rules say.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "ads/AdmobCrossSceneManager.h"
#include "ads/InterstitialRun.h"
#include "ads/ZentuvaADs.h"
#include "engine/World.h"
#include "engine/services/AdServiceSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/LevelDebugPanel.h"
#include "level/TileClick.h"
#include "levelend/AdmobManager.h"
#include "levelend/GameEndAnim.h"
#include "levelend/UnlockSlotPopup.h"
#include "platform/headless/RecordingAnalyticsBridge.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/tips/TipBanner.h"
#include "support/LevelScene.h"

namespace tritile::testing {
namespace {

// Plays whole level scenes through LevelScene and checks what a rewarded video pays. A watched
// video is imitated in one of two ways: Earn writes the purpose and the flag straight into
// ZentuvaADs, or a button opens a video in the headless ad service and FinishAd or CloseAd ends
// it. The tests then step frames before they look at the grant, because the dispatcher takes the
// flag during a frame. Saved values go in before the level loads, and results are read back from
// the save, the hand, the panels and the recorded sounds, log lines and events. Each test builds
// its own scene, so no reward or lock carries over.
bool Shown(const LevelScene& play, const std::string& path) {
  const engine::GameObject* object = play.world.Find(path);
  return object && object->activeInHierarchy();
}

// Both lookups are dereferenced unchecked, so the level scene has to be loaded before this is
// called. The scene comes in as const, yet the component is handed out mutable, which lets tests
// press its handlers and swap its hooks.
AdmobManager& Admob(const LevelScene& play) {
  return *play.world.Find("Canvas/Managers")->GetComponent<AdmobManager>();
}

// The instance is looked up by world, so a test gets the ad state that belongs to its own scene.
ZentuvaADs& Ads(const LevelScene& play) { return *ZentuvaADs::Instance(play.world); }

// Leaves the state of a fully watched video without playing one. There is a single purpose and a
// single flag, so a second call before a frame has run replaces the first reward instead of
// queueing behind it. Nothing is granted here; the caller has to step the scene.
void Earn(LevelScene& play, RewardType type) {
  Ads(play).rewardType = type;
  Ads(play).rewardFlag = true;
}

// ASSERT_TRUE in a helper returns from the helper only, so the calling test runs on even if the
// loss never came. The two extra frames let the scene react to the fail state before a test uses
// the lose panel.
void Lose(LevelScene& play) {
  play.FillBarWithoutGroup();
  ASSERT_TRUE(play.StepUntil([&] { return play.game().gameState == GameState::fail; }));
  play.Step(2);
}

TEST(AdmobManagerDispatch, GrantsItsOwnPurposesOnceAndLeavesTheOthersForTheirDispatcher) {
  LevelScene play;
  play.LoadAndWait(12, [](SaveStore& s) { s.SetInt(keys::Coins, 0); });
  // A purpose of the home and challenge screens stays raised for their
  // dispatcher (here kept from taking it).
  play.world.Find("Canvas/Managers")->GetComponent<AdmobCrossSceneManager>()->SetEnabled(false);
  // Three frames give the level's dispatcher several chances to take a purpose that is not its
  // own; the flag has to survive all of them.
  Earn(play, RewardType::rv_dailyreward_giftbox);
  play.Step(3);
  EXPECT_TRUE(Ads(play).rewardFlag);

  // This overwrites the gift box purpose that is still pending, so the flag needs no clearing in
  // between.
  Earn(play, RewardType::rv_unlock_slot);
  play.Step();
  EXPECT_FALSE(Ads(play).rewardFlag) << "taken in the next frame";
  EXPECT_EQ(play.hand().availableSlotsCount, 8);
  play.Step(5);
  nlohmann::ordered_json fields;
  // The count of grants is read from the component's described fields. One grant in total also
  // shows that the gift box purpose was not counted earlier.
  Admob(play).DescribeFields(fields);
  EXPECT_EQ(fields["grants"], 1) << "two frames saw no second grant";
}

TEST(AdmobManagerRevive, ThreeHundredCoinsReviveAFullBarAndTwoHundredNinetyNineDoNot) {
  for (const int coins : {299, 300}) {
    SCOPED_TRACE(coins);
    LevelScene play;
    play.LoadAndWait(12, [&](SaveStore& s) { s.SetInt(keys::Coins, coins); });
    Lose(play);
    const int inBar = play.hand().TileCountInBar();
    // Tiles() counts the tiles in the bar as well, so the board's share is the difference. The
    // last check below subtracts in the same way.
    const int onBoard = static_cast<int>(play.Tiles().size()) - inBar;
    play.TapButton("Canvas/LosePanel/Panel/ContentTiles/ReviveByCoinButton");
    // One coin short of the price, the press must change nothing: the balance, the fail state and
    // the panel stay, and only the tip appears.
    if (coins < 300) {
      EXPECT_EQ(play.save().GetInt(keys::Coins), 299);
      EXPECT_TRUE(play.world.Find("Canvas/TipBanner")->activeSelf());
      EXPECT_EQ(play.game().gameState, GameState::fail);
      EXPECT_TRUE(Shown(play, "Canvas/LosePanel"));
      continue;
    }
    EXPECT_EQ(play.save().GetInt(keys::Coins), 0);
    EXPECT_EQ(play.game().gameState, GameState::reviveFromSlotsFull);
    EXPECT_EQ(play.Events("g_level_start").size(), 2u) << "the level's start and the revive's";
    // The two waits bracket the delay: 0.6 s is just before the undo at 0.7 s, and 0.2 s more
    // makes 0.8 s, just after it.
    play.Seconds(0.6);
    EXPECT_EQ(play.hand().TileCountInBar(), inBar) << "the undo waits 0.7 s";
    play.Seconds(0.2);
    EXPECT_EQ(play.hand().TileCountInBar(), inBar - 3);
    EXPECT_FALSE(Shown(play, "Canvas/LosePanel")) << "the panel has gone";
    play.Seconds(1);
    EXPECT_EQ(static_cast<int>(play.FreeTiles().size()) > 0, true);
    // The undo moves tiles and destroys none: three leave the bar and the same three are back on
    // the board.
    EXPECT_EQ(static_cast<int>(play.Tiles().size()) - play.hand().TileCountInBar(), onBoard + 3);
  }
}

TEST(AdmobManagerRevive, ARevivePressedAgainAfterThePanelWentCostsNothing) {
  LevelScene play;
  play.LoadAndWait(12, [](SaveStore& s) { s.SetInt(keys::Coins, 900); });
  Lose(play);
  auto* button = play.world.Find("Canvas/LosePanel/Panel/ContentTiles/ReviveByCoinButton")->GetComponent<engine::Button>();
  // The handler is called directly, so neither a locked button nor a hidden panel can swallow the
  // second press. After the first call the game has left the fail state, and that is how the later
  // coin press and the earned video find it.
  Admob(play).ReviveByCoinBtnClicked(*button);
  Admob(play).ReviveByCoinBtnClicked(*button);
  Earn(play, RewardType::rv_revive);
  play.Step();
  // 900 - 300 = 600. A second payment would leave 300.
  EXPECT_EQ(play.save().GetInt(keys::Coins), 600) << "one revive, paid once";
  EXPECT_EQ(play.game().gameState, GameState::reviveFromSlotsFull);
}

// The revive's undo may come while a group is being crushed: it takes back
// the three tiles before the group, never a tile of the group.
TEST(AdmobManagerRevive, TheRevivesUndoNeverTakesBackTilesWhoseCrushHasBegun) {
  LevelScene play;
  play.LoadAndWait(12);
  std::vector<std::string> picked;
  for (const auto& [tag, count] : play.TagCounts()) {
    // The first tag needs three free tiles because it becomes the group; the three after it need
    // only one each. Tags are visited once each, so the four picks differ.
    if (picked.size() < 4 && static_cast<int>(play.FreeTiles(tag).size()) >= (picked.empty() ? 3 : 1)) picked.push_back(tag);
  }
  ASSERT_EQ(picked.size(), 4u);
  const std::string group = picked[0];
  // The bar now holds two tiles of the group and three single ones, so nothing crushes until the
  // group's third tile is picked.
  for (const std::string& tag : {group, group, picked[1], picked[2], picked[3]}) play.PickTag(tag);
  ASSERT_TRUE(play.Settle());
  // Counted with two of the group already in the bar, so a fall by exactly three marks the moment
  // the crush takes hold of the group.
  const int groupLeft = play.TagCounts()[group];
  play.PickTag(group);
  ASSERT_TRUE(play.StepUntil([&] {
    return play.TagCounts()[group] == groupLeft - 3;  // the crush has begun
  }, 2));
  // The picks were group, group, A, B, C, group. The last three by order would be B, C and a group
  // tile, but the undo has to skip the crushing tile and take A, B and C.
  play.hand().UndoLastThreeTiles();
  play.Seconds(1.5);
  EXPECT_EQ(play.TagCounts()[group], groupLeft - 3) << "the group stayed crushed";
  // Six tiles were picked, three are crushed and three go back, so the bar ends empty.
  EXPECT_TRUE(play.BarTags().empty()) << "the three before it went back";
  // Tiles of the group that are still on the board must not carry the crush mark, or they would
  // count as being on their way out.
  for (TileClick* tile : play.FreeTiles(group)) EXPECT_FALSE(tile->isCrushing);
}

TEST(AdmobManagerRevive, AReviveAfterAnExplosionLeavesTheBoardAsItIs) {
  LevelScene play;
  play.LoadAndWait(12);
  // One tile goes into the bar first, so that an undo which should not happen would show in the
  // bar's count.
  play.PickTag(play.FreeTiles().front()->gameObject().tag());
  ASSERT_TRUE(play.Settle());
  play.game().GameLoseWithBombExplode();
  play.Seconds(1);
  ASSERT_TRUE(Shown(play, "Canvas/LosePanel"));
  const int inBar = play.hand().TileCountInBar();
  Earn(play, RewardType::rv_revive);
  // Two seconds reach well past the 0.7 s after which a revive from a full bar undoes its tiles,
  // so an unchanged bar means that no undo was started.
  play.Seconds(2);
  EXPECT_EQ(play.game().gameState, GameState::reviveFromExplode);
  EXPECT_EQ(play.hand().TileCountInBar(), inBar);
  EXPECT_FALSE(Shown(play, "Canvas/LosePanel"));
}

// The purposes whose features plug in later (treasure box, piggy bank,
// lucky wheel) reach their hook once per watched video, with their sound;
// without a hook the reward is taken and said to have had nowhere to go.
TEST(AdmobManagerDispatch, TheHookedPurposesCallTheirHookOnce) {
  struct Case {
    RewardType purpose;
    // A pointer to the member that holds the hook, so one loop can fill or empty a different hook
    // for each purpose.
    std::function<void()> AdmobManager::*hook;
    const char* sound;  // empty: none
  };
  for (const Case& c : {Case{RewardType::rv_treasure_box, &AdmobManager::treasureBoxReward, "Sfx/popup_20_star"},
                        Case{RewardType::rv_piggybank, &AdmobManager::piggyBankReward, "Sfx/game_win_slider"},
                        Case{RewardType::rv_luckywheel, &AdmobManager::luckyWheelSpin, ""}}) {
    SCOPED_TRACE(static_cast<int>(c.purpose));
    for (const bool hooked : {true, false}) {
      LevelScene play;
      play.LoadAndWait(12);
      int calls = 0;
      // The level scene fills every hook; taking one away stands for a scene
      // without the feature.
      if (hooked) {
        Admob(play).*c.hook = [&calls] { ++calls; };
      } else {
        Admob(play).*c.hook = nullptr;
      }
      // Loading may play sounds and write log lines of its own; clearing both records leaves only
      // what the grant causes.
      play.services.effects.ClearRecord();
      play.services.log.Clear();
      Earn(play, c.purpose);
      // The flag is taken in one frame; the other two would show a second call of the hook.
      play.Step(3);
      EXPECT_FALSE(Ads(play).rewardFlag);
      EXPECT_EQ(calls, hooked ? 1 : 0);
      const auto& shots = play.services.effects.oneShots();
      // The sound is expected with and without a hook, so it does not depend on the feature being
      // there. The lucky wheel's empty text skips the check.
      if (*c.sound) {
        EXPECT_EQ(std::count(shots.begin(), shots.end(), c.sound), 1);
      }
      const auto& lines = play.services.log.lines();
      const bool said = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("nothing in this scene grants it") != std::string::npos;
      });
      // The line must appear exactly when the hook is missing; with a hook in place it would be a
      // false report.
      EXPECT_EQ(said, !hooked);
    }
  }
}

// The ad service moving on as in the window: videos load and play.
void RunTheAdService(LevelScene& play) { play.world.System<engine::AdServiceSystem>(engine::FramePhase::Services); }

// Each ad button is locked against a second press for its own time.
TEST(AdmobManagerButtons, EachButtonIsLockedForItsOwnSeconds) {
  struct Case {
    const char* name;
    // The handlers share one signature, so the table can hold them as member pointers and press
    // each with the same kind of button.
    void (AdmobManager::*press)(engine::Button&);
    double seconds;
  };
  for (const Case& c : {Case{"revive by ad", &AdmobManager::ReviveByAdBtnClicked, 3},
                        Case{"revive by coins", &AdmobManager::ReviveByCoinBtnClicked, 3},
                        Case{"booster", &AdmobManager::BoosterButtonClicked, 10},
                        Case{"chest x2", &AdmobManager::GameWin20StarRewardX2BtnClicked, 10},
                        Case{"treasure box", &AdmobManager::BeforePopupYesBtnClicked, 10},
                        Case{"piggy bank", &AdmobManager::PiggyButtonClicked, 10},
                        Case{"extra slot", &AdmobManager::UnlockSlotWatchAdButtonClicked, 10},
                        Case{"lucky wheel", &AdmobManager::LuckyWheelButtonClicked, 20}}) {
    SCOPED_TRACE(c.name);
    LevelScene play;
    play.LoadAndWait(12);
    // A button made just for this test has no panel or earlier press behind it, so its state comes
    // from the handler alone.
    auto& button = play.world.CreateObject("AdButton").AddComponent<engine::Button>();
    (Admob(play).*c.press)(button);
    // Some of these presses may put a video on screen. It is closed early, so that the wait runs
    // without an ad and without a reward.
    if (play.services.ads.IsShowingFullScreen()) play.services.ads.CloseAd();
    // The lock is checked 0.1 s on either side of its end: for 3 s the button is still locked at
    // 2.9 s and free at 3.1 s.
    play.Seconds(c.seconds - 0.1);
    EXPECT_FALSE(button.interactable());
    play.Seconds(0.2);
    EXPECT_TRUE(button.interactable());
  }
}

TEST(AdmobManagerButtons, WithoutANetworkNothingIsAskedAndTheTipSaysSo) {
  LevelScene play;
  play.LoadAndWait(12);
  play.services.device.SetInternetReachable(false);
  // A purpose other than the extra slot's is planted first. If the handler asked for a video it
  // would write its own purpose over this one.
  Ads(play).rewardType = RewardType::rv_treasure_box;
  auto& button = *play.world.Find("Canvas/UnlockSlotShopPopup/Panel/WatchAdButton")->GetComponent<engine::Button>();
  Admob(play).UnlockSlotWatchAdButtonClicked(button);
  EXPECT_FALSE(button.interactable()) << "locked against a second press";
  EXPECT_EQ(Ads(play).rewardType, RewardType::rv_treasure_box) << "nothing asked for";
  EXPECT_TRUE(play.world.Find("Canvas/TipBanner")->activeSelf());
  play.Seconds(10.1);
  EXPECT_TRUE(button.interactable()) << "10 s later";
}

// The free-booster offer opens when a booster is out of stock and coins
// are short; its video gives one booster of that kind, which arrives on
// the row with its show half a second after the offer has closed.
TEST(AdmobManagerBooster, TheOffersVideoGivesOneBoosterOfItsKindOnceWithItsShow) {
  struct Case {
    BoosterType type;
    const char* button;
    RewardType purpose;
  };
  for (const Case c : {Case{BoosterType::undo, "UndoButton", RewardType::rv_booster_undo},
                       Case{BoosterType::hint, "HintButton", RewardType::rv_booster_hint},
                       Case{BoosterType::shuffle, "ShuffleButton", RewardType::rv_booster_shuffle}}) {
    SCOPED_TRACE(c.button);
    LevelScene play;
    RunTheAdService(play);
    const IntKey stock = keys::BoosterCount(c.type);
    play.LoadAndWait(12, [&](SaveStore& s) {
      s.SetInt(keys::ShowedTutorial, 4);
      s.SetInt(keys::Coins, 0);
      s.SetInt(stock, 0);
    });
    // The offer's button can open a video only once one has loaded, so the test waits for
    // readiness before it presses anything.
    ASSERT_TRUE(play.StepUntil([&] { return Ads(play).checkRewardVideoReady(); }, 3));
    // Events from loading the level are dropped here, so the single g_item_get counted below can
    // only come from this grant.
    play.services.analytics.ClearRecord();
    const std::string button = std::string("Canvas/Boosters/") + c.button;
    play.TapButton(button);
    ASSERT_TRUE(Shown(play, "Canvas/BoosterPopup"));
    play.TapButton("Canvas/BoosterPopup/Panel/WatchAdButton");
    EXPECT_EQ(Ads(play).rewardType, c.purpose);
    ASSERT_TRUE(play.services.ads.IsShowingFullScreen()) << "the video is on screen";
    // FinishAd ends the video as watched to the end, which earns the reward; CloseAd, used in the
    // next test, ends it without one.
    play.services.ads.FinishAd();
    play.Step(2);
    EXPECT_FALSE(Shown(play, "Canvas/BoosterPopup")) << "the offer has closed";
    EXPECT_EQ(play.save().GetInt(stock), 0) << "the booster is still on its way";
    // The two frames above fall short of the half second the booster needs, and 0.6 s more passes
    // it while the gain text is still visible.
    play.Seconds(0.6);
    EXPECT_EQ(play.save().GetInt(stock), 1);
    EXPECT_EQ(play.world.Find(button + "/Count")->GetComponent<engine::Text>()->text(), "1");
    const auto* gain = play.world.Find(button + "/Gain")->GetComponent<engine::Text>();
    EXPECT_EQ(gain->text(), "+1");
    EXPECT_GT(gain->color().a, 0.5f) << "the gain shows while it rises";
    play.Seconds(3);
    EXPECT_EQ(play.save().GetInt(stock), 1) << "granted once";
    EXPECT_EQ(gain->color().a, 0.0f) << "and the gain has faded";
    ASSERT_EQ(play.Events("g_item_get").size(), 1u);
    const auto item = nlohmann::json::parse(play.Events("g_item_get").front());
    EXPECT_EQ(item["g_get_source"], "panel_booster_reward_video");
    EXPECT_EQ(item["g_get_count"], 1);
    const auto attribution =
        play.services.analytics.EventNames(platform::RecordingAnalyticsBridge::Call::SendAttributionEvent);
    // Among the three kinds, the hint alone sends this attribution event, so the undo and shuffle
    // cases expect a count of zero.
    EXPECT_EQ(std::count(attribution.begin(), attribution.end(), "af_rv_booster_hint"),
              c.type == BoosterType::hint ? 1 : 0);
  }
}

TEST(AdmobManagerBooster, AVideoClosedEarlyGivesNothing) {
  LevelScene play;
  RunTheAdService(play);
  play.LoadAndWait(12, [](SaveStore& s) {
    s.SetInt(keys::ShowedTutorial, 4);
    s.SetInt(keys::Coins, 0);
    s.SetInt(keys::HintCount, 0);
  });
  ASSERT_TRUE(play.StepUntil([&] { return Ads(play).checkRewardVideoReady(); }, 3));
  play.TapButton("Canvas/Boosters/HintButton");
  play.TapButton("Canvas/BoosterPopup/Panel/WatchAdButton");
  ASSERT_TRUE(play.services.ads.IsShowingFullScreen());
  play.services.ads.CloseAd();
  // Two seconds is far longer than the half second a granted booster takes to arrive, so a late
  // grant would be seen too.
  play.Seconds(2);
  EXPECT_EQ(play.save().GetInt(keys::HintCount), 0);
  EXPECT_TRUE(Shown(play, "Canvas/BoosterPopup")) << "the offer stays for another try";
}

TEST(AdmobManagerWinCoins, TheCoinAdMultipliesOnceAndSkipsTheNextInterstitial) {
  LevelScene play;
  play.LoadAndWait(8, [](SaveStore& s) {
    // With three stars already stored for the level, none of this win's stars is new. The stored
    // yes below keeps away the rating popup that a first win at level 8 would bring up.
    s.SetInt(keys::LevelStars(8), 3);
    s.SetString(keys::FirstRatingPopupShowed, "yes");
  });
  play.debugPanel().WinButtonClicked();
  play.Step();
  GameEndAnim& anim = play.winAnim();
  const int drawn = anim.coinRewardOfGameWin();
  // This balance already contains the coins drawn for the win, which is why the ad adds one share
  // fewer than the multiplier.
  const int afterWin = play.save().GetInt(keys::Coins);
  play.TapButton("Canvas/WinPanel/Panel/DoubleCoinButton");
  EXPECT_FALSE(anim.minigamePointerRunning());
  const auto* body = play.world.Find("Canvas/WinPanel/Panel/DoubleCoinButton")->GetComponent<engine::Image>();
  EXPECT_LT(body->color().r, 0.7f) << "spent, it greys";
  // Read after the press, because the multiplier is settled only once the pointer has stopped.
  const int times = anim.doubleBtnCount;
  Earn(play, RewardType::rv_gamewin_coin);
  play.Step();
  Earn(play, RewardType::rv_gamewin_coin);
  play.Step();
  // With 10 coins drawn and a multiplier of 3, the win has paid 10 and the ad adds (3 - 1) * 10 =
  // 20, while the panel counts up to the full 30. The second earned reward adds nothing.
  EXPECT_EQ(play.save().GetInt(keys::Coins), afterWin + (times - 1) * drawn);
  EXPECT_EQ(anim.coinTargetValue(), times * drawn);
  // The count-up has its own looping clip, not the coin's chime, and it
  // ends with the count.
  EXPECT_EQ(play.services.effects.PlayingLoops(), std::vector<std::string>{std::string(sounds::coinCounting.path)});
  ASSERT_TRUE(play.StepUntil([&] {
    return play.world.Find("Canvas/WinPanel/Panel/CoinLight")->activeSelf();  // the count has arrived
  }, 10));
  EXPECT_TRUE(play.services.effects.PlayingLoops().empty());
  EXPECT_TRUE(play.world.Get<InterstitialRun>()->stopInterstitialAfterRewardVideo);
}

}  // namespace
}  // namespace tritile::testing
