/*
 * Builds the level map: its button on the home page, the popup with the cities along a road, and
 * two popups nested in it, one for choosing a level and one for a locked city. BuildLevelMap adds
 * MiniMap to the controller first, because each builder stores its objects in MiniMap's fields and
 * its buttons call back into it. The level-choice popup also carries a LevelsMenu, which gets a
 * prefab for the level buttons and three empty rows. Cities are numbered from 1, while the places
 * and most of the lists count from 0.
 */
#include "scenes/home/LevelMapBuilder.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/World.h"
#include "levelmap/LevelPrefab.h"
#include "levelmap/LevelsMenu.h"
#include "levelmap/MiniMap.h"
#include "levelmap/MiniMapRules.h"
#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::Vec2;

// The map button's place on the home page, kept free for it by the page.
constexpr Vec2 kMapButtonAt{-400, 250};
constexpr Vec2 kMapButtonSize{180, 180};

constexpr Vec2 kMapPanelSize{1040, 1800};
constexpr Vec2 kCitySize{210, 210};
constexpr float kStarFont = 34;

// The road climbs the map from the bottom left: rows of three and two
// cities in turn, each row going the other way.
constexpr std::array<Vec2, MiniMapRules::cityCount> kCityAt{{
    {-310, -600}, {0, -620}, {310, -600},
    {170, -320}, {-170, -320},
    {-310, -40}, {0, -20}, {310, -40},
    {170, 250}, {-170, 250},
    {-310, 530}, {0, 550}, {310, 530},
}};

// The city's medallion, as the picture book names it.
std::string CityPicture(int cityID) {
  // The number is padded to two digits, so city 5 gives "city/05". A two-digit city needs 8
  // characters with the terminator, and snprintf would cut a longer name instead of writing past
  // the buffer.
  char key[16];
  std::snprintf(key, sizeof key, "city/%02d", cityID);
  return key;
}

// Small round stones along the road between two cities.
void Road(SceneKit& kit, engine::GameObject& parent) {
  constexpr int kStones = 5;
  // Each place is joined to the next one in the array, so the array's order is the order of the
  // road. Testing k + 1 stops at the last place and cannot wrap below zero.
  for (std::size_t k = 0; k + 1 < kCityAt.size(); ++k) {
    for (int s = 1; s <= kStones; ++s) {
      // Dividing by stones + 1 gives 1/6 to 5/6, so no stone falls on a city's centre. Between the
      // first two cities the third stone has t = 0.5 and lies at (-155, -610). Without the cast
      // the integer division would give 0 every time.
      const float t = static_cast<float>(s) / (kStones + 1);
      const Vec2 at{kCityAt[k].x + (kCityAt[k + 1].x - kCityAt[k].x) * t,
                    kCityAt[k].y + (kCityAt[k + 1].y - kCityAt[k].y) * t};
      kit.Image("Stone", parent, "ui/backdrop", at, {18, 18}).SetColor({0.62f, 0.45f, 0.28f, 0.8f});
    }
  }
}

// Returns a recipe, not a button: the function inside runs whenever a button is made from the
// prefab. It builds its own SceneKit from the world it is given and captures nothing, so it does
// not depend on the kit of the scene's building. The parent is used at once and must not be null.
engine::Prefab LevelButtonTemplate() {
  return engine::Prefab{"LevelButton", [](engine::World& world, engine::GameObject* parent) -> engine::GameObject& {
    SceneKit kit(world);
    engine::Button& button = kit.Button("LevelButton", *parent, "ui/button", "", {0, 0}, {150, 150}, {});
    engine::GameObject& object = button.gameObject();
    auto& level = object.AddComponent<LevelPrefab>();
    // The click is sent as a message by name to the button's own object. The spelling has to match
    // the receiver's letter for letter, so change both or neither.
    button.AddMessage(object, "LevelButtonCliced");
    level.levelNum = kit.Text("Number", object, "1", {0, 12}, {140, 80}, 60);
    level.levelNum->SetColor(SceneKit::ButtonInk("ui/button"));
    engine::GameObject& holder = kit.Object("Stars", object, {0, -48}, {130, 40});
    level.starsHolder = holder;
    const float xs[] = {-40, 0, 40};
    // Pointers to the three handle fields let one loop fill star1 to star3, from left to right.
    engine::Handle<engine::GameObject>* stars[] = {&level.star1, &level.star2, &level.star3};
    for (int i = 0; i < 3; ++i) {
      // The empty slot stays visible and the earned star is its child, so switching the star on or
      // off is enough to change the look.
      engine::GameObject& slot = kit.Image("Slot" + std::to_string(i + 1), holder, "ui/starEmpty", {xs[i], 0}, {38, 38}).gameObject();
      // The template shows no stars earned; a button given a count it
      // cannot show keeps that look.
      engine::GameObject& star = kit.Image("Star", slot, "ui/star", {0, 0}, {38, 38}).gameObject();
      star.SetActive(false);
      *stars[i] = star;
    }
    // Hidden at first, like the earned stars; the handle is kept so that it can be shown on a
    // locked level.
    engine::GameObject& lock = kit.Image("Lock", object, "ui/lock", {0, 0}, {90, 90}).gameObject();
    lock.SetActive(false);
    level.lockImage = lock;
    return object;
  }};
}

