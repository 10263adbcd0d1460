/*
 * Checks that a picture is rasterised only when it has to be. The tests count rasterisations,
 * through a lambda's own counter or the cache's, while asking for the same keys repeatedly, across
 * many frames and at growing sizes. A software render target stands behind each cache and is
 * declared first, so it outlives the cache that uses its renderer.
 */
#include "platform/sdl/TextureCache.h"

#include <gtest/gtest.h>

#include "platform/sdl/FontSet.h"
#include "platform/draw/EffectPictures.h"
#include "platform/draw/SpriteSizing.h"
#include "platform/sdl/PaintedPictures.h"
#include "platform/sdl/Shapes.h"
#include "platform/sdl/SpriteSource.h"
#include "platform/sdl/SoftwareTarget.h"

namespace tritile::platform {
namespace {

using tritile::testing::SoftwareTarget;

TEST(TextureCacheTest, TheSameKeyIsRasterisedOnceAndADifferentKeyAgain) {
  SoftwareTarget target(64, 64);
  TextureCache cache(target.renderer());
  int calls = 0;
  auto square = [&calls] {
    ++calls;
    return Shapes::RoundedRect(20, 10, {255, 0, 0, 255});
  };
  const auto& first = cache.Get("img|a|20x10", square);
  const auto& again = cache.Get("img|a|20x10", square);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(first.texture, again.texture);
  EXPECT_EQ(first.width, 20);
  EXPECT_EQ(first.height, 10);
  cache.Get("img|a|40x20", square);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(cache.rasterisations(), 2u);
}

// The loop begins 240 frames, four times the 60 given to the cache, and asks for "kept" in each
// one. That leaves "dropped" idle long enough to go, and one entry remains.
TEST(TextureCacheTest, WhatIsNotDrawnForAWhileIsFreedAndMadeAgainWhenNeeded) {
  SoftwareTarget target(64, 64);
  TextureCache cache(target.renderer(), 60);
  auto dot = [] { return PaintedPictures::ToSurface(EffectPictures::SoftDot(8)); };
  cache.Get("kept", dot);
  cache.Get("dropped", dot);
  for (int frame = 0; frame < 240; ++frame) {
    cache.BeginFrame();
    cache.Get("kept", dot);
  }
  EXPECT_EQ(cache.size(), 1u);
  // Still one rasterisation for each of the two keys: the 240 requests for "kept" added none.
  EXPECT_EQ(cache.rasterisations(), 2u);
  cache.Get("dropped", dot);
  EXPECT_EQ(cache.rasterisations(), 3u);
}

TEST(SpriteSourceTest, AGrowingPictureIsPaintedOncePerSizeStepNotPerFrame) {
  SoftwareTarget target(64, 64);
  TextureCache cache(target.renderer());
  FontSet fonts = FontSet::System();
  SpriteSource sprites(fonts, cache);
  // A pop-in animation from 100 to 130 pixels over 30 frames.
  for (int size = 100; size <= 130; ++size) {
    sprites.Get("ui/panel", static_cast<float>(size), static_cast<float>(size));
  }
  // 31 different sizes were asked for, so painting each one would give 31 here.
  EXPECT_LE(cache.rasterisations(), 3u);
  EXPECT_GE(cache.rasterisations(), 1u);
  for (float pixels : {16.0f, 99.0f, 100.0f, 1000.0f, 2048.0f}) {
    int step = SpriteSizing::Bucket(pixels);
    EXPECT_GE(step, pixels);
    // A step may exceed the request by a fifth plus one pixel for rounding: 100 pixels may give
    // 100 to 121.
    EXPECT_LE(step, pixels * 1.2f + 1);
  }
}

}  // namespace
}  // namespace tritile::platform
