/*
 * Paints the pictures of the book at small sizes and judges them by numbers, since no reference
 * images are kept. Measure tells a real picture from an empty or flat one, Difference tells two
 * pictures apart, and Halved brings a double-size picture down so that it can be compared with the
 * small one. The remaining tests hold the list of keys against the sprites named in the unlock
 * table and in a fixed list, and make sure that unknown keys and sizes without pixels give
 * nothing.
 */
#include "content/pictures/PictureBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tritile::content {
namespace {

bool IsBackground(const std::string& key) {
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  return key.rfind("bg/", 0) == 0;
}

// Small sizes keep the suite quick; backgrounds at their portrait shape,
// everything else square and in a wide shape as bars and buttons are.
std::vector<std::pair<int, int>> SizesFor(const std::string& key) {
  // The first size of each pair also serves as the small size in the scaling test and is doubled
  // there.
  if (IsBackground(key)) return {{27, 48}, {45, 80}};
  return {{40, 40}, {72, 30}};
}

struct Look {
  double visible = 0.0;  // share of pixels with alpha above a faint haze
  double spread = 0.0;   // standard deviation of the premultiplied lightness
};

// Gathers the sum and the sum of squares in one pass, then takes the root of the mean square less
// the squared mean. An opaque picture that is half black and half white has mean 127.5 and spread
// 127.5. The image must have at least one pixel, as both results divide by the count.
Look Measure(const RgbaImage& image) {
  const std::size_t pixels = image.rgba.size() / 4;
  std::size_t visible = 0;
  double sum = 0.0;
  double squares = 0.0;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    const std::uint8_t* p = &image.rgba[i];
    if (p[3] > 16) ++visible;
    // Weighted by alpha, so a white pixel at alpha 51 counts as 51 and a clear one as 0. A picture
    // in one colour still has spread if its coverage varies.
    const double light = (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) * p[3] / 255.0;
    sum += light;
    squares += light * light;
  }
  const double mean = sum / static_cast<double>(pixels);
  // In a flat picture rounding can push the variance just below zero; the floor at 0 keeps the
  // root from giving NaN.
  return {static_cast<double>(visible) / static_cast<double>(pixels),
          std::sqrt(std::max(0.0, squares / static_cast<double>(pixels) - mean * mean))};
}

// Mean absolute difference per channel, in 0..255.
double Difference(const RgbaImage& a, const RgbaImage& b) {
  // Both pictures must have the same size, because the length of a drives the loop. Alpha counts
  // as a channel: two pictures that differ by 40 in red alone score 40 / 4 = 10.
  double sum = 0.0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(a.rgba[i] - b.rgba[i]);
  return sum / static_cast<double>(a.rgba.size());
}

// Averages 2 x 2 blocks, weighting colour by coverage.
RgbaImage Halved(const RgbaImage& image) {
  // An odd last row or column would be dropped. The scaling test passes doubled sizes, so 54 x 96
  // comes back as exactly 27 x 48.
  RgbaImage half{image.width / 2, image.height / 2, {}};
  half.rgba.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) *
                   4);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      double colour[3] = {0, 0, 0};
      double alpha = 0.0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y * 2 + dy) *
                                                   static_cast<std::size_t>(image.width) +
                                               static_cast<std::size_t>(x * 2 + dx)) *
                                              4];
          // Weighting by alpha keeps clear pixels from darkening an edge: one opaque red pixel
          // among three clear ones gives full red at alpha 64, not a dark red.
          for (int c = 0; c < 3; ++c) colour[c] += p[c] * p[3];
          alpha += p[3];
        }
      }
      std::uint8_t* out =
          &half.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(half.width) +
                      static_cast<std::size_t>(x)) *
                     4];
      // The 0.5 rounds to the nearest value, as the cast alone would cut off the fraction. A block
      // without coverage becomes 0 instead of dividing by zero.
      for (int c = 0; c < 3; ++c)
        out[c] = static_cast<std::uint8_t>(alpha > 0 ? colour[c] / alpha + 0.5 : 0);
      out[3] = static_cast<std::uint8_t>(alpha / 4 + 0.5);
    }
  }
  return half;
}

