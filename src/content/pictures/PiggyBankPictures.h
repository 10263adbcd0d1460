#pragma once

#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// The piggy bank entrance's fullness pictures "piggy/full1" to
// "piggy/full5": a glow and a heap of coins on the pig's back that grow as
// the bank fills, drawn behind "ui/piggy" in the same square.
class PiggyBankPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace tritile::content
