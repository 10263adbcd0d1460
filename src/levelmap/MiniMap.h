#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tritile {

class LevelsMenu;

// The level map: the 13 cities, the player's pin on the city of the level
// being played, the highlight behind it, the locks of the cities not yet
// reached and the stars of each. An open city opens its level select; a
// locked one shows its name and picture in a hint.
class MiniMap : public engine::Component {
 public:
  // One entry per city, in city order.
  std::vector<engine::Handle<engine::GameObject>> cityIconList;
  std::vector<engine::Handle<engine::GameObject>> cityPinDotList;
  std::vector<engine::Handle<engine::GameObject>> cityLockList;
  std::vector<engine::Handle<engine::Text>> cityStarList;
  engine::Handle<engine::GameObject> currentCityEffect;
  engine::Handle<engine::GameObject> currentPinMark;
  engine::Handle<engine::Text> mapTopPinText;
  engine::Handle<engine::Text> mapTopStarText;
  int highestCityID = 1;

  engine::Handle<engine::GameObject> mapPanel;
  engine::Handle<engine::GameObject> levelSelect;
  engine::Handle<LevelsMenu> levelsMenu;
  engine::Handle<engine::GameObject> lockedCityHint;
  engine::Handle<engine::Text> lockedCityHintTitle;
  engine::Handle<engine::Image> lockedCityHintImage;
  // The picture of each city by its number; entry 0 is never shown.
  std::vector<std::string> cityPictures;

  void OpenMap();
  void InitMiniMap();
  void MapCityIconClicked(int cityId);
  void InitLockedCityHint(int cityId);
  void ReturnToHome();
  // Closes the level select or the hint, back to the map.
  void CloseLevelSelect();
  void CloseLockedCityHint();

  std::string TypeName() const override { return "MiniMap"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;

 private:
  void ShowMapTopPinText();
};

}  // namespace tritile