TEST(PictureBookTest, EveryKeyPaintsAVisibleVariedPictureAtTheSizeAskedFor) {
  for (const std::string& key : PictureBook::Keys()) {
    for (const auto& [width, height] : SizesFor(key)) {
      SCOPED_TRACE(key + " at " + std::to_string(width) + "x" + std::to_string(height));
      const std::optional<RgbaImage> image = PictureBook::Paint(key, width, height);
      // An assertion rather than an expectation, because the lines below dereference the picture.
      ASSERT_TRUE(image.has_value());
      ASSERT_EQ(image->width, width);
      ASSERT_EQ(image->height, height);
      ASSERT_EQ(image->rgba.size(),
                static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
      const Look look = Measure(*image);
      EXPECT_GT(look.visible, 0.05);
      // The plain backdrop is meant to be one colour: the game tints it.
      if (key != "ui/backdrop") {
        EXPECT_GT(look.spread, 3.0);
      }
      // Fully transparent pixels carry no colour, or scaling would fringe.
      for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
        if (image->rgba[i + 3] == 0) {
          ASSERT_EQ(image->rgba[i] | image->rgba[i + 1] | image->rgba[i + 2], 0)
              << "pixel " << i / 4;
        }
      }
    }
  }
}

TEST(PictureBookTest, PicturesLookTheSameAtAnySizeAndOnEveryRun) {
  for (const std::string& key : PictureBook::Keys()) {
    SCOPED_TRACE(key);
    const auto [width, height] = SizesFor(key).front();
    const std::optional<RgbaImage> small = PictureBook::Paint(key, width, height);
    const std::optional<RgbaImage> large = PictureBook::Paint(key, width * 2, height * 2);
    ASSERT_TRUE(small && large);
    // Drawn in picture units, a picture at twice the size scaled back down
    // is the same picture, up to how its edges fall on the pixels.
    const RgbaImage halved = Halved(*large);
    // Sizes come first, since Difference walks both pictures by the length of one.
    ASSERT_EQ(halved.width, small->width);
    ASSERT_EQ(halved.height, small->height);
    EXPECT_LT(Difference(halved, *small), 6.0);
    // A repeat at the same size gets no tolerance: it must match byte for byte.
    EXPECT_EQ(PictureBook::Paint(key, width, height)->rgba, small->rgba);
  }
}

TEST(PictureBookTest, TheThirtyFiveBackgroundsAllLookDifferent) {
  std::vector<std::pair<std::string, RgbaImage>> backgrounds;
  for (const std::string& key : PictureBook::Keys()) {
    if (IsBackground(key)) backgrounds.emplace_back(key, *PictureBook::Paint(key, 27, 48));
  }
  // Without this count a missing background would go unnoticed, as the loops below would simply
  // compare fewer pairs.
  ASSERT_EQ(backgrounds.size(), 35u);
  for (std::size_t i = 0; i < backgrounds.size(); ++i) {
    // Starting at i + 1 compares each pair once and no picture with itself: 35 * 34 / 2 = 595
    // pairs.
    for (std::size_t j = i + 1; j < backgrounds.size(); ++j) {
      EXPECT_GT(Difference(backgrounds[i].second, backgrounds[j].second), 10.0)
          << backgrounds[i].first << " and " << backgrounds[j].first;
    }
  }
}

// The level map tells the cities apart by their medallions alone.
TEST(PictureBookTest, TheThirteenCitiesAllLookDifferent) {
  std::vector<std::pair<std::string, RgbaImage>> cities;
  for (int city = 1; city <= 13; ++city) {
    // Pads to two digits, so 9 gives city/09 and 10 gives city/10. The keys are built here instead
    // of being read from Keys(), so a city that can't be painted fails the test.
    const std::string key = (city < 10 ? "city/0" : "city/") + std::to_string(city);
    const std::optional<RgbaImage> picture = PictureBook::Paint(key, 40, 40);
    ASSERT_TRUE(picture) << key;
    cities.emplace_back(key, *picture);
  }
  for (std::size_t i = 0; i < cities.size(); ++i) {
    for (std::size_t j = i + 1; j < cities.size(); ++j) {
      EXPECT_GT(Difference(cities[i].second, cities[j].second), 10.0)
          << cities[i].first << " and " << cities[j].first;
    }
  }
}

