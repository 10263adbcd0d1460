#include "levelmap/LevelPrefab.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "levelmap/SavedLevelProgress.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {

void LevelPrefab::Awake() { On("LevelButtonCliced", [this] { LevelButtonCliced(); }); }

void LevelPrefab::LoadLevelData(int globleLevelID, int localLevelID, int starCount, bool isLocked) {
  thisGlobleLevelID = globleLevelID;
  locked_ = isLocked;
  // A button that takes no presses is drawn greyed, so the open levels
  // stand out.
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetInteractable(!isLocked);
  if (isLocked) {
    if (lockImage) lockImage->SetActive(true);
    if (levelNum) levelNum->gameObject().SetActive(false);
    if (starsHolder) starsHolder->SetActive(false);
    return;
  }
  if (lockImage) lockImage->SetActive(false);
  if (levelNum) {
    levelNum->gameObject().SetActive(true);
    levelNum->SetText(std::to_string(localLevelID));
  }
  if (starsHolder) starsHolder->SetActive(true);
  if (starCount < 0 || starCount > 3) return;
  if (star1) star1->SetActive(starCount >= 1);
  if (star2) star2->SetActive(starCount >= 2);
  if (star3) star3->SetActive(starCount >= 3);
}

void LevelPrefab::LevelButtonCliced() {
  SaveStore* save = world().Get<SaveStore>();
  if (!save) return;
  // The lock is checked against the save itself, not only the button's
  // look: a level above the highest one reached is never started.
  if (locked_ || thisGlobleLevelID < 1 || thisGlobleLevelID > SavedLevelProgress::HighestLevel(*save))
    return;
  SoundManager::PlaySound(world(), sounds::button);
  save->SetInt(keys::CurrentLevel, thisGlobleLevelID);
  world().LoadScene("GameScene");
}

void LevelPrefab::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["thisGlobleLevelID"] = thisGlobleLevelID;
  fields["locked"] = locked_;
}

}  // namespace tritile
