// The win panel in a real level scene: what a win pays and records, the
// stars that stamp in one after another, the slider and its treasure, the
// photo of a photo level and the way home.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "home/HomeRun.h"
#include "level/GameManager.h"
#include "level/LevelDebugPanel.h"
#include "level/Timer.h"
#include "levelend/GameEndAnim.h"
#include "levelend/TreasureBox20Star.h"
#include "platform/headless/RecordingAnalyticsBridge.h"
#include "presentation/audio/SoundKeys.h"
#include "support/LevelScene.h"

namespace tritile::testing {
namespace {

using Call = platform::RecordingAnalyticsBridge::Call;

bool Shown(const LevelScene& play, const std::string& path) {
  const engine::GameObject* object = play.world.Find(path);
  return object && object->activeInHierarchy();
}

// Both the object and its Text component must exist, as neither pointer is checked. Hidden objects
// can be read too, since Find also returns inactive ones.
std::string TextAt(const LevelScene& play, const std::string& path) {
  return play.world.Find(path)->GetComponent<engine::Text>()->text();
}

// The seconds after the win at which each star-stamp sound was heard.
std::vector<double> StampTimes(LevelScene& play, double seconds) {
  std::vector<double> times;
  const double start = play.world.time();
  // Index of the first sound not yet looked at. Each frame scans only what was added since the
  // last one, so a stamp gets the time of the frame it was heard in. Sounds recorded before the
  // call would be counted as well, so the caller clears the record first.
  std::size_t heard = 0;
  // The length is counted at sixty frames a second: 3 seconds make 180 steps.
  for (int frame = 0; frame < seconds * 60; ++frame) {
    play.Step();
    const auto& shots = play.services.effects.oneShots();
    for (; heard < shots.size(); ++heard) {
      if (shots[heard] == sounds::gameWinStar.path) times.push_back(play.world.time() - start);
    }
  }
  return times;
}

int Count(const std::vector<std::string>& all, std::string_view what) {
  return static_cast<int>(std::count(all.begin(), all.end(), what));
}

TEST(WinPanelStars, OnlyImprovedStarsStampInAQuarterSecondApartAndReachTheSlider) {
  struct Case {
    int best;
    float timeLeft;  // 240 and more: 3 stars, 150: 2, 60: 1
    int stamps;
    int bestAfter;
    bool sliderSound;
  };
  // Only stars above the saved best stamp. With a best of 2, 300 s left earns 3 stars and stamps
  // one; 100 s left earns 1, stamps none and leaves the best at 2. The slider sound is expected
  // just where three stars stamp and the total goes from 4 to 7.
  for (const Case c : {Case{0, 300, 3, 3, true}, Case{2, 300, 1, 3, false}, Case{2, 100, 0, 2, false},
                       Case{1, 200, 1, 2, false}}) {
    SCOPED_TRACE("best " + std::to_string(c.best) + ", time left " + std::to_string(c.timeLeft));
    LevelScene play;
    play.LoadAndWait(8, [&](SaveStore& s) {
      s.SetInt(keys::LevelStars(8), c.best);
      s.SetInt(keys::GameWinStars, 4);
    });
    // The time left decides the stars, so it is set after loading, which would start the timer
    // afresh, and right before the win.
    play.timer().timeLeft = c.timeLeft;
    play.services.effects.ClearRecord();
    play.debugPanel().WinButtonClicked();
    const std::vector<double> stamps = StampTimes(play, 3);
    ASSERT_EQ(static_cast<int>(stamps.size()), c.stamps);
    // The tolerance of 0.02 s is a little more than one frame at sixty a second, the finest step
    // StampTimes can measure.
    for (std::size_t i = 1; i < stamps.size(); ++i) EXPECT_NEAR(stamps[i] - stamps[i - 1], 0.25, 0.02);
    EXPECT_EQ(Count(play.services.effects.oneShots(), sounds::gameWinSlider.path), c.sliderSound ? 1 : 0);
    EXPECT_EQ(play.save().GetInt(keys::LevelStars(8)), c.bestAfter);
    EXPECT_EQ(play.save().GetInt(keys::GameWinStars), 4 + c.stamps);
    EXPECT_EQ(TextAt(play, "Canvas/WinPanel/Panel/StarsSlider/Text"), std::to_string(4 + c.stamps) + "/20");
    // The stars earned before stand there from the start, without effect.
    for (int star = 1; star <= 3; ++star) {
      const std::string n = std::to_string(star);
      // The two objects of a star exclude each other. With a best of 2 and 3 afterwards, stars 1
      // and 2 show their NoEffect object and star 3 shows the stamped one; a star not earned shows
      // neither.
      EXPECT_EQ(Shown(play, "Canvas/WinPanel/Panel/Star" + n + "NoEffect"), star <= c.best) << n;
      EXPECT_EQ(Shown(play, "Canvas/WinPanel/Panel/Star" + n), star > c.best && star <= c.bestAfter) << n;
    }
    EXPECT_EQ(play.save().GetInt(keys::CurrentLevel), 9) << "advanced during the stars";
  }
}

TEST(WinPanelSlider, NineteenAndThreeFillTheSliderOnceAndTheTreasurePaysOnce) {
  LevelScene play;
  // Starting at 19, a three-star win would reach 22, so this covers both the cap at 20 and the
  // opening of the treasure.
  play.LoadAndWait(8, [](SaveStore& s) {
    s.SetInt(keys::GameWinStars, 19);
    s.SetInt(keys::Coins, 0);
  });
  play.debugPanel().WinButtonClicked();
  ASSERT_TRUE(play.StepUntil([&] { return Shown(play, "Canvas/TreasurePopup20Star"); }, 6));
  GameEndAnim& anim = play.winAnim();
  EXPECT_EQ(anim.currentState, GameWinAnimStatusNew::starReward);
  EXPECT_EQ(play.save().GetInt(keys::GameWinStars), 20) << "the two extra stars are cut off";
  EXPECT_FLOAT_EQ(anim.currentGameWinStars(), 20.0f);
  // Read once the chest is open, when the win's own coins are already in the balance. What is
  // added from here on comes from the chest alone.
  const int afterWin = play.save().GetInt(keys::Coins);

  auto& chest = *play.world.Find("Canvas/TreasurePopup20Star")->GetComponent<TreasureBox20Star>();
  // The payout is checked against the numbers the popup shows, as the amounts vary within the
  // ranges below.
  const int coins = std::stoi(TextAt(play, "Canvas/TreasurePopup20Star/Panel/CoinCount"));
  const int boosters = std::stoi(TextAt(play, "Canvas/TreasurePopup20Star/Panel/BoosterCount"));
  EXPECT_GE(coins, 5);
  EXPECT_LE(coins, 19);
  EXPECT_GE(boosters, 1);
  EXPECT_LE(boosters, 3);
  // The booster kind also varies, so the chest is asked which one it shows and that stock is read
  // before the claim changes it.
  const IntKey stock = keys::BoosterCount(chest.ShownBooster());
  const int stockBefore = play.save().GetInt(stock);
  // The ad's reward and the plain claim in one frame: one payout.
  chest.EarnedTreasureForGameWinReward(2);
  // The first call, with factor 2, has already settled the chest, so this one must add nothing.
  // Were both to pay, the balance would rise by three times the shown coins instead of two.
  chest.EarnedTreasureForGameWinReward(1);
  EXPECT_EQ(play.save().GetInt(keys::Coins), afterWin + 2 * coins);
  // A booster stock stops at 99: from 98, a doubled reward of 2 still ends at 99.
  EXPECT_EQ(play.save().GetInt(stock), std::min(stockBefore + 2 * boosters, 99));
  EXPECT_EQ(play.save().GetInt(keys::GameWinStars), 0);
  EXPECT_EQ(TextAt(play, "Canvas/WinPanel/Panel/StarsSlider/Text"), "0/20");
  // The sequence goes on to the continue button only after the treasure is dealt with; the slider
  // on screen has run down to 0 by then.
  ASSERT_TRUE(play.UntilContinueShown());
  EXPECT_FLOAT_EQ(anim.currentGameWinStars(), 0.0f) << "emptied";
  EXPECT_FALSE(Shown(play, "Canvas/TreasurePopup20Star"));
  const auto items = play.Events("g_item_get");
  ASSERT_EQ(items.size(), 1u);
  // The one event reports the doubled amount, before the cap on the stock is applied.
  EXPECT_EQ(nlohmann::json::parse(items[0])["g_get_count"], 2 * boosters);
}

TEST(WinPanelSlider, AFullSliderLeftUnclaimedOpensItsTreasureAtTheNextWin) {
  LevelScene play;
  // The best is already 3, so this win adds no star and the treasure has to open from the saved 20
  // alone.
  play.LoadAndWait(8, [](SaveStore& s) {
    s.SetInt(keys::GameWinStars, 20);
    s.SetInt(keys::LevelStars(8), 3);
  });
  play.debugPanel().WinButtonClicked();
  EXPECT_TRUE(play.StepUntil([&] { return Shown(play, "Canvas/TreasurePopup20Star"); }, 4));
}

TEST(WinPanelPhoto, APhotoLevelShowsItsPhotoAndLightsThePhotoWallButton) {
  struct Case {
    int level;
    const char* photo;  // empty: not a photo level
  };
  // Level 14 is the counter-case: its wait for the photo has to run the full 8 seconds and come
  // back false, which equals photoLevel there.
  for (const Case c : {Case{13, "photo/2"}, Case{105, "photo/12"}, Case{14, ""}}) {
    SCOPED_TRACE(c.level);
    LevelScene play;
    play.LoadAndWait(c.level);
    play.debugPanel().WinButtonClicked();
    const bool photoLevel = *c.photo != '\0';
    // Both photo levels are cat levels too: the panel opens after the cat's run.
    EXPECT_EQ(play.StepUntil([&] { return Shown(play, "Canvas/PhotoCollectPopup"); }, 8), photoLevel);
    EXPECT_EQ(Shown(play, "Canvas/WinPanel/Panel/PhotoWallButton"), photoLevel);
    ASSERT_TRUE(play.UntilContinueShown());
    if (!photoLevel) continue;
    // The popup has closed again by now, but Find still reaches its hidden objects, so the picture
    // and the level text can be read afterwards.
    EXPECT_EQ(play.world.Find("Canvas/PhotoCollectPopup/Panel/Photo")->GetComponent<engine::Image>()->sprite(), c.photo);
    EXPECT_EQ(TextAt(play, "Canvas/PhotoCollectPopup/Panel/LevelText"), "lv." + std::to_string(c.level));
    EXPECT_FALSE(Shown(play, "Canvas/PhotoCollectPopup"));
    EXPECT_TRUE(play.world.Find("Canvas/WinPanel/Panel/PhotoWallButton")->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_EQ(Count(play.services.effects.oneShots(), sounds::reachGoal.path), 1);
  }
}

// The rating popup may open with the panel: the sequence's own popups come
// in front of it when their step comes.
TEST(WinPanelPhoto, ThePhotoAndTheChestShowInFrontOfTheRatingQuestion) {
  LevelScene play;
  play.LoadAndWait(13);
  play.debugPanel().WinButtonClicked();
  ASSERT_TRUE(play.StepUntil([&] { return Shown(play, "Canvas/RatingPopup"); }, 4));
  // Each index is the object's place in the draw order, and -1 means the walk did not meet it. A
  // higher index is drawn later and so lies in front.
  int rating = -1, chest = -1, photo = -1, index = 0;
  const engine::GameObject* ratingPopup = play.world.Find("Canvas/RatingPopup");
  const engine::GameObject* chestPopup = play.world.Find("Canvas/TreasurePopup20Star");
  const engine::GameObject* photoPopup = play.world.Find("Canvas/PhotoCollectPopup");
  play.world.ForEachInDrawOrder([&](engine::GameObject& o) {
    if (&o == ratingPopup) rating = index;
    if (&o == chestPopup) chest = index;
    if (&o == photoPopup) photo = index;
    ++index;
  }, false);
  // This must hold before the comparisons: with the rating popup missing, its -1 would let both of
  // them pass. A missing chest or photo popup fails by itself, as -1 is never greater than an
  // index of 0 or more.
  ASSERT_GE(rating, 0);
  EXPECT_GT(chest, rating);
  EXPECT_GT(photo, rating);
}

// The photo wall itself is not in the home scene yet: its button still
// leads home, where a notice says plainly that the wall is to come.
TEST(WinPanelPhoto, ThePhotoWallButtonLeadsHomeWhereANoticeSaysTheWallIsToCome) {
  LevelScene play;
  play.LoadAndWait(13);
  play.debugPanel().WinButtonClicked();
  ASSERT_TRUE(play.UntilContinueShown());
  play.TapButton("Canvas/WinPanel/Panel/PhotoWallButton");
  ASSERT_TRUE(play.StepUntil([&] { return play.world.activeSceneName() == "HomeScene"; }, 2));
  // The scene's name changes first; home gets two more frames to put up its notice.
  play.Step(2);
  EXPECT_TRUE(Shown(play, "Canvas/PhotoWallNoticePopup"));
  EXPECT_EQ(play.save().GetInt(keys::CurrentLevel), 14) << "the win counted";
  EXPECT_EQ(play.world.Get<HomeRun>()->homeScenePageID, 3) << "the next start of home opens its main page";
  play.TapButton("Canvas/PhotoWallNoticePopup/Panel/CloseButton");
  EXPECT_FALSE(Shown(play, "Canvas/PhotoWallNoticePopup"));
}

TEST(WinPanelCoins, AWinPaysItsCoinsAndAPawCoinAtOnceAndRecordsTheWin) {
  LevelScene play;
  play.LoadAndWait(1, [](SaveStore& s) {
    s.SetInt(keys::Coins, 50);
    s.SetInt(keys::PawCoinCount, 2);
  });
  // Dropping the events of the load makes the first entry of each list below the one sent by the
  // win.
  play.services.analytics.ClearRecord();
  play.debugPanel().WinButtonClicked();
  // A single frame, without waiting for the panel's sequence: coins, paw coin and events must all
  // be there at once.
  play.Step();
  // The amount varies from 5 to 18, so it is taken from the balance, and the text and the event
  // must then name this same number.
  const int paid = play.save().GetInt(keys::Coins) - 50;
  EXPECT_GE(paid, 5);
  EXPECT_LE(paid, 18);
  EXPECT_EQ(play.save().GetInt(keys::PawCoinCount), 3);
  EXPECT_EQ(TextAt(play, "Canvas/WinPanel/Panel/CoinText"), "+ " + std::to_string(paid));
  const auto coin = nlohmann::json::parse(play.Events("g_coin_get").at(0));
  EXPECT_EQ(coin["g_get_source"], "game_win");
  EXPECT_EQ(coin["g_get_count"], paid);
  const auto end = nlohmann::json::parse(play.Events("g_level_end").at(0));
  EXPECT_EQ(end["g_level_result"], "success");
  EXPECT_EQ(end["g_level_id"], 1);
  EXPECT_EQ(end["g_level_stars"], 3);
  EXPECT_EQ(play.services.analytics.EventNames(Call::SendAttributionEvent),
            std::vector<std::string>{"af_level1"});
  EXPECT_EQ(play.services.analytics.EventNames(Call::SendSecondAnalyticsEvent),
            std::vector<std::string>{"af_level1"});
}

TEST(WinPanelCoins, TheCoinAdMultipliesByThePinAndCountsUpInOneSecond) {
  LevelScene play;
  // With the best already at 3 no star stamps, so the sequence reaches its coins sooner and the
  // slider stays out of the way.
  play.LoadAndWait(8, [](SaveStore& s) { s.SetInt(keys::LevelStars(8), 3); });
  play.debugPanel().WinButtonClicked();
  play.Step();
  GameEndAnim& anim = play.winAnim();
  const int drawn = anim.coinRewardOfGameWin();
  const int afterWin = play.save().GetInt(keys::Coins);
  // Only x is changed, since the pin's horizontal place picks the multiplier; -100 lies in the x4
  // part. Stopping the pointer right away keeps the pin from moving on first.
  anim.miniGamePin->SetLocalPosition({-100, anim.miniGamePin->localPosition().y});
  anim.StopMiniGamePointer();
  EXPECT_EQ(anim.doubleBtnCount, 4);
  EXPECT_EQ(TextAt(play, "Canvas/WinPanel/Panel/DoubleCoinButton/Label"), "x4");
  play.Step(10);
  EXPECT_EQ(anim.doubleBtnCount, 4) << "the stopped pin keeps its multiplier";
  // The argument is the whole amount wanted, not the extra. With 10 coins drawn the target is 40
  // and the save gains 30.
  anim.SetCoinTargetForAD(drawn * 4);
  EXPECT_EQ(play.save().GetInt(keys::Coins), afterWin + 3 * drawn) << "the drawn coins were paid already";
  // A reward that came early counts once the coins' step is reached.
  ASSERT_TRUE(play.StepUntil([&] { return anim.currentState >= GameWinAnimStatusNew::photoWall; }, 4));
  // The save holds the full sum already, while the text still shows the plain win: the counting
  // begins only at this step of the sequence.
  EXPECT_EQ(TextAt(play, "Canvas/WinPanel/Panel/CoinText"), "+ " + std::to_string(drawn));
  // Just over the one second the count takes, so the text must have reached its end.
  play.Seconds(1.05);
  EXPECT_EQ(TextAt(play, "Canvas/WinPanel/Panel/CoinText"), "+ " + std::to_string(4 * drawn));
  EXPECT_TRUE(Shown(play, "Canvas/WinPanel/Panel/CoinLight"));
}

TEST(WinPanelContinue, ContinueLeadsHomeWithTheProgressPopup) {
  LevelScene play;
  play.LoadAndWait(8);
  // Any page other than 3 serves here: it proves that the way home sets the page itself. The
  // HomeRun is fetched from the world again after the change of scene, which it outlives.
  play.world.Get<HomeRun>()->homeScenePageID = 1;
  play.debugPanel().WinButtonClicked();
  ASSERT_TRUE(play.UntilContinueShown());
  play.TapButton("Canvas/WinPanel/Panel/ContinueButton");
  ASSERT_TRUE(play.StepUntil([&] { return play.world.activeSceneName() == "HomeScene"; }, 2));
  EXPECT_TRUE(play.world.Get<HomeRun>()->showHomeProgressPopup);
  EXPECT_EQ(play.world.Get<HomeRun>()->homeScenePageID, 3);
  play.Step(2);
  // The notice belongs to the photo wall button; going home through continue must not bring it up.
  EXPECT_FALSE(Shown(play, "Canvas/PhotoWallNoticePopup"));
}

// The closing clip is what leads home; with its animator switched off the
// way home still opens instead of leaving the panel up for good.
TEST(WinPanelContinue, ContinueLeadsHomeEvenWhenThePanelsClipNeverEnds) {
  LevelScene play;
  play.LoadAndWait(8);
  play.debugPanel().WinButtonClicked();
  ASSERT_TRUE(play.UntilContinueShown());
  // Switched off only once the continue button is up, so the opening runs as usual and just the
  // closing clip cannot finish.
  play.winAnim().gamePanelAnimator->SetEnabled(false);
  play.TapButton("Canvas/WinPanel/Panel/ContinueButton");
  EXPECT_TRUE(play.StepUntil([&] { return play.world.activeSceneName() == "HomeScene"; }, 2));
}

}  // namespace
}  // namespace tritile::testing
