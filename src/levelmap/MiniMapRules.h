#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/GlobalVariables.h"

namespace tritile {

class SaveStore;

// The level map without its scene: which of the 13 cities are open, the
// star counter of each, where the pin and the highlight stand, the map
// button's label and what tapping a city opens.
class MiniMapRules {
 public:
  static constexpr std::int32_t cityCount = GlobalVariables::maxCityID;

  struct City {
    std::int32_t cityID = 0;
    bool locked = true;
    // Stars of the city's levels; 0 while the city is locked.
    std::int32_t stars = 0;
    std::int32_t mostStars = 0;
    // "stars/most", as the city's counter reads.
    std::string CounterText() const;
  };

  enum class Tap { levelSelect, lockedCityHint, nothing };

  // Reads the saved progress once; the map is rebuilt every time it opens.
  explicit MiniMapRules(const SaveStore& save);

  // The city of "HighestLevel": it and every city before it are open.
  std::int32_t highestCityID() const { return highestCity; }
  // The city of "CurrentLevel": the pin and the highlight stand on it.
  std::int32_t pinCityID() const { return pinCity; }
  const std::array<City, cityCount>& cities() const { return cityStates; }
  // The sum of every counter.
  std::int32_t totalStars() const { return total; }
  // City and local level of "HighestLevel" joined by "-": level 15 reads
  // "2-5".
  const std::string& mapTopPinText() const { return pinText; }

  // An open city opens its level select, a locked one (or an id past the
  // last city) the locked-city hint; an id below 1 is no city.
  Tap TapCity(std::int32_t cityID) const;
  // The locked-city hint's title: the city's name for 2-13, "Pyramid" for
  // any other id.
  static std::string_view LockedCityName(std::int32_t cityID);

  // The map's city of a level. A level past the last city (811 and up)
  // stands on the last city, as a player there has gone through all of
  // them; elsewhere this is the game's city of the level.
  static std::int32_t MapCityOf(std::int32_t globalLevel);

 private:
  std::int32_t highestCity = 1;
  std::int32_t pinCity = 1;
  std::array<City, cityCount> cityStates{};
  std::int32_t total = 0;
  std::string pinText;
};

}  // namespace tritile
