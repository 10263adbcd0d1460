/*
 * Builds the tables from one catalog that ties each name to its member and its English texts. Both
 * ways of building begin with English in every row; loading then lays the files over it, and the
 * piggy bank amounts go in last. A table without a catalog entry would be neither filled nor read,
 * so a new member needs one here.
 */
#include "presentation/localization/StringTables.h"

#include <array>
#include <string>

#include "presentation/PiggyBankTuning.h"
#include "presentation/localization/EnglishStrings.h"
#include "presentation/localization/StringTableFile.h"

namespace tritile {
namespace {

using E = EnglishStrings;
using S = StringTables;

// The size must match the number of entries: a larger one would leave zeroed entries at the end,
// and the loops over the catalog would go through their null member pointers.
const std::array<StringTables::Entry, 21> catalog = {{
    {"homeLangs", &S::homeLangs, E::homeLangs},
    {"settingsLang", &S::settingsLang, E::settingsLang},
    {"piggyLang", &S::piggyLang, E::piggyLang},
    {"treasureBoxLang", &S::treasureBoxLang, E::treasureBoxLang},
    {"boosterLang", &S::boosterLang, E::boosterLang},
    {"gameEndLang", &S::gameEndLang, E::gameEndLang},
    {"ratingPopupLang", &S::ratingPopupLang, E::ratingPopupLang},
    {"tips", &S::tips, E::tips},
    {"luckywheelAndUnlockSlot", &S::luckywheelAndUnlockSlot, E::luckywheelAndUnlockSlot},
    {"tutorials", &S::tutorials, E::tutorials},
    {"miniMapAndUnlocking", &S::miniMapAndUnlocking, E::miniMapAndUnlocking},
    {"navigators", &S::navigators, E::navigators},
    {"themeNames", &S::themeNames, E::themeNames},
    {"bonus", &S::bonus, E::bonus},
    {"challenge", &S::challenge, E::challenge},
    {"findPuzzle", &S::findPuzzle, E::findPuzzle},
    {"dailyReward", &S::dailyReward, E::dailyReward},
    {"catGift", &S::catGift, E::catGift},
    {"dressUp", &S::dressUp, E::dressUp},
    {"demoAds", &S::demoAds, E::demoAds},
    {"homeHub", &S::homeHub, E::homeHub},
}};

constexpr int piggyStageOneColumn = 2;
constexpr int piggyStageTwoColumn = 3;

}  // namespace

std::span<const StringTables::Entry> StringTables::Catalog() { return catalog; }

StringTables::StringTables(Unfinished) {
  for (const Entry& entry : catalog) this->*entry.table = LanguageTable(entry.english);
}

StringTables::StringTables() : StringTables(Unfinished{}) { PutPiggyAmounts(); }

StringTables StringTables::Load(const std::filesystem::path& contentRoot,
                                std::vector<StringTableIssue>& issues) {
  // Begins without the amounts, since cells that no file replaces would otherwise get them a
  // second time below.
  StringTables tables{Unfinished{}};
  for (const Entry& entry : catalog) {
    StringTableFile::ReadFile(contentRoot, entry.name, tables.*entry.table, issues);
  }
  tables.PutPiggyAmounts();
  return tables;
}

// Must run once per set of tables, after the files are read: it puts the number in front of
// whatever the cell holds, so a second run would show it twice, and a later read would replace it.
void StringTables::PutPiggyAmounts() {
  for (int row = 0; row < LanguageChoice::languageCount; ++row) {
    piggyLang.Set(row, piggyStageOneColumn,
                  std::to_string(PiggyBankTuning::piggyStageOneCoin) +
                      piggyLang.Get(row, piggyStageOneColumn));
    piggyLang.Set(row, piggyStageTwoColumn,
                  std::to_string(PiggyBankTuning::piggyStageTwoCoin) +
                      piggyLang.Get(row, piggyStageTwoColumn));
  }
}

}  // namespace tritile
