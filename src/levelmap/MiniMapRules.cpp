/*
 * Works out the whole map state in the constructor, so later getters only return stored values and
 * do not follow changes to the save. City locks come from the highest level, the pin from the
 * current one.
 */
#include "levelmap/MiniMapRules.h"

#include "levelmap/SavedLevelProgress.h"

namespace tritile {
namespace {

// The levels the cities hold together; later levels belong to no city.
std::int32_t LastCityLevel() {
  // Local level 0 of the last city stands for the level just before it, so adding that city's own
  // count gives its final level, 810.
  return GlobalVariables::LocalLevelIDToGlobleLevelID(GlobalVariables::maxCityID, 0) +
         GlobalVariables::cityMaxLevel[GlobalVariables::maxCityID];
}

}  // namespace

std::string MiniMapRules::City::CounterText() const {
  return std::to_string(stars) + "/" + std::to_string(mostStars);
}

std::int32_t MiniMapRules::MapCityOf(std::int32_t globalLevel) {
  if (globalLevel > LastCityLevel()) return GlobalVariables::maxCityID;
  return GlobalVariables::GetCityIDFromGlobalLevelID(globalLevel);
}

MiniMapRules::MiniMapRules(const SaveStore& save) {
  const std::int32_t highest = SavedLevelProgress::HighestLevel(save);
  highestCity = MapCityOf(highest);
  pinCity = MapCityOf(SavedLevelProgress::CurrentLevel(save));
  // Uses the game's city number directly, not MapCityOf, so past level 810 it need not match
  // highestCity.
  pinText = std::to_string(GlobalVariables::GetCityIDFromGlobalLevelID(highest)) + "-" +
            std::to_string(GlobalVariables::GetLocalLevelIDFromGlobalLevelID(highest));
  for (std::int32_t city = 1; city <= cityCount; ++city) {
    City& state = cityStates[static_cast<std::size_t>(city - 1)];
    state.cityID = city;
    state.locked = city > highestCity;
    // A locked city counts 0 even if stars are saved for it, which keeps the total equal to the
    // sum of the counters.
    state.stars = state.locked ? 0 : SavedLevelProgress::SumCityStars(save, city);
    state.mostStars = SavedLevelProgress::MostCityStars(city);
    total += state.stars;
  }
}

MiniMapRules::Tap MiniMapRules::TapCity(std::int32_t cityID) const {
  // MiniMap::MapCityIconClicked decides by the same cases on its own, so keep the two in step.
  if (cityID > highestCity) return Tap::lockedCityHint;
  if (cityID < 1) return Tap::nothing;
  return Tap::levelSelect;
}

std::string_view MiniMapRules::LockedCityName(std::int32_t cityID) {
  static constexpr std::array<std::string_view, 14> names = {
      "",          "",     "Mount Fuji", "Hawaii",     "Paris",  "Pyramid", "Las Vegas",
      "Santorini", "Köln", "NewYork",    "Great Wall", "Amazon", "Savanna", "Alps"};
  if (cityID < 2 || cityID > GlobalVariables::maxCityID) return "Pyramid";
  return names[static_cast<std::size_t>(cityID)];
}

}  // namespace tritile
