#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "presentation/localization/LanguageLabels.h"
#include "presentation/localization/LanguageTable.h"
#include "presentation/localization/StringTables.h"

namespace tritile {

// Which column of which table one fixed label shows. The suffix is written
// after the translated text ("  x2" on the doubled claim buttons).
struct LabelBinding {
  engine::Handle<engine::Text> LanguageLabels::*label;
  LanguageTable StringTables::*table;
  int column;
  std::string_view suffix;
};

}  // namespace tritile
