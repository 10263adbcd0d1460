#include <gtest/gtest.h>

#include "home/CatPhotoLevels.h"

namespace tritile {
namespace {

// The frame, the photo and the progress-bar cat of a level must never drift
// apart: the three names are one list.
TEST(CatPhotoLevels, TheThreeLevelListsAreOneList) {
  EXPECT_EQ(&CatPhotoLevels::unlockPhotoLevels, &CatPhotoLevels::catFrameLevels);
  EXPECT_EQ(&CatPhotoLevels::progressBarCatIndicatorLevels, &CatPhotoLevels::catFrameLevels);
}

}  // namespace
}  // namespace tritile
