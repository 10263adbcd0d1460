/*
 * Splits a city's levels into pages and describes the buttons of the current one, without touching
 * the scene. The page counts from 1 and the arrows cannot move it outside 1 to pages; stars and
 * locks are read from the save on each call.
 */
#include "levelmap/LevelsMenuPaging.h"

#include <algorithm>

#include "foundation/GlobalVariables.h"
#include "levelmap/SavedLevelProgress.h"

namespace tritile {

// The division rounds up: with 15 levels a page, 32 levels make (32 + 14) / 15 = 3 pages. pages is
// computed from levelCount, so levelCount has to be declared before it in the class.
LevelsMenuPaging::LevelsMenuPaging(std::int32_t city)
    : cityID(city),
      levelCount(SavedLevelProgress::CityLevelCount(city)),
      // A city without levels still has its one (empty) page, so the label
      // never reads "1/0".
      pages(std::max<std::int32_t>(1, (levelCount + levelsPerPage - 1) / levelsPerPage)) {}

std::string LevelsMenuPaging::PageText() const {
  return std::to_string(page) + "/" + std::to_string(pages);
}

void LevelsMenuPaging::NextPage() {
  page = std::min(page + 1, pages);
}

void LevelsMenuPaging::PrevPage() {
  page = std::max(page - 1, 1);
}

std::vector<LevelsMenuPaging::Button> LevelsMenuPaging::PageButtons(const SaveStore& save) const {
  const std::int32_t highest = SavedLevelProgress::HighestLevel(save);
  // Page 3 of 32 levels runs from 31 to 32, cut short by levelCount; a city without levels gives
  // an empty list.
  const std::int32_t first = levelsPerPage * (page - 1) + 1;
  const std::int32_t last = std::min(levelCount, levelsPerPage * page);
  std::vector<Button> buttons;
  for (std::int32_t local = first; local <= last; ++local) {
    Button button;
    // On page 2, which starts at 16, level 21 gives 5 / 5 + 1, row 2.
    button.row = (local - first) / buttonsPerRow + 1;
    button.localLevel = local;
    button.globalLevel = GlobalVariables::LocalLevelIDToGlobleLevelID(cityID, local);
    // The highest level reached is itself open. Locked buttons keep stars unset.
    button.locked = highest < button.globalLevel;
    if (!button.locked) button.stars = SavedLevelProgress::ShownStars(save, button.globalLevel);
    buttons.push_back(button);
  }
  return buttons;
}

std::string LevelsMenuPaging::StarsText(const SaveStore& save) const {
  return std::to_string(SavedLevelProgress::SumCityStars(save, cityID)) + "/" +
         std::to_string(SavedLevelProgress::MostCityStars(cityID));
}

}  // namespace tritile
