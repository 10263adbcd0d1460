#pragma once

#include <array>
#include <string_view>

namespace tritile {

// The saved keys of the dress-up parts, in part order (part id = index + 1).
// Each holds the worn variant, 0 while the part is not bought.
struct DressUpKeys {
  // Parts 1-11 dress the character, 12-21 the café.
  static constexpr std::array<std::string_view, 21> paris = {
      "IvyParisWatch",   "IvyParisFace",    "IvyParisHair",     "IvyParisEarring",
      "IvyParisHat",     "IvyParisClothes", "IvyParisNecklace", "IvyParisPants",
      "IvyParisNail",    "IvyParisBag",     "IvyParisShoes",    "CafeParisLamp",
      "CafeParisWindow", "CafeParisDoor",   "CafeParisPlant",   "CafeParisUmbrella",
      "CafeParisChair",  "CafeParisTable",  "CafeParisCake",    "CafeParisCurtain",
      "CafeParisSign",
  };
  // Parts 1-11 dress the character (7-11 are the facial treatments), 12-19
  // the beach.
  static constexpr std::array<std::string_view, 19> hawaii = {
      "IvyHawaiiSwimSuit",
      "IvyHawaiiClothes",
      "IvyHawaiiHair",
      "IvyHawaiiGlass",
      "IvyHawaiiHat",
      "IvyHawaiiShoes",
      "IvyHawaiiFacialShave",
      "IvyHawaiiFacialFreckle",
      "IvyHawaiiFacialAcne",
      "IvyHawaiiFacialWashFace",
      "IvyHawaiiFacialSunCream",
      "CityHawaiiTree",
      "CityHawaiiSurfboard",
      "CityHawaiiGuitar",
      "CityHawaiiHammock",
      "CityHawaiiUmbrella",
      "CityHawaiiChair",
      "CityHawaiiTable",
      "CityHawaiiDrink",
  };
};

}  // namespace tritile
