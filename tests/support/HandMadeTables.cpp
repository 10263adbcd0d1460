/*
 * Fills level tables in memory for tests and writes grid layouts as comma-separated tile codes.
 */
#include "support/HandMadeTables.h"

#include <sstream>
#include <stdexcept>

namespace tritile::testing {

HandMadeTables::HandMadeTables() {
  std::istringstream theme(
      "tritile-themes 1\n"
      "1 test emoji p01=a p02=b p03=c p04=d p05=e p06=f p07=g p08=h p09=i p10=j p11=k p12=l "
      "p13=m p14=n\n"
      "end 1\n");
  // Load answers with an error text, so anything but an empty one means failure.
  if (!themes.Load(theme).empty()) throw std::logic_error("the test theme does not load");
}

HandMadeTables& HandMadeTables::Level(int level, std::string layout, int pictures) {
  levels.SetLevel(level, std::move(layout), 0.0f);
  tileTypes.tileTypesOfEachLevel[static_cast<std::size_t>(level)] = pictures;
  return *this;
}

std::string GridLayout(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const int cell = i % 72;
    // Layer, kind 3, column, row: tile 0 gives 1300, tile 71 gives 1378, and tile 72 starts layer
    // 2 with 2300.
    const int code = (1 + i / 72) * 1000 + 300 + (cell % 8) * 10 + cell / 8;
    if (!text.empty()) text += ",";
    text += std::to_string(code);
  }
  return text;
}

}  // namespace tritile::testing
