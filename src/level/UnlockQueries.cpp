/*
 * Answers the level scene's questions through the BgDB of the world. Each function copes with a
 * world that has no BgDB by doing nothing or returning a neutral value.
 */
#include "level/UnlockQueries.h"

#include "engine/World.h"
#include "home/BgDB.h"

namespace tritile {

void RefreshUnlocksForLevel(engine::World& world, int level) {
  if (BgDB* db = BgDB::instance(world)) db->RefreshAllBgAndThemeLockStatus(level);
}

bool IsLastLevelOfBackgroundMilestone(engine::World& world, int level) {
  BgDB* db = BgDB::instance(world);
  if (!db) return false;
  // Called for what it sets in the database: milestoneType is read next and must belong to this
  // level.
  db->GetMilestone(level);
  return db->milestoneType == MilestoneType::bg && db->IsMilestoneLastLevel(level);
}

int ThemePictureCount(engine::World& world) {
  BgDB* db = BgDB::instance(world);
  return db ? static_cast<int>(db->unlockThemeImagesDatabase.size()) : 0;
}

int BackgroundPictureCount(engine::World& world) {
  BgDB* db = BgDB::instance(world);
  return db ? static_cast<int>(db->bgDatabase.size()) : 0;
}

std::string BackgroundSprite(engine::World& world, int backgroundId) {
  BgDB* db = BgDB::instance(world);
  // Entry 0 is never handed out: with a list of ten, ids 1 to 9 are valid and others get the
  // fallback.
  if (!db || backgroundId < 1 || backgroundId >= static_cast<int>(db->bgDatabase.size())) return "bg/01";
  return db->bgDatabase[static_cast<std::size_t>(backgroundId)];
}

}  // namespace tritile
