// The level map: open cities, the pin, the counters and the locked-city hint.
#include "levelmap/MiniMapRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "platform/headless/HeadlessServices.h"

namespace tritile {
namespace {

class MiniMapRulesTest : public testing::Test {
 protected:
  platform::HeadlessServices services{5};
  // Members are built in the order they are declared, so services has to stand before save, which
  // is built from its store.
  SaveStore save{services.store};
};

// Nothing is written to the save here, so these values show what missing keys read as: both the
// highest and the current level land in city 1.
TEST_F(MiniMapRulesTest, AFreshInstallOpensOnlyTheFirstCity) {
  const MiniMapRules map(save);
  EXPECT_EQ(map.highestCityID(), 1);
  EXPECT_EQ(map.pinCityID(), 1);
  EXPECT_EQ(map.mapTopPinText(), "1-1");
  EXPECT_EQ(map.totalStars(), 0);
  EXPECT_FALSE(map.cities()[0].locked);
  EXPECT_EQ(map.cities()[0].CounterText(), "0/30");
  // cities() counts from 0 and cityID from 1, so index i holds city i + 1, which is the number the
  // trace prints.
  for (std::size_t i = 1; i < map.cities().size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_TRUE(map.cities()[i].locked);
    EXPECT_EQ(map.cities()[i].CounterText(), "0/" + std::to_string(map.cities()[i].mostStars));
  }
  // City 13 runs from level 721 to 810, and 90 levels at three stars each make 270.
  EXPECT_EQ(map.cities()[12].CounterText(), "0/270");
}

TEST_F(MiniMapRulesTest, TheHighestLevelOpensItsCityAndEveryCityBefore) {
  struct Case {
    std::int32_t savedHighest, city;
    const char* label;
  };
  // The label is the city and the level's place in it: cities 1 and 2 hold 10 and 20 levels, so
  // level 15 is the 5th of city 2 and level 31 the first of city 3. Above 810 it turns into "1-"
  // and the level's own number, while the highest city stays 13.
  for (const Case c : {
           Case{10, 1, "1-10"},
           Case{11, 2, "2-1"},
           Case{15, 2, "2-5"},
           Case{30, 2, "2-20"},
           Case{31, 3, "3-1"},
           Case{720, 12, "12-90"},
           Case{721, 13, "13-1"},
           Case{810, 13, "13-90"},
           // Past the cities the player has gone through all of them.
           Case{811, 13, "1-811"},
           Case{1599, 13, "1-1599"},
           // Saves outside the played levels read as the nearest one.
           Case{0, 1, "1-1"},
           Case{INT_MIN, 1, "1-1"},
           Case{5000, 13, "1-1599"},
       }) {
    SCOPED_TRACE(c.savedHighest);
    save.SetInt(keys::HighestLevel, c.savedHighest);
    const MiniMapRules map(save);
    EXPECT_EQ(map.highestCityID(), c.city);
    EXPECT_EQ(map.mapTopPinText(), c.label);
    for (const MiniMapRules::City& city : map.cities()) {
      // For saved level 31 this wants cities 1 to 3 open and those after them locked, so a gap
      // among the open cities would fail too.
      EXPECT_EQ(city.locked, city.cityID > c.city) << city.cityID;
    }
  }
}

TEST_F(MiniMapRulesTest, ThePinStandsOnTheCityOfTheCurrentLevel) {
  // With level 1599 reached, city 13 and those before it are open, so the current level alone
  // decides where the pin stands.
  save.SetInt(keys::HighestLevel, 1599);
  struct Case {
    std::int32_t savedCurrent, city;
  };
  for (const Case c :
       {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{30, 2}, Case{31, 3}, Case{810, 13},
        Case{811, 13}, Case{1599, 13}, Case{-7, 1}, Case{INT_MAX, 13}}) {
    SCOPED_TRACE(c.savedCurrent);
    save.SetInt(keys::CurrentLevel, c.savedCurrent);
    EXPECT_EQ(MiniMapRules(save).pinCityID(), c.city);
  }
}

TEST_F(MiniMapRulesTest, OnlyOpenCitiesCountTheirValidStars) {
  save.SetInt(keys::HighestLevel, 15);
  save.SetInt(keys::LevelStars(1), 3);         // city 1, first level
  save.SetInt(keys::LevelStars(10), 2);        // city 1, last level
  save.SetInt(keys::LevelStars(11), 1);        // city 2, first level
  save.SetInt(keys::LevelStars(30), 3);        // city 2, last level (not reached, still counted)
  save.SetInt(keys::LevelStars(12), INT_MAX);  // no real result
  save.SetInt(keys::LevelStars(31), 3);        // city 3 is locked
  save.SetInt(keys::LevelStars(0), 3);         // no level
  const MiniMapRules map(save);
  // City 1 adds 3 + 2 out of 10 levels times three. City 2 adds 1 + 3: the INT_MAX of level 12
  // counts as no stars, while a cut to three would give 7.
  EXPECT_EQ(map.cities()[0].CounterText(), "5/30");
  EXPECT_EQ(map.cities()[1].CounterText(), "4/60");
  EXPECT_EQ(map.cities()[2].CounterText(), "0/90");
  // The total is the 5 and 4 of the open cities; the stars saved for levels 31 and 0 stay out of
  // it.
  EXPECT_EQ(map.totalStars(), 9);
}

TEST_F(MiniMapRulesTest, TappingALockedCityShowsItsNameAndOpensNoLevelList) {
  save.SetInt(keys::HighestLevel, 31);  // cities 1-3 open
  struct Case {
    std::int32_t city;
    MiniMapRules::Tap tap;
  };
  const MiniMapRules map(save);
  // Cities 3 and 4 stand on either side of the border. ID 14 lies past the last city and still
  // gets the hint, while IDs below 1 do nothing.
  for (const Case c :
       {Case{1, MiniMapRules::Tap::levelSelect}, Case{3, MiniMapRules::Tap::levelSelect},
        Case{4, MiniMapRules::Tap::lockedCityHint}, Case{13, MiniMapRules::Tap::lockedCityHint},
        Case{14, MiniMapRules::Tap::lockedCityHint}, Case{0, MiniMapRules::Tap::nothing},
        Case{-1, MiniMapRules::Tap::nothing}}) {
    SCOPED_TRACE(c.city);
    EXPECT_EQ(map.TapCity(c.city), c.tap);
  }
}

TEST_F(MiniMapRulesTest, TheLockedCityHintNamesTheCitiesOfItsTable) {
  struct Case {
    std::int32_t city;
    const char* name;
  };
  // City 1 is open whatever level is saved, so the names proper start at city 2. The IDs tried
  // outside 2 to 13 fall back to "Pyramid", which is also the name of city 5.
  for (const Case c :
       {Case{2, "Mount Fuji"}, Case{3, "Hawaii"}, Case{4, "Paris"}, Case{5, "Pyramid"},
        Case{6, "Las Vegas"}, Case{7, "Santorini"}, Case{8, "Köln"}, Case{9, "NewYork"},
        Case{10, "Great Wall"}, Case{11, "Amazon"}, Case{12, "Savanna"}, Case{13, "Alps"},
        Case{1, "Pyramid"}, Case{0, "Pyramid"}, Case{14, "Pyramid"}, Case{INT_MIN, "Pyramid"}}) {
    SCOPED_TRACE(c.city);
    EXPECT_EQ(MiniMapRules::LockedCityName(c.city), c.name);
  }
}

}  // namespace
}  // namespace tritile
