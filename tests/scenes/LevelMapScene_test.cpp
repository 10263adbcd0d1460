// The level map of the home scene as a player uses it: the map button, the
// cities, a city's level select and its pages, and replaying a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "levelmap/LevelPrefab.h"
#include "levelmap/LevelsMenu.h"
#include "platform/headless/HeadlessServices.h"
#include "scenes/GameSetup.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::PointerHit;
using engine::PointerInput;

// Runs the game on headless services and plays it through taps and frames. A test writes its
// progress to the save, loads the home scene, opens the map and then checks objects by their path.
class LevelMapSceneTest : public ::testing::Test {
 protected:
  // Stands first because errors and world are built from it. Members are destroyed in reverse
  // order, so it outlives both.
  platform::HeadlessServices services{3};
  ::tests::ErrorLineGuard errors{services.log};
  engine::World world{services.services()};

  void SetUp() override { SetUpGame(world); }
  SaveStore& save() { return *world.Get<SaveStore>(); }

  // Moves the service clock and the world by the same sixtieth of a second, so the two stay in
  // step.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      services.clock.Advance(1.0 / 60);
      world.Step(1.0f / 60);
    }
  }
  // Tests put their values in the save before this call, so that the scene comes up with them.
  // Loading again also brings back a closed map, which tests with several rounds rely on.
  void LoadHome() {
    world.LoadScene("HomeScene");
    Frames(2);
  }
  // A wrong path fails the test but still yields a valid reference, the canvas, so the checks that
  // follow can run.
  GameObject& Object(const std::string& path) {
    GameObject* object = world.Find(path);
    if (!object) ADD_FAILURE() << "no " << path;
    return object ? *object : *world.Find("Canvas");
  }
  std::string TextOf(const std::string& path) { return Object(path).GetComponent<engine::Text>()->text(); }
  // A finger on the object, as a player taps it.
  PointerHit Tap(const std::string& path) {
    const engine::Vec2 point = PointerInput::CanvasPointOf(Object(path));
    // The ray is cast before the press, because the handler may close, rebuild or replace what
    // lies under the finger. The result tells whether the tap reached a button or was swallowed.
    const PointerHit hit = PointerInput::Raycast(world, point);
    world.System<PointerInput>(engine::FramePhase::Input).Press(point);
    Frames(1);
    return hit;
  }
  // The button lies on the home page, or on the canvas in a scene without
  // one.
  std::string MapButton() const {
    return world.Find("Canvas/HomePage/LevelMapButton") ? "Canvas/HomePage/LevelMapButton" : "Canvas/LevelMapButton";
  }
  void OpenMap() { Tap(MapButton()); }
  static constexpr const char* kMenu = "Canvas/LevelMapPopup/LevelsMenu";
  // Reads the row's children at the time of the call. Turning a page builds new buttons, so call
  // this again after such a tap instead of keeping the old pointers.
  std::vector<GameObject*> RowButtons(int row) {
    std::vector<GameObject*> buttons;
    GameObject& r = Object(std::string(kMenu) + "/Panel/Row" + std::to_string(row));
    for (int i = 0; i < r.childCount(); ++i) buttons.push_back(r.GetChild(i));
    return buttons;
  }
};

TEST_F(LevelMapSceneTest, MapButtonOpensTheMapWithOnlyTheReachedCitiesOpen) {
  struct Case {
    const char* what;
    int highest;
    int current;
    const char* label;
    int openCities;
  };
  // City 1 holds levels 1-10, city 2 levels 11-30 and city 3 starts at 31, so level 15 reads "2-5"
  // and level 40 reads "3-10". The last case keeps the two saved levels apart: the label and the
  // open cities follow the highest level 40, while the pin stands on city 1 for the current level
  // 4.
  const Case cases[] = {
      {"fresh install", 1, 1, "1-1", 1},
      {"level 5 of city 2", 15, 15, "2-5", 2},
      {"replaying city 1 from city 3", 40, 4, "3-10", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    save().SetInt(keys::HighestLevel, c.highest);
    save().SetInt(keys::CurrentLevel, c.current);
    LoadHome();
    EXPECT_EQ(TextOf(MapButton() + "/Pin"), c.label);
    ASSERT_FALSE(Object("Canvas/LevelMapPopup").activeSelf());
    // Drops earlier lines, so that the report found below comes from this tap and not from the
    // round before.
    services.log.Clear();
    EXPECT_EQ(Tap(MapButton()).outcome, PointerHit::Outcome::Delivered);
    ASSERT_TRUE(Object("Canvas/LevelMapPopup").activeSelf());
    // The opening is reported with the level being played.
    const std::vector<std::string>& lines = services.log.lines();
    const auto sent = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("[Zentuva] g_click_minimap : ", 0) == 0;
    });
    ASSERT_NE(sent, lines.end());
    EXPECT_NE(sent->find("\"g_level_id\":" + std::to_string(c.current)), std::string::npos) << *sent;
    for (int k = 1; k <= 13; ++k) {
      const std::string city = "Canvas/LevelMapPopup/Panel/Cities/City" + std::to_string(k);
      EXPECT_EQ(Object(city + "/Lock").activeSelf(), k > c.openCities) << "city " << k;
    }
    // The pin stands on the city of the level being played.
    const int pinCity = c.current <= 10 ? 1 : (c.current <= 30 ? 2 : 3);
    const engine::Vec2 pin = Object("Canvas/LevelMapPopup/Panel/Cities/CurrentPin").position();
    const engine::Vec2 dot =
        Object("Canvas/LevelMapPopup/Panel/Cities/City" + std::to_string(pinCity) + "/PinDot").position();
    EXPECT_FLOAT_EQ(pin.x, dot.x);
    EXPECT_FLOAT_EQ(pin.y, dot.y);
  }
}

