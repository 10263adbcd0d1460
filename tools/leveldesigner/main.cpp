// tritile-leveldesigner: writes, checks, measures and draws the level table.
#include <string>
#include <vector>

#include "leveldesigner/DesignerCommands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return leveldesigner::DesignerCommands(TRITILE_SOURCE_DIR "/data").Run(args);
}