// The popup is a child of the map popup, so it is hidden along with it. The popup is returned for
// MiniMap::levelSelect, while the LevelsMenu on it is stored in the map here.
engine::GameObject& BuildLevelSelect(SceneKit& kit, engine::GameObject& mapPopup, MiniMap& map) {
  engine::GameObject& popup = kit.Popup("LevelsMenu", mapPopup, {960, 1260});
  engine::GameObject& panel = *popup.FindChild("Panel");
  auto& menu = popup.AddComponent<LevelsMenu>();
  menu.levelPrefab = LevelButtonTemplate();

  kit.Localize(kit.Text("Title", panel, "Chapter", {-180, 520}, {400, 100}, 64, engine::TextAlignment::MiddleRight),
               LabelKeys::chapter)
      .SetColor(SceneKit::kPanelInk);
  menu.cityText = kit.Text("City", panel, "1", {140, 520}, {200, 100}, 64, engine::TextAlignment::MiddleLeft);
  menu.cityText->SetColor(SceneKit::kPanelInk);
  engine::GameObject& stars = kit.Object("Stars", panel, {0, 400}, {400, 80});
  kit.Plate("Plate", stars, {0, 0}, {320, 76});
  kit.Image("Icon", stars, "ui/star", {-115, 0}, {64, 64});
  menu.starsText = kit.Text("Count", stars, "0/30", {50, 0}, {220, 70}, 44, engine::TextAlignment::MiddleLeft);

  // Rows are 180 apart and 160 high, which leaves 20 between them. They are built empty, as
  // parents for the level buttons.
  const float rowsAt[] = {210, 30, -150};
  menu.row1 = kit.Object("Row1", panel, {0, rowsAt[0]}, {900, 160});
  menu.row2 = kit.Object("Row2", panel, {0, rowsAt[1]}, {900, 160});
  menu.row3 = kit.Object("Row3", panel, {0, rowsAt[2]}, {900, 160});

  engine::Handle<LevelsMenu> menuHandle = menu;
  engine::Button& prev = kit.Button("PrevPageButton", panel, "map/arrow", "", {-300, -380}, {120, 120},
                                    [menuHandle] { if (menuHandle) menuHandle->PrevPageButtonClicked(); });
  // Both arrows use the same picture; the half turn makes this one point the other way.
  prev.gameObject().SetLocalRotation(180);
  engine::Button& next = kit.Button("NextPageButton", panel, "map/arrow", "", {300, -380}, {120, 120},
                                    [menuHandle] { if (menuHandle) menuHandle->NextPageButtonClicked(); });
  menu.prevPageButton = prev;
  menu.nextPageButton = next;
  menu.pageText = kit.Text("Page", panel, "1/1", {0, -380}, {300, 90}, 56);
  menu.pageText->SetColor(SceneKit::kPanelInk);

  engine::Handle<MiniMap> mapHandle = map;
  // Closing is the map's job, while the paging buttons above call the menu.
  kit.Button("CloseButton", panel, "ui/close", "", {410, 560}, {110, 110},
             [mapHandle] { if (mapHandle) mapHandle->CloseLevelSelect(); });
  map.levelsMenu = menu;
  return popup;
}

// Built once for all locked cities. The title and picture are stored in the map so that they can
// be set for the city that was clicked.
engine::GameObject& BuildLockedCityHint(SceneKit& kit, engine::GameObject& mapPopup, MiniMap& map) {
  engine::GameObject& popup = kit.Popup("LockedCityHint", mapPopup, {760, 860});
  engine::GameObject& panel = *popup.FindChild("Panel");
  map.lockedCityHintTitle = kit.Text("Title", panel, "Pyramid", {0, 320}, {600, 100}, 64);
  map.lockedCityHintTitle->SetColor(SceneKit::kPanelInk);
  // Starts with the picture of city 5, "city/05", to go with the starting title.
  map.lockedCityHintImage = kit.Image("Picture", panel, CityPicture(5), {0, -10}, {460, 460});
  kit.Image("Lock", panel, "ui/lock", {170, -200}, {140, 140});
  engine::Handle<MiniMap> mapHandle = map;
  kit.Button("CloseButton", panel, "ui/close", "", {320, 370}, {100, 100},
             [mapHandle] { if (mapHandle) mapHandle->CloseLockedCityHint(); });
  return popup;
}