TEST_F(LevelMapSceneTest, CountersShowTheStarsOfOpenCitiesOnly) {
  // Level 12 lies in city 2, so cities 1 and 2 are open and city 3 is not.
  save().SetInt(keys::HighestLevel, 12);
  save().SetInt(keys::LevelStars(1), 3);
  save().SetInt(keys::LevelStars(2), 2);
  save().SetInt(keys::LevelStars(11), 1);
  // Stars saved on a level of a city not reached yet (a save from elsewhere)
  // are not counted.
  save().SetInt(keys::LevelStars(31), 3);
  LoadHome();
  OpenMap();
  // The second number is three stars per level: 10 levels give 30, city 2's 20 give 60. City 1 has
  // 3 + 2 = 5 and city 2 has 1, so the total is 6; the three stars on level 31 appear in neither
  // city 3 nor the total.
  EXPECT_EQ(TextOf("Canvas/LevelMapPopup/Panel/Cities/City1/Stars/Count"), "5/30");
  EXPECT_EQ(TextOf("Canvas/LevelMapPopup/Panel/Cities/City2/Stars/Count"), "1/60");
  EXPECT_EQ(TextOf("Canvas/LevelMapPopup/Panel/Cities/City3/Stars/Count"), "0/90");
  EXPECT_EQ(TextOf("Canvas/LevelMapPopup/Panel/TotalStars/Count"), "6");
}

// City 2 holds levels 11-30: 20 levels on two pages. With "HighestLevel" 15
// its local levels 6-20 are locked.
TEST_F(LevelMapSceneTest, ACityOfTwentyLevelsAcrossTwoPagesWithTheLevelsAboveTheHighestLocked) {
  save().SetInt(keys::HighestLevel, 15);
  save().SetInt(keys::LevelStars(12), 2);
  save().SetInt(keys::LevelStars(13), 5);  // no real result: the template's stars
  LoadHome();
  OpenMap();
  EXPECT_EQ(Tap("Canvas/LevelMapPopup/Panel/Cities/City2").outcome, PointerHit::Outcome::Delivered);
  ASSERT_TRUE(Object(kMenu).activeSelf());
  EXPECT_EQ(TextOf(std::string(kMenu) + "/Panel/Page"), "1/2");
  // These are the two stars of level 12. The five saved for level 13 add nothing here and light no
  // star on its button.
  EXPECT_EQ(TextOf(std::string(kMenu) + "/Panel/Stars/Count"), "2/60");

  struct Shown {
    std::string number;
    bool locked;
    int stars;
  };
  // Reduces a button to what a player sees. A hidden number becomes an empty string, which is what
  // the table below expects of a locked level, and each lit star adds one.
  const auto look = [](GameObject* button) {
    Shown s;
    s.locked = button->Find("Lock")->activeSelf();
    s.number = button->Find("Number")->activeSelf() ? button->Find("Number")->GetComponent<engine::Text>()->text() : "";
    s.stars = 0;
    for (int i = 1; i <= 3; ++i) s.stars += button->Find("Stars/Slot" + std::to_string(i) + "/Star")->activeSelf();
    return s;
  };
  // Page 1: rows of five.
  for (int row = 1; row <= 3; ++row) ASSERT_EQ(RowButtons(row).size(), 5u) << "row " << row;
  // place counts from 0, so on this page a button shows local level 5 * (row - 1) + place + 1. Row
  // 1 place 4 is local 5, global 15, the highest level and still open; row 2 place 0 is global 16,
  // the first locked one.
  const struct {
    int row, place;
    const char* number;
    bool locked;
    int stars;
  } page1[] = {{1, 0, "1", false, 0}, {1, 1, "2", false, 2}, {1, 2, "3", false, 0},
               {1, 4, "5", false, 0}, {2, 0, "", true, 0},   {3, 4, "", true, 0}};
  for (const auto& c : page1) {
    const Shown s = look(RowButtons(c.row)[static_cast<std::size_t>(c.place)]);
    EXPECT_EQ(s.number, c.number) << "row " << c.row << " place " << c.place;
    EXPECT_EQ(s.locked, c.locked) << "row " << c.row << " place " << c.place;
    EXPECT_EQ(s.stars, c.stars) << "row " << c.row << " place " << c.place;
  }

  // Previous on page 1 stays on page 1 and builds it again.
  GameObject* before = RowButtons(1)[0];
  Tap(std::string(kMenu) + "/Panel/PrevPageButton");
  EXPECT_EQ(TextOf(std::string(kMenu) + "/Panel/Page"), "1/2");
  ASSERT_EQ(RowButtons(1).size(), 5u);
  // The old pointer is compared but never followed, as its button may no longer exist.
  EXPECT_NE(RowButtons(1)[0], before) << "the page was built again";

  // Page 2 holds local levels 16-20 in row 1, all locked.
  Tap(std::string(kMenu) + "/Panel/NextPageButton");
  EXPECT_EQ(TextOf(std::string(kMenu) + "/Panel/Page"), "2/2");
  // Page 1 took 15 of the 20 levels, which leaves five for row 1. Rows 2 and 3 must lose the
  // buttons they had on page 1.
  ASSERT_EQ(RowButtons(1).size(), 5u);
  EXPECT_TRUE(RowButtons(2).empty());
  EXPECT_TRUE(RowButtons(3).empty());
  for (GameObject* button : RowButtons(1)) EXPECT_TRUE(look(button).locked);
  // Local level 16 comes after the 10 levels of city 1, so its global number is 10 + 16 = 26.
  EXPECT_EQ(RowButtons(1)[0]->GetComponent<LevelPrefab>()->thisGlobleLevelID, 26);
  // Next on the last page stays there, as Previous does on the first.
  Tap(std::string(kMenu) + "/Panel/NextPageButton");
  EXPECT_EQ(TextOf(std::string(kMenu) + "/Panel/Page"), "2/2");
}

