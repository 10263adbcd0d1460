#pragma once

#include <string_view>

#include "presentation/localization/LanguageTable.h"
#include "presentation/localization/StringTables.h"

namespace tritile {

// One text of the string tables: a column of one table. The suffix is
// written after the translated text ("  x2" on the doubled claim buttons).
struct StringKey {
  LanguageTable StringTables::*table;
  int column;
  std::string_view suffix = {};

  // The table's name as its file is called ("boosterLang"), for dumps.
  std::string_view TableName() const;
};

}  // namespace tritile
