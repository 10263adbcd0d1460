/*
 * Keeps one list of texts per language and checks both indexes before each read or write.
 */
#include "presentation/localization/LanguageTable.h"

namespace tritile {
namespace {

// Get returns a reference, so the empty text has to outlive the call.
const std::string emptyText;

}  // namespace

// Every row gets the same length, which lets columnCount look at row 0 alone.
LanguageTable::LanguageTable(std::span<const std::string_view> english) {
  for (auto& row : rows_) row.assign(english.begin(), english.end());
}

const std::string& LanguageTable::Get(int langIndex, int column) const {
  if (column < 0 || column >= columnCount()) return emptyText;
  if (langIndex < 0 || langIndex >= LanguageChoice::languageCount) langIndex = LanguageChoice::english;
  return rows_[langIndex][column];
}

void LanguageTable::Set(int langIndex, int column, std::string text) {
  if (langIndex < 0 || langIndex >= LanguageChoice::languageCount) return;
  if (column < 0 || column >= columnCount()) return;
  rows_[langIndex][column] = std::move(text);
}

}  // namespace tritile