TEST_F(LevelMapSceneTest, ALockedLevelNeverStartsAndAReachedOneIsReplayed) {
  save().SetInt(keys::HighestLevel, 15);
  save().SetInt(keys::CurrentLevel, 15);
  LoadHome();
  OpenMap();
  Tap("Canvas/LevelMapPopup/Panel/Cities/City2");

  // Level 16 (local 6): a tap is swallowed by the locked button, and even
  // its handler called directly starts nothing.
  GameObject* locked = RowButtons(2)[0];
  const std::string lockedPath = locked->Path();
  EXPECT_EQ(Tap(lockedPath).outcome, PointerHit::Outcome::Swallowed);
  locked->GetComponent<LevelPrefab>()->LevelButtonCliced();
  // Gives a wrongly started level time to show. The replay below needs no more than these two
  // frames to reach the level scene.
  Frames(2);
  EXPECT_EQ(world.activeSceneName(), "HomeScene");
  EXPECT_EQ(save().GetInt(keys::CurrentLevel), 15);

  // Level 12 (local 2) is replayed: it becomes the current level and the
  // level scene starts on it.
  EXPECT_EQ(Tap(RowButtons(1)[1]->Path()).outcome, PointerHit::Outcome::Delivered);
  Frames(2);
  EXPECT_EQ(world.activeSceneName(), "GameScene");
  EXPECT_EQ(save().GetInt(keys::CurrentLevel), 12);
  // Replaying a lower level moves the current level but must not take back the progress reached.
  EXPECT_EQ(save().GetInt(keys::HighestLevel), 15);
}

TEST_F(LevelMapSceneTest, ALockedCityShowsItsNameAndPictureAndNoLevels) {
  save().SetInt(keys::HighestLevel, 15);
  LoadHome();
  OpenMap();
  struct Case {
    int city;
    const char* name;
    const char* picture;
  };
  // With highest level 15, cities 1 and 2 are open. These cases take the first locked city, one in
  // the middle and the last of the thirteen.
  const Case cases[] = {{3, "Hawaii", "city/03"}, {8, "Köln", "city/08"}, {13, "Alps", "city/13"}};
  for (const Case& c : cases) {
    Tap("Canvas/LevelMapPopup/Panel/Cities/City" + std::to_string(c.city));
    EXPECT_TRUE(Object("Canvas/LevelMapPopup/LockedCityHint").activeSelf()) << c.name;
    EXPECT_FALSE(Object(kMenu).activeSelf()) << c.name;
    EXPECT_EQ(TextOf("Canvas/LevelMapPopup/LockedCityHint/Panel/Title"), c.name);
    EXPECT_EQ(Object("Canvas/LevelMapPopup/LockedCityHint/Panel/Picture").GetComponent<engine::Image>()->sprite(),
              c.picture);
    // Each round closes its hint again. Otherwise the next round would begin with the hint already
    // showing, and its check would pass without the tap having done anything.
    Tap("Canvas/LevelMapPopup/LockedCityHint/Panel/CloseButton");
    EXPECT_FALSE(Object("Canvas/LevelMapPopup/LockedCityHint").activeSelf());
  }
  Tap("Canvas/LevelMapPopup/Panel/CloseButton");
  EXPECT_FALSE(Object("Canvas/LevelMapPopup").activeSelf());
}

}  // namespace
}  // namespace tritile