void BuildMapButton(SceneKit& kit, engine::GameObject& canvas, MiniMap& map) {
  engine::World& world = canvas.world();
  // If there is no home page yet, the button goes on the canvas, so the page has to be built first
  // for the button to be hidden with it.
  engine::GameObject* homePage = world.Find("Canvas/HomePage");
  engine::GameObject& parent = homePage ? *homePage : canvas;
  // The place is given on the canvas; the home page may stand elsewhere.
  const Vec2 origin = homePage ? homePage->localPosition() : Vec2{0, 0};
  // Taking off the page's own position keeps the button at the same spot on the canvas: with the
  // page at (0, 20), the local place would be (-400, 230).
  engine::Button& button = kit.Button("LevelMapButton", parent, "map/icon", "",
                                      {kMapButtonAt.x - origin.x, kMapButtonAt.y - origin.y}, kMapButtonSize, {});
  engine::Handle<MiniMap> mapHandle = map;
  button.AddListener([mapHandle] { if (mapHandle) mapHandle->OpenMap(); });
  kit.Plate("Plate", button.gameObject(), {0, -68}, {150, 52});
  map.mapTopPinText = kit.Text("Pin", button.gameObject(), "1-1", {0, -68}, {150, 50}, 38);
}

}  // namespace

// Call it once for a controller, after the home page is built, since each call adds another
// MiniMap and another set of objects.
void BuildLevelMap(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  auto& map = controller.AddComponent<MiniMap>();
  BuildMapButton(kit, canvas, map);

  engine::GameObject& popup = kit.Popup("LevelMapPopup", canvas, kMapPanelSize);
  engine::GameObject& panel = *popup.FindChild("Panel");
  map.mapPanel = popup;
  kit.Image("Parchment", panel, "city/map", {0, -60}, {950, 1560});
  kit.Localize(kit.Text("Title", panel, "Levels", {0, 830}, {500, 100}, 64), LabelKeys::levels)
      .SetColor(SceneKit::kPanelInk);
  engine::GameObject& total = kit.Object("TotalStars", panel, {-330, 830}, {260, 80});
  kit.Plate("Plate", total, {0, 0}, {240, 76});
  kit.Image("Icon", total, "ui/star", {-75, 0}, {64, 64});
  map.mapTopStarText = kit.Text("Count", total, "0", {35, 0}, {150, 70}, 44, engine::TextAlignment::MiddleLeft);
  engine::Handle<MiniMap> mapHandle = map;
  kit.Button("CloseButton", panel, "ui/close", "", {440, 830}, {110, 110},
             [mapHandle] { if (mapHandle) mapHandle->ReturnToHome(); });

  // The city places are measured from this holder, which sits 40 below the panel's centre: city 1
  // at (-310, -600) is at (-310, -640) in the panel. Road, cities, glow and pin share it and so
  // stay in line.
  engine::GameObject& cities = kit.Object("Cities", panel, {0, -40}, {960, 1600});
  Road(kit, cities);
  // Made before the city buttons so that the glow lies behind them. It starts at the first city.
  engine::GameObject& highlight = kit.Image("CurrentCityEffect", cities, "ui/light", kCityAt[0], {360, 360}).gameObject();
  map.currentCityEffect = highlight;
  // Fills index 0, so that pictures can be looked up by city number: city 5 is at index 5.
  map.cityPictures.push_back("");
  for (int k = 1; k <= MiniMapRules::cityCount; ++k) {
    const Vec2 at = kCityAt[static_cast<std::size_t>(k - 1)];
    const std::string picture = CityPicture(k);
    map.cityPictures.push_back(picture);
    // The callback copies k, so each button reports its own city number, counted from 1.
    engine::Button& city = kit.Button("City" + std::to_string(k), cities, picture, "", at, kCitySize,
                                      [mapHandle, k] { if (mapHandle) mapHandle->MapCityIconClicked(k); });
    engine::GameObject& icon = city.gameObject();
    // This list and those for dots, stars and locks have no filler entry: city 5 is at index 4 in
    // them. They are filled in the same pass and have to stay in step.
    map.cityIconList.push_back(icon);
    // An empty object that only marks a spot 30 above the icon's top edge, since the icon reaches
    // 105 up from its centre.
    map.cityPinDotList.push_back(kit.Object("PinDot", icon, {0, 135}, {10, 10}));
    engine::GameObject& counter = kit.Object("Stars", icon, {0, -125}, {190, 50});
    kit.Plate("Plate", counter, {0, 0}, {180, 48});
    kit.Image("Icon", counter, "ui/star", {-62, 0}, {40, 40});
    map.cityStarList.push_back(
        kit.Text("Count", counter, "0/0", {20, 0}, {140, 46}, kStarFont, engine::TextAlignment::MiddleCenter));
    map.cityLockList.push_back(kit.Image("Lock", icon, "ui/lock", {62, -50}, {96, 96}).gameObject());
  }
  // Made after the cities so that the pin is drawn over them.
  map.currentPinMark = kit.Image("CurrentPin", cities, "ui/pin", kCityAt[0], {90, 110}).gameObject();

  // Both popups hang on the map popup, not its panel, and come last so that they lie over the map.
  map.levelSelect = BuildLevelSelect(kit, popup, map);
  map.lockedCityHint = BuildLockedCityHint(kit, popup, map);
}

}  // namespace tritile
