/*
 * Turns the key's member pointer back into a name by searching the catalog; no match gives an
 * empty name.
 */
#include "presentation/localization/StringKey.h"

namespace tritile {

std::string_view StringKey::TableName() const {
  for (const StringTables::Entry& entry : StringTables::Catalog()) {
    if (entry.table == table) return entry.name;
  }
  return {};
}

}  // namespace tritile
