#pragma once

#include "presentation/localization/StringKey.h"

namespace tritile {

// The texts of the fixed labels the scenes build, by what they say in
// English. A builder puts one on a label with Localized{LabelKeys::home}.
struct LabelKeys {
  static constexpr StringKey start{&StringTables::homeLangs, 0};
  static constexpr StringKey settings{&StringTables::homeLangs, 2};
  static constexpr StringKey home{&StringTables::homeLangs, 4};
  static constexpr StringKey hard{&StringTables::homeLangs, 7};
  static constexpr StringKey superHard{&StringTables::homeLangs, 8};
  static constexpr StringKey restart{&StringTables::settingsLang, 3};
  static constexpr StringKey shop{&StringTables::boosterLang, 0};
  static constexpr StringKey freeBooster{&StringTables::boosterLang, 1};
  static constexpr StringKey continueOn{&StringTables::gameEndLang, 1};
  static constexpr StringKey failed{&StringTables::gameEndLang, 2};
  static constexpr StringKey retry{&StringTables::gameEndLang, 4};
};

}  // namespace tritile
