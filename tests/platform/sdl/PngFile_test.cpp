/*
 * Saves a generated picture with PngFile, loads it again through SDL_image and compares the
 * pixels, then checks that failed saves return false with a message. The files that do get written
 * go into a temporary folder.
 */
#include "platform/sdl/PngFile.h"

#include <cstring>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace tritile::platform {
namespace {

// Lets unique_ptr free surfaces, also when a failed ASSERT leaves the test early.
struct SurfaceFreer {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// Fast compression changes the file, never a pixel: colour and coverage
// come back as they were, from a surface of another format too.
TEST(PngFileTest, WhatIsWrittenReadsBackPixelForPixel) {
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(picture);
  for (int y = 0; y < picture->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
    for (int x = 0; x < picture->w; ++x) {
      // The casts wrap modulo 256, so x * y = 792 in the last corner is stored as 24. Alpha runs
      // from 255 down to 147, so partial coverage is tested too.
      row[x] = SDL_MapRGBA(picture->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 11),
                           static_cast<Uint8>(x * y), static_cast<Uint8>(255 - x * 3));
    }
  }
  tests::TempFolder folder;
  std::string error;
  ASSERT_TRUE(PngFile::Save(picture.get(), folder.File("shot.png"), error)) << error;

  Surface loaded(IMG_Load(folder.File("shot.png").c_str()));
  ASSERT_TRUE(loaded) << IMG_GetError();
  // Both sides are brought to one byte order, since the loaded surface may have another format
  // than the source.
  Surface want(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Surface got(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  ASSERT_EQ(got->w, 37);
  ASSERT_EQ(got->h, 23);
  for (int y = 0; y < 23; ++y) {
    // Rows are compared one by one over 37 * 4 bytes, because the pitch may include padding with
    // arbitrary content.
    EXPECT_EQ(std::memcmp(static_cast<Uint8*>(want->pixels) + y * want->pitch,
                          static_cast<Uint8*>(got->pixels) + y * got->pitch, 37 * 4),
              0)
        << "row " << y;
  }
}

TEST(PngFileTest, AFileThatCannotBeWrittenSaysSo) {
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
  std::string error;
  EXPECT_FALSE(PngFile::Save(picture.get(), "/nonexistent-folder/shot.png", error));
  EXPECT_FALSE(error.empty());
  // Without this, the message of the first failure would satisfy the last check.
  error.clear();
  EXPECT_FALSE(PngFile::Save(nullptr, "/tmp/never.png", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace tritile::platform
