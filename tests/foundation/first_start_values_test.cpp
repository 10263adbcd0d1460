/*
 * Runs FirstStartValues::WriteMissing against an in-memory store and compares the whole content
 * with a list kept here. The three tests start from an empty store, a complete one with changed
 * values, and one holding a few keys. SaveStore writes through to the MemoryStore, so the tests
 * can use typed keys on one side and raw names on the other. A fixed start time makes the written
 * dates predictable.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "foundation/FirstStartValues.h"
#include "foundation/SaveKeys.h"
#include "platform/headless/MemoryStore.h"

namespace {

using engine::StoredValue;
using tritile::ClockNow;
using tritile::FirstStartValues;
using tritile::SaveStore;
namespace keys = tritile::keys;

// 2026-12-23 12:01:02 UTC, seen from a zone 13 hours behind: still the 22nd.
const ClockNow kFirstStart{1798027262, engine::CivilFromSeconds(1798027262 - 13 * 3600)};

// Copies the entries into a map sorted by key, so comparisons don't depend on the order in which
// the store lists them.
std::map<std::string, StoredValue> Contents(const engine::KeyValueStore& store) {
  std::map<std::string, StoredValue> contents;
  for (const auto& entry : store.Entries()) contents.emplace(entry.key, entry.value);
  return contents;
}

// The save of a first start, written out independently of the code's table
// so that a misspelt or missing key shows up here.
std::map<std::string, StoredValue> ExpectedFirstStart() {
  // A new starting key has to be added here as well as in the code. The timestamp is the UTC
  // second, but the two dates use local time: 12:01:02 less 13 hours is 23:01:02 on the 22nd.
  std::map<std::string, StoredValue> expected = {
      {"CurrentLevel", 1},
      {"HighestLevel", 1},
      {"HighestEnteredLevel", 1},
      {"UndoCount", 3},
      {"HintCount", 3},
      {"ShuffleCount", 3},
      {"Coins", 100},
      {"CoinsInBank", 0},
      {"GameWinStars", 0},
      {"treasureBoxTimestamp", 1605052800},
      {"treasureBoxCoins", 10},
      {"CurrentLevelLostTimes", 0},
      {"HighestLevelWithBomb", 0},
      {"PreviousLevel", 1},
      {"levelStartTime", 0},
      {"userOnlineSec", 0},
      {"userTotoalSessions", 1},
      {"CurrentBgID", 1},
      {"CurrentThemeID", 1},
      {"Bg1Status", 2},
      {"Bg2Status", 2},
      {"Bg3Status", 2},
      {"Theme1Status", 2},
      {"Theme2Status", 2},
      {"Theme3Status", 2},
      {"AlbumNewTagThemeID", 0},
      {"NextLevelThemeID", 0},
      {"AlbumNewTagBgID", 0},
      {"NextLevelBgID", 0},
      {"BonusLevelNewBest", 0},
      {"ChallengeCurrentLevel", 1},
      {"ChallengePaidLevel", 2},
      {"DailyRewardHighestDays", 1},
      {"DailyRewardClaimedDays", 0},
      {"GoldBrickStageCount", 0},
      {"GoldBrickStageID", 1},
      {"ShowedTutorial", 0},
      {"PawCoinCount", 2},
      {"MakeUpSceneID", 1},
      {"SFX", "on"},
      {"Music", "on"},
      {"treasureBoxBooster", ""},
      {"userRegisterVersion", "8.3.3"},
      {"Sent_online_41_min_day_1", "no"},
      {"DayNightMode", "Day"},
      {"ChallengeLevelTutorialShowed", "no"},
      {"ChallengeUnlocked", "no"},
      {"FirstRatingPopupShowed", "no"},
      {"UserRated", "no"},
      {"MakeUpTutorialShowed", "no"},
      {"MakeUpCityTipShowed", "no"},
      {"userFirstOpenTimestamp", 1798027262},
      {"LastOpenDate", "12/22/2026"},
      {"GoldBrickDateTime", "12/22/2026 23:01:02"},
  };
  // These keys all start at 0, so they are listed as words separated by spaces, and the stream
  // below splits them.
  std::istringstream dressUp(
      "IvyParisWatch IvyParisFace IvyParisHair IvyParisEarring IvyParisHat IvyParisClothes "
      "IvyParisNecklace IvyParisPants IvyParisNail IvyParisBag IvyParisShoes CafeParisLamp "
      "CafeParisWindow CafeParisDoor CafeParisPlant CafeParisUmbrella CafeParisChair "
      "CafeParisTable CafeParisCake CafeParisCurtain CafeParisSign "
      "IvyHawaiiSwimSuit IvyHawaiiClothes IvyHawaiiHair IvyHawaiiGlass IvyHawaiiHat "
      "IvyHawaiiShoes IvyHawaiiFacialShave IvyHawaiiFacialFreckle IvyHawaiiFacialAcne "
      "IvyHawaiiFacialWashFace IvyHawaiiFacialSunCream CityHawaiiTree CityHawaiiSurfboard "
      "CityHawaiiGuitar CityHawaiiHammock CityHawaiiUmbrella CityHawaiiChair CityHawaiiTable "
      "CityHawaiiDrink");
  int dressUpKeys = 0;
  for (std::string key; dressUp >> key; ++dressUpKeys) expected.emplace(key, 0);
  // Guards the list itself: 21 Paris and 19 Hawaii names. A missing space between two literals
  // would join two names and lower the count.
  EXPECT_EQ(dressUpKeys, 21 + 19);
  return expected;
}

TEST(FirstStartValuesTest, FirstStartWritesEveryKeyWithItsKindAndValue) {
  tritile::platform::MemoryStore memory;
  SaveStore save(memory);
  FirstStartValues::WriteMissing(save, kFirstStart);

  const auto contents = Contents(memory);
  const auto expected = ExpectedFirstStart();
  // Walks the lists in both directions, here for missing or wrong keys and below for extra ones.
  // Going key by key names the culprit instead of printing two whole maps.
  for (const auto& [key, value] : expected) {
    const auto found = contents.find(key);
    if (found == contents.end()) {
      ADD_FAILURE() << "missing " << key;
    } else {
      EXPECT_EQ(found->second, value) << key;
    }
  }
  for (const auto& [key, value] : contents) EXPECT_TRUE(expected.contains(key)) << "extra " << key;
  // Keys the first start leaves out read as 0.
  EXPECT_EQ(save.GetInt(keys::LevelStars(5)), 0);
}

TEST(FirstStartValuesTest, LaterStartsChangeNothing) {
  tritile::platform::MemoryStore memory;
  SaveStore save(memory);
  FirstStartValues::WriteMissing(save, kFirstStart);
  // The changed values differ from their starting ones, among them a text that starts empty. If an
  // empty text were taken as missing or a value were reset, the comparison at the end would show
  // it.
  save.SetInt(keys::Coins, 40);
  memory.SetInt("CafeParisLamp", 2);
  save.SetString(keys::SFX, "off");
  save.SetString(keys::treasureBoxBooster, "hint");
  const auto before = Contents(memory);

  // Seven days on, the timestamp would be 1798632062 and the date 12/30/2026, so rewriting any
  // time-based key would be noticed. With the same clock reading it would go unseen.
  const ClockNow aWeekLater{kFirstStart.utcSeconds + 7 * 86400,
                            engine::CivilFromSeconds(kFirstStart.utcSeconds + 7 * 86400)};
  FirstStartValues::WriteMissing(save, aWeekLater);

  EXPECT_EQ(Contents(memory), before);
}

TEST(FirstStartValuesTest, KeysThatExistInEitherKindAreKeptAndOnlyTheMissingOnesWritten) {
  tritile::platform::MemoryStore memory;
  SaveStore save(memory);
  save.SetInt(keys::Coins, 40);
  memory.SetInt("IvyHawaiiHat", 3);
  // The key normally holds a number. A check that looked only for a number would find nothing and
  // overwrite the "7" with 1, losing the player's value.
  memory.SetString("CurrentLevel", "7");  // foreign values are read as they are
  save.SetString(keys::LastOpenDate, "01/01/2020");

  FirstStartValues::WriteMissing(save, kFirstStart);

  EXPECT_EQ(save.GetInt(keys::Coins), 40);
  EXPECT_EQ(memory.FindInt("IvyHawaiiHat"), 3);
  EXPECT_EQ(memory.FindString("CurrentLevel"), "7");
  EXPECT_EQ(save.GetString(keys::LastOpenDate), "01/01/2020");
  EXPECT_EQ(save.GetInt(keys::HighestLevel), 1);
  EXPECT_EQ(save.GetString(keys::GoldBrickDateTime), "12/22/2026 23:01:02");
  // The four keys set beforehand count among the expected ones, so an equal total means the rest
  // were added and nothing else was.
  EXPECT_EQ(memory.Entries().size(), ExpectedFirstStart().size());
}

}  // namespace
