/*
 * Drives the city map's panels from the saved progress. OpenMap refreshes the pin, locks and star
 * counters through a fresh MiniMapRules, and InitMiniMap stores the highest open city, which later
 * taps on a city are judged by. A tap then leads either to the level select or to the locked-city
 * hint. Closing only switches panels off; their contents are set again on the way in.
 */
#include "levelmap/MiniMap.h"

#include <nlohmann/json.hpp>

#include "analytics/ZentuvaReqDataMinimap.h"
#include "analytics/ZentuvaSDK.h"
#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "levelmap/LevelsMenu.h"
#include "levelmap/MiniMapRules.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {
namespace {

// City ids count from 1 and the lists from 0. An id outside the list gives null, so a list with
// fewer entries than cities just leaves the others untouched.
template <typename T>
T* At(const std::vector<engine::Handle<T>>& list, int cityID) {
  if (cityID < 1 || cityID > static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(cityID - 1)].get();
}

}  // namespace

void MiniMap::Start() { ShowMapTopPinText(); }

void MiniMap::ShowMapTopPinText() {
  const SaveStore* save = world().Get<SaveStore>();
  if (save && mapTopPinText) mapTopPinText->SetText(MiniMapRules(*save).mapTopPinText());
}

void MiniMap::OpenMap() {
  // The map is filled in before its panel is shown, and a level select or hint left open last time
  // is closed.
  InitMiniMap();
  SoundManager::PlaySound(world(), sounds::button);
  if (levelSelect) levelSelect->SetActive(false);
  if (lockedCityHint) lockedCityHint->SetActive(false);
  if (mapPanel) mapPanel->SetActive(true);
  if (ZentuvaSDK* sdk = ZentuvaSDK::Instance(world())) {
    auto record = sdk->NewRecord<ZentuvaReqDataMinimap>();
    // Reports the saved number as it is, without the 1..1599 limit the map applies to it.
    if (const SaveStore* save = world().Get<SaveStore>()) record.g_level_id = save->GetInt(keys::CurrentLevel, 1);
    sdk->SendEvent("g_click_minimap", record);
  }
}

void MiniMap::InitMiniMap() {
  const SaveStore* save = world().Get<SaveStore>();
  if (!save) return;
  const MiniMapRules rules(*save);
  const int pinCity = rules.pinCityID();
  if (engine::GameObject* icon = At(cityIconList, pinCity); icon && currentCityEffect) {
    // The highlight copies a local position, so it lines up only while its parent and the icon's
    // share the same frame; the pin mark below uses position() instead.
    currentCityEffect->SetLocalPosition(icon->localPosition());
  }
  if (engine::GameObject* dot = At(cityPinDotList, pinCity); dot && currentPinMark) {
    currentPinMark->SetPosition(dot->position());
  }
  // Taps compare against this copy, not the save, so InitMiniMap must run again after progress
  // changes.
  highestCityID = rules.highestCityID();
  for (const MiniMapRules::City& city : rules.cities()) {
    // Cities past the highest keep the lock they were built with.
    if (!city.locked) {
      if (engine::GameObject* lock = At(cityLockList, city.cityID)) lock->SetActive(false);
    }
    if (engine::Text* counter = At(cityStarList, city.cityID)) counter->SetText(city.CounterText());
  }
  if (mapTopStarText) mapTopStarText->SetText(std::to_string(rules.totalStars()));
  ShowMapTopPinText();
}

void MiniMap::MapCityIconClicked(int cityId) {
  SoundManager::PlaySound(world(), sounds::button);
  if (cityId < 1) return;
  if (cityId > highestCityID) {
    InitLockedCityHint(cityId);
    if (lockedCityHint) lockedCityHint->SetActive(true);
    return;
  }
  if (!levelsMenu) return;
  // The menu is given its city and builds its buttons before the panel appears.
  levelsMenu->InitLevelMenu(cityId);
  levelsMenu->GenerateLevelMenu();
  if (levelSelect) levelSelect->SetActive(true);
}

void MiniMap::InitLockedCityHint(int cityId) {
  const bool named = cityId >= 2 && cityId <= MiniMapRules::cityCount;
  // Every id without a name of its own shows the pyramid, title and picture.
  constexpr int kPyramid = 5;
  // Ids 1 and 20 both show picture 5, matching the "Pyramid" title LockedCityName returns for
  // them. Pictures are indexed by the city number itself, so city 13 needs 14 entries; with fewer,
  // the previous picture stays.
  const int shown = named ? cityId : kPyramid;
  if (lockedCityHintTitle) lockedCityHintTitle->SetText(std::string(MiniMapRules::LockedCityName(cityId)));
  if (lockedCityHintImage && shown < static_cast<int>(cityPictures.size())) {
    lockedCityHintImage->SetSprite(cityPictures[static_cast<std::size_t>(shown)]);
  }
}

void MiniMap::ReturnToHome() {
  SoundManager::PlaySound(world(), sounds::button);
  if (mapPanel) mapPanel->SetActive(false);
}

void MiniMap::CloseLevelSelect() {
  SoundManager::PlaySound(world(), sounds::button);
  if (levelSelect) levelSelect->SetActive(false);
}

void MiniMap::CloseLockedCityHint() {
  SoundManager::PlaySound(world(), sounds::button);
  if (lockedCityHint) lockedCityHint->SetActive(false);
}

void MiniMap::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["highestCityID"] = highestCityID;
  fields["mapTopPinText"] = mapTopPinText ? mapTopPinText->text() : std::string();
  fields["mapTopStarText"] = mapTopStarText ? mapTopStarText->text() : std::string();
  // ReturnToHome switches off only the map panel, so these two can still read true after it.
  fields["levelsMenuOpen"] = levelSelect && levelSelect->activeSelf();
  fields["lockedCityHintOpen"] = lockedCityHint && lockedCityHint->activeSelf();
}

}  // namespace tritile
