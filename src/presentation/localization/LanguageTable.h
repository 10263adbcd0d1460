#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/localization/LanguageChoice.h"

namespace tritile {

// One string table: a row per language index, a column per text id.
// Every row starts as a copy of the English row, so a text nobody
// translated reads in English rather than empty.
class LanguageTable {
 public:
  LanguageTable() = default;
  explicit LanguageTable(std::span<const std::string_view> english);

  int columnCount() const { return static_cast<int>(rows_[0].size()); }

  // A row outside 0 to 9 reads as English; a column outside the table as
  // the empty text.
  const std::string& Get(int langIndex, int column) const;
  // Ignored outside the table.
  void Set(int langIndex, int column, std::string text);

 private:
  std::array<std::vector<std::string>, LanguageChoice::languageCount> rows_;
};

}  // namespace tritile
