/*
 * Checks when a trigger shows an interstitial and what its closing does. A table of level entries
 * is played through one game per row, so the flags and the time of the last interstitial carry
 * over from entry to entry and the order within a row matters. Each entry is judged by what is on
 * screen and by the reason traced in the log. Two single tests follow, one for the music, the time
 * stamp and the next load, the other for a request made without network.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsGame.h"
#include "ads/AdUnits.h"

namespace tritile {
namespace {

using testing::AdsGame;

// One level entry: the seconds since the previous entry, whether the
// win-coin video was watched just before, what shows, and the trace line
// that says why.
struct Entry {
  // After an entry that shows, this must be at least 5, as the interstitial's own 5 seconds are
  // played before the next entry begins.
  double secondsAfterPrevious;
  bool afterWinCoinVideo;
  bool shows;
  std::string because;
};

struct Row {
  std::string name;
  int highestLevel;
  bool online;
  std::vector<Entry> entries;
};

// These are fragments, looked for anywhere in a log line, so some start in the middle of a
// sentence, just after a number that varies.
const char* kFirst = "first occasion since the game started";
const char* kShowing = "showing one";
const char* kLowLevel = "is 10 or less";
const char* kTooSoon = "s since the last interstitial, none shown";
const char* kWinCoin = "right after the win-coin video";
const char* kOffline = "no internet connection, none shown";

// Entries are N seconds apart; an interstitial shows for 5 s, so an entry N
// seconds after one comes N - 5 seconds after it closed.
const std::vector<Row> kRows = {
    {"FirstEntryAfterStartShowsNoneTheNextDoes", 30, true,
     {{0, false, false, kFirst}, {2, false, true, kShowing}}},
    {"HighestLevel10NeverSeesOne", 10, true,
     {{0, false, false, kFirst}, {2, false, false, kLowLevel}, {120, false, false, kLowLevel}}},
    {"HighestLevel11Does", 11, true, {{0, false, false, kFirst}, {2, false, true, kShowing}}},
    {"FortySecondsAfterOneShowsNone", 30, true,
     {{0, false, false, kFirst}, {2, false, true, kShowing}, {40, false, false, kTooSoon}}},
    {"SixtySecondsAfterItClosedIsStillTooSoon", 30, true,
     {{0, false, false, kFirst}, {2, false, true, kShowing}, {65, false, false, kTooSoon}}},
    {"SixtyOneSecondsAfterItClosedShowsOne", 30, true,
     {{0, false, false, kFirst}, {2, false, true, kShowing}, {66, false, true, kShowing}}},
    {"AfterTheWinCoinVideoOneEntryShowsNone", 30, true,
     {{0, false, false, kFirst},
      {2, false, true, kShowing},
      {100, true, false, kWinCoin},
      {2, false, true, kShowing}}},
    {"WithoutNetworkNoneShows", 30, false,
     {{0, false, false, kFirst}, {2, false, false, kOffline}, {100, false, false, kOffline}}},
};

class InterstitialRules : public ::testing::TestWithParam<Row> {};

TEST_P(InterstitialRules, EachEntryShowsOrNotForItsReason) {
  const Row& row = GetParam();
  AdsGame game(row.highestLevel, row.online);
  game.Play(1);
  std::int64_t previous = game.headless.clock.UtcSeconds();
  for (std::size_t i = 0; i < row.entries.size(); ++i) {
    const Entry& entry = row.entries[i];
    // Measured from the previous entry, not from now. If that one showed, its 5 seconds have
    // already passed and come off: for 66 the sum is -5 + 66, so 61 seconds are played. If it did
    // not, the difference is 0 and the full time is played.
    game.Play(static_cast<double>(previous - game.headless.clock.UtcSeconds()) +
              entry.secondsAfterPrevious);
    previous = game.headless.clock.UtcSeconds();
    // Set by hand in place of playing a video, and on each entry, so that a row decides it afresh.
    game.run().stopInterstitialAfterRewardVideo = entry.afterWinCoinVideo;
    // Without this, a reason traced by an earlier entry could satisfy the checks below.
    game.errors.ClearLog();
    game.ads->TriggerInterstitialAd(i == 0 ? InterstitialType::interstitial_enter_game_scene
                                           : InterstitialType::interstitial_game_lose);
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(game.headless.ads.IsShowingFullScreen(), entry.shows);
    EXPECT_TRUE(game.LogHas(entry.because));
    EXPECT_TRUE(game.LogHas("[8.1] TriggerInterstitialAd(interstitial_"));
    for (const std::string& line : game.headless.log.lines()) {
      // A search backwards from position 0 can match only at the start, so each line logged since
      // the clearing must begin with this prefix.
      EXPECT_EQ(line.rfind("[8.1] ", 0), 0u) << line;
    }
    // The flags are used up by the entry they stopped.
    EXPECT_FALSE(game.run().stopInterstitialWhenFirstEnterGame);
    EXPECT_FALSE(game.run().stopInterstitialAfterRewardVideo);
    if (entry.shows) {
      // Lets the interstitial run out, so that the next entry starts with a free screen.
      game.Play(5);
      EXPECT_FALSE(game.headless.ads.IsShowingFullScreen()) << "an interstitial closes by itself";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, InterstitialRules, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return row.param.name; });

// Showing pauses the music, the close gives it back, stamps the time and
// loads the next interstitial.
TEST(Interstitial, CloseResumesMusicStampsTheTimeAndLoadsTheNext) {
  AdsGame game;
  game.Play(1);
  // Uses up the first occasion, which shows nothing; the second trigger is the one under test.
  game.ads->TriggerInterstitialAd(InterstitialType::interstitial_enter_game_scene);
  game.Play(2);
  game.ads->TriggerInterstitialAd(InterstitialType::interstitial_enter_game_scene);
  ASSERT_TRUE(game.headless.ads.IsShowingFullScreen());
  EXPECT_EQ(game.music(), platform::RecordingMusicPlayer::State::Paused);

  // Closes it by hand before its 5 seconds are over. The clock stands still until the next frames,
  // so the stamped time can be compared exactly.
  game.headless.ads.CloseAd();
  EXPECT_EQ(game.music(), platform::RecordingMusicPlayer::State::Playing);
  EXPECT_EQ(game.run().interstitialTimestamp, game.headless.clock.UtcSeconds());
  game.Play(1.5);
  EXPECT_TRUE(game.headless.ads.IsReady(engine::AdFormat::Interstitial, AdUnits::interstitial));
}

// Without network nothing is even asked for; a trigger that finds the
// interstitial missing asks again once the network is back.
TEST(Interstitial, RequestNeedsTheNetworkAndATriggerRetries) {
  AdsGame game(30, false);
  game.Play(1);
  // The first occasion is used up while offline, so it cannot be what stops the triggers further
  // down.
  game.ads->TriggerInterstitialAd(InterstitialType::interstitial_enter_game_scene);
  game.Play(2);
  EXPECT_FALSE(game.headless.ads.IsReady(engine::AdFormat::Interstitial, AdUnits::interstitial));
  EXPECT_TRUE(game.LogHas("[8.1] RequestInterstitial() - no internet connection"));

  game.headless.device.SetInternetReachable(true);
  // This trigger finds nothing loaded and shows nothing itself; its request needs the frames
  // played below before the last trigger can show the result.
  game.ads->TriggerInterstitialAd(InterstitialType::interstitial_enter_challenge_scene);
  EXPECT_FALSE(game.headless.ads.IsShowingFullScreen());
  EXPECT_TRUE(game.LogHas("[8.1] showInterstitialADWithAdScene() - interstitial is not loaded yet"));
  game.Play(2);
  game.ads->TriggerInterstitialAd(InterstitialType::interstitial_enter_challenge_scene);
  EXPECT_TRUE(game.headless.ads.IsShowingFullScreen());
}

}  // namespace
}  // namespace tritile