// Every background and theme the unlock table names, and every interface
// and tile sprite the scenes ask for, has a picture.
TEST(PictureBookTest, DrawsEverySpriteTheGameAsksFor) {
  const std::vector<std::string> keys = PictureBook::Keys();
  const std::set<std::string> drawn(keys.begin(), keys.end());
  EXPECT_EQ(drawn.size(), keys.size()) << "a key is listed twice";

  std::ifstream unlocks(std::string(TRITILE_SOURCE_DIR) + "/data/unlocks/unlocks.txt");
  ASSERT_TRUE(unlocks) << "data/unlocks/unlocks.txt";
  std::string line;
  int named = 0;
  while (std::getline(unlocks, line)) {
    std::istringstream fields(line);
    std::string kind;
    int id = 0;
    std::string sprite;
    // Skips lines with fewer than three fields, with a second field that isn't a number, or of
    // another kind.
    if (!(fields >> kind >> id >> sprite) || (kind != "background" && kind != "theme")) continue;
    ++named;
    EXPECT_TRUE(drawn.count(sprite)) << sprite;
  }
  // Keeps the loop from passing on a table in which it found too little to check.
  EXPECT_EQ(named, 35 + 15);

  // Some numbered series are sampled at two members, such as cat/frame1 and cat/frame12 or city/01
  // and city/13, rather than listed in full.
  for (const char* sprite : {"tile/face",
                             "tile/questionFace",
                             "tile/question",
                             "tile/coin",
                             "tile/bomb",
                             "tile/fuse",
                             "tile/bombBarBg",
                             "tile/bombBar",
                             "tile/countdown",
                             "tile/goldBrick",
                             "tile/goldBrick1",
                             "tile/goldBrick4",
                             "tile/fanBomb",
                             "tile/lightning",
                             "tile/goldBrickFruit1",
                             "tile/goldBrickDessert2",
                             "tile/goldBrickCrown",
                             "tile/goldBrickWaterDrop",
                             "ui/backdrop",
                             "ui/panel",
                             "ui/button",
                             "ui/buttonGreen",
                             "ui/buttonRound",
                             "ui/buttonSmall",
                             "ui/barBack",
                             "ui/barFill",
                             "ui/star",
                             "ui/starEmpty",
                             "ui/slot",
                             "ui/slotLocked",
                             "ui/slotBar",
                             "cat/frame1",
                             "cat/frame12",
                             "cat/cover",
                             "cat/run",
                             "fx/explosion",
                             "piggy/full1",
                             "piggy/full5",
                             "city/01",
                             "city/13",
                             "city/map",
                             "map/arrow",
                             "map/icon"}) {
    EXPECT_TRUE(drawn.count(sprite)) << sprite;
  }
}

TEST(PictureBookTest, GivesNothingForKeysItDoesNotDrawOrSizesWithoutPixels) {
  // Near misses that show keys are matched exactly: tile/Face differs from tile/face only in case,
  // "ui/star " has a trailing space, and cat/frame13 is one past cat/frame12.
  for (const char* key : {"", "bg/00", "bg/36", "bg/1", "theme/16", "tile/", "tile/Face",
                          "ui/star ", "pic/fruit/apple", "cat/frame13"}) {
    EXPECT_FALSE(PictureBook::Paint(key, 16, 16).has_value()) << '"' << key << '"';
  }
  // The key is one that is drawn, so only the size can be the reason for getting nothing.
  for (const auto& [width, height] : {std::pair{0, 16}, std::pair{16, 0}, std::pair{-4, 16}}) {
    EXPECT_FALSE(PictureBook::Paint("tile/face", width, height).has_value())
        << width << "x" << height;
  }
}

}  // namespace
}  // namespace tritile::content
