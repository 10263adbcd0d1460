#pragma once

#include <cstdint>
#include <optional>

namespace tritile {

class SaveStore;

// The saved progress the map, the level select and the milestone page read:
// the highest and current level and the stars of each level. A save edited by
// hand or written by an older build may hold anything, so every number is
// taken into the range the game plays before it is used.
class SavedLevelProgress {
 public:
  // "HighestLevel" and "CurrentLevel" within 1..1599 (a missing key reads 1).
  static std::int32_t HighestLevel(const SaveStore& save);
  static std::int32_t CurrentLevel(const SaveStore& save);

  // The stars a level button shows: 0-3 as saved, none for any other saved
  // number, so the button keeps the stars its template shows.
  static std::optional<std::int32_t> ShownStars(const SaveStore& save, std::int32_t globalLevel);
  // The stars a level adds to a city's counter: a number outside 0-3 is no
  // real result and adds nothing (a huge one would also overflow the sum).
  static std::int32_t CountedStars(const SaveStore& save, std::int32_t globalLevel);
  // The stars of every level of a city; 0 for an id that is no city.
  static std::int32_t SumCityStars(const SaveStore& save, std::int32_t cityID);
  // The most a city's counter can read: three stars per level.
  static std::int32_t MostCityStars(std::int32_t cityID);
  // Levels of a city, 0 for an id outside 1..13.
  static std::int32_t CityLevelCount(std::int32_t cityID);
};

}  // namespace tritile
