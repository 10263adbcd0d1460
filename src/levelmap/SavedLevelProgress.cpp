/*
 * Reads progress numbers from the save and limits them before the map and menus use them. City
 * sums go through CountedStars for each level, which in turn relies on the range check in
 * ShownStars.
 */
#include "levelmap/SavedLevelProgress.h"

#include <algorithm>

#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"

namespace tritile {
namespace {

std::int32_t WithinPlayedLevels(std::int32_t level) {
  // A saved 0 becomes 1 and 5000 becomes 1599.
  return std::clamp(level, std::int32_t{1}, GlobalVariables::maxLevel);
}

}  // namespace

std::int32_t SavedLevelProgress::HighestLevel(const SaveStore& save) {
  return WithinPlayedLevels(save.GetInt(keys::HighestLevel, 1));
}

std::int32_t SavedLevelProgress::CurrentLevel(const SaveStore& save) {
  return WithinPlayedLevels(save.GetInt(keys::CurrentLevel, 1));
}

std::optional<std::int32_t> SavedLevelProgress::ShownStars(const SaveStore& save,
                                                           std::int32_t globalLevel) {
  // A level with no saved stars reads 0 and is shown as 0, unlike an out-of-range number, which
  // gives none.
  const std::int32_t stars = save.GetInt(keys::LevelStars(globalLevel), 0);
  if (stars < 0 || stars > 3) return std::nullopt;
  return stars;
}

std::int32_t SavedLevelProgress::CountedStars(const SaveStore& save, std::int32_t globalLevel) {
  return ShownStars(save, globalLevel).value_or(0);
}

std::int32_t SavedLevelProgress::CityLevelCount(std::int32_t cityID) {
  // This check keeps the table index valid; the count of 0 also makes SumCityStars skip its loop.
  if (cityID < 1 || cityID > GlobalVariables::maxCityID) return 0;
  return GlobalVariables::cityMaxLevel[static_cast<std::size_t>(cityID)];
}

std::int32_t SavedLevelProgress::SumCityStars(const SaveStore& save, std::int32_t cityID) {
  std::int32_t sum = 0;
  for (std::int32_t local = 1; local <= CityLevelCount(cityID); ++local) {
    sum += CountedStars(save, GlobalVariables::LocalLevelIDToGlobleLevelID(cityID, local));
  }
  return sum;
}

std::int32_t SavedLevelProgress::MostCityStars(std::int32_t cityID) {
  // City 1 has 10 levels, so its counter reads at most 30.
  return CityLevelCount(cityID) * 3;
}

}  // namespace tritile
