#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "presentation/localization/LanguageTable.h"
#include "presentation/localization/StringTableIssue.h"

namespace tritile {

// The string tables, each read from its own file under
// strings/ in the content folder (format in StringTableFile.h). Whatever a
// file lacks or gets wrong reads in English, so a broken file costs
// translations, never a label.
class StringTables {
 public:
  // One table: its name (also its file's) and its English row.
  struct Entry {
    std::string_view name;
    LanguageTable StringTables::*table;
    std::span<const std::string_view> english;
  };
  static std::span<const Entry> Catalog();

  // English in every row.
  StringTables();
  // Every table from `contentRoot`/strings/; problems are added to `issues`.
  static StringTables Load(const std::filesystem::path& contentRoot,
                           std::vector<StringTableIssue>& issues);

  LanguageTable homeLangs;
  LanguageTable settingsLang;
  LanguageTable piggyLang;
  LanguageTable treasureBoxLang;
  LanguageTable boosterLang;
  LanguageTable gameEndLang;
  LanguageTable ratingPopupLang;
  LanguageTable tips;
  LanguageTable luckywheelAndUnlockSlot;
  LanguageTable tutorials;
  LanguageTable miniMapAndUnlocking;
  LanguageTable navigators;
  LanguageTable themeNames;
  LanguageTable bonus;
  LanguageTable challenge;
  LanguageTable findPuzzle;
  LanguageTable dailyReward;
  LanguageTable catGift;
  LanguageTable dressUp;
  // The game's own demonstration ads (card and banner).
  LanguageTable demoAds;
  // The home hub's pages and the home page's own labels.
  LanguageTable homeHub;

 private:
  struct Unfinished {};
  explicit StringTables(Unfinished);
  // The piggy bank's claim buttons name their stage's coins; the amounts
  // are game constants, so the files hold only the words after them.
  void PutPiggyAmounts();
};

}  // namespace tritile
