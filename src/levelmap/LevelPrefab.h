#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"

namespace tritile {

// One level button of the level select: the local number and the stars when
// the level is open, the lock when it lies above the highest level reached.
// A tap on an open button plays that level.
class LevelPrefab : public engine::Component {
 public:
  engine::Handle<engine::GameObject> lockImage;
  engine::Handle<engine::Text> levelNum;
  // Holds the three stars; hidden on a locked button.
  engine::Handle<engine::GameObject> starsHolder;
  engine::Handle<engine::GameObject> star1;
  engine::Handle<engine::GameObject> star2;
  engine::Handle<engine::GameObject> star3;
  int thisGlobleLevelID = 0;

  // A star count outside 0-3 leaves the stars as the template shows them.
  void LoadLevelData(int globleLevelID, int localLevelID, int starCount, bool isLocked);
  // Plays the button's level. A locked level is never started, even if a
  // tap reaches a button whose press was not switched off.
  void LevelButtonCliced();

  bool isLocked() const { return locked_; }

  std::string TypeName() const override { return "LevelPrefab"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;

 private:
  bool locked_ = true;
};

}  // namespace tritile
