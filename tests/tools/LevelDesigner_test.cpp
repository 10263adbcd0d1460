#include "leveldesigner/LevelDesigner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "leveldesigner/DesignerCommands.h"
#include "leveldesigner/TableChecker.h"
#include "support/TempFolder.h"

namespace leveldesigner {
namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The committed table is exactly what the designer writes from its seed, so
// anyone can regenerate it and review a change as a diff.
TEST(LevelDesigner, RegeneratesTheCommittedTableByteForByte) {
  const tests::TempFolder folder;
  const std::string dir = folder.path().string();
  std::ostringstream out, err;
  ASSERT_EQ(DesignerCommands(dir, out, err).Run({"generate"}), 0) << err.str();
  for (const char* name : {DesignerCommands::levelsFile, DesignerCommands::tileTypesFile}) {
    const std::string committed = FileBytes(std::string(TRITILE_SOURCE_DIR "/data/") + name);
    ASSERT_FALSE(committed.empty()) << name;
    EXPECT_TRUE(FileBytes(dir + "/" + name) == committed) << name << " differs from data/";
  }
}

TEST(LevelDesigner, HardLevelsArePlannedHarderThanTheirNeighbours) {
  const LevelDesigner designer;
  // 85 is hard, 89 super hard, 90 and 81 the breathers after them.
  const LevelPlan hard = designer.PlanFor(85), superHard = designer.PlanFor(89);
  const LevelPlan breather = designer.PlanFor(90), normal = designer.PlanFor(83);
  EXPECT_GT(hard.targetLayers, normal.targetLayers);
  EXPECT_GT(superHard.targetLayers, hard.targetLayers);
  EXPECT_GT(superHard.targetTiles, normal.targetTiles);
  EXPECT_TRUE(breather.breather);
  EXPECT_LT(breather.targetTiles, superHard.targetTiles);
}

}  // namespace
}  // namespace leveldesigner
