// The designer's command line and its picture writer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "leveldesigner/DesignerCommands.h"
#include "leveldesigner/PngWriter.h"
#include "leveldesigner/SpecialTileQuota.h"
#include "support/TempFolder.h"

namespace leveldesigner {
namespace {

// Highest byte first: 0, 0, 0, 200 gives 200. The upper bytes are widened before the shift, since
// shifting a plain int by 24 could run into its sign bit. Four bytes must be there from the given
// place on.
uint32_t BigEndian(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// Reads back what PngWriter writes: chunk CRCs, stored deflate blocks, the
// Adler checksum, one filter byte per row.
std::vector<uint8_t> DecodeStoredPng(const std::vector<uint8_t>& png, uint32_t& width, uint32_t& height) {
  std::vector<uint8_t> zlib;
  // Starts behind the 8-byte signature. Each chunk has 12 bytes besides its data: length, type and
  // the closing CRC, 4 each.
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = BigEndian(png, at);
    const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
    // The CRC covers type and data but not the length field, hence the start at byte 4 and the 4
    // extra bytes.
    EXPECT_EQ(PngWriter::Crc32(&png[at + 4], length + 4), BigEndian(png, at + 8 + length)) << type;
    if (type == "IHDR") width = BigEndian(png, at + 8), height = BigEndian(png, at + 12);
    // Image data may be spread over several chunks, which form one stream when joined in order.
    if (type == "IDAT") zlib.insert(zlib.end(), png.begin() + static_cast<long>(at) + 8, png.begin() + static_cast<long>(at + 8 + length));
    at += 12 + length;
  }
  std::vector<uint8_t> raw;
  // Skips the two header bytes of the zlib stream.
  size_t at = 2;
  for (bool last = false; !last;) {
    // A stored block opens with 5 bytes: a flag whose lowest bit marks the last block, then the
    // size and its complement, both low byte first. A size of 65535 therefore comes with a
    // complement of 0.
    last = zlib[at] & 1;
    const size_t size = zlib[at + 1] | zlib[at + 2] << 8;
    EXPECT_EQ(size ^ 0xFFFF, static_cast<size_t>(zlib[at + 3] | zlib[at + 4] << 8));
    raw.insert(raw.end(), zlib.begin() + static_cast<long>(at) + 5, zlib.begin() + static_cast<long>(at + 5 + size));
    at += 5 + size;
  }
  uint32_t a = 1, b = 0;
  // The comma makes b add the a just updated, as Adler-32 needs, and the remainder at each step
  // keeps both sums small.
  for (uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
  EXPECT_EQ(BigEndian(zlib, at), (b << 16) | a);
  std::vector<uint8_t> rgb;
  for (size_t row = 0; row < height; ++row) {
    // Each row is one filter byte and three bytes per pixel; 0 means the pixels are stored
    // unfiltered, so they can be copied as they are.
    EXPECT_EQ(raw[row * (width * 3 + 1)], 0);
    const auto start = raw.begin() + static_cast<long>(row * (width * 3 + 1) + 1);
    rgb.insert(rgb.end(), start, start + width * 3);
  }
  return rgb;
}

TEST(PngWriter, WritesPicturesThatReadBackPixelForPixel) {
  // Wide enough that the pixels need two stored blocks.
  const int width = 200, height = 120;
  // With the filter bytes the rows take 120 * 601 = 72120 bytes, more than the 65535 one stored
  // block can hold.
  std::vector<uint8_t> rgb(width * height * 3);
  // The pattern repeats every 251 bytes, which does not divide the 600 of a row, so swapped or
  // shifted rows would show up.
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7 % 251);
  uint32_t w = 0, h = 0;
  EXPECT_EQ(DecodeStoredPng(PngWriter::Encode(width, height, rgb), w, h), rgb);
  EXPECT_EQ(w, 200u);
  EXPECT_EQ(h, 120u);
}

class DesignerCommandsTest : public testing::Test {
 protected:
  // Empties both streams first, so a test reads the output of its latest command only.
  int Run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return DesignerCommands(TRITILE_SOURCE_DIR "/data", out, err).Run(args);
  }
  std::ostringstream out, err;
};

TEST_F(DesignerCommandsTest, CheckPassesOnTheShippedTableAndFailsOnABrokenOne) {
  EXPECT_EQ(Run({"check"}), 0) << out.str();
  const tests::TempFolder folder;
  const std::string broken = folder.path().string();
  std::filesystem::copy_file(TRITILE_SOURCE_DIR "/data/tile_types.txt", broken + "/tile_types.txt",
                             std::filesystem::copy_options::overwrite_existing);
  std::ifstream in(TRITILE_SOURCE_DIR "/data/levels.txt");
  std::ofstream damaged(broken + "/levels.txt");
  for (std::string line; std::getline(in, line);) {
    // The search from position 0 matches only at the line's start, and the space keeps longer
    // numbers such as 10001 out.
    if (line.rfind("1000 ", 0) == 0) break;  // cut short
    damaged << line << '\n';
  }
  // Closing writes out what is still buffered; otherwise the command could read a file cut shorter
  // than intended.
  damaged.close();
  EXPECT_EQ(Run({"check", broken}), 1);
  EXPECT_NE(out.str().find("ends early"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("level 1000: Level 1000 has no layout"), std::string::npos);
}

TEST_F(DesignerCommandsTest, StatsListEveryBoundAndRenderDrawsALevel) {
  EXPECT_EQ(Run({"stats"}), 0);
  EXPECT_NE(out.str().find("average tiles"), std::string::npos);
  EXPECT_EQ(out.str().find("out of bound"), std::string::npos) << out.str();

  const tests::TempFolder folder;
  const std::string file = folder.File("level488.png");
  ASSERT_EQ(Run({"render", "488", file}), 0) << err.str();
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  uint32_t w = 0, h = 0;
  const std::vector<uint8_t> rgb = DecodeStoredPng(png, w, h);
  ASSERT_EQ(rgb.size(), static_cast<size_t>(w) * h * 3);
  // The staircase's top layer is drawn in the palest shade, its bottom in
  // the darkest: both must be on the picture.
  bool pale = false, dark = false;
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
    // Ranges for red and blue stand in for exact shades: pale is strong red with little blue, dark
    // the reverse. Two different pixels may satisfy them.
    pale = pale || (rgb[i] > 240 && rgb[i + 2] < 120);
    dark = dark || (rgb[i] < 70 && rgb[i + 2] > 140);
  }
  EXPECT_TRUE(pale && dark);
  // A number without a level and a text that is no number end with different codes, 1 and 2.
  EXPECT_EQ(Run({"render", "1601", file}), 1);
  EXPECT_EQ(Run({"render", "x", file}), 2);
}

// One question to the quota, a level with its tile and picture counts, and the answer expected.
struct QuotaCase {
  int level;
  int tiles;
  int pictures;
  bool fits;
};

class PicturesFit : public testing::TestWithParam<QuotaCase> {};

TEST_P(PicturesFit, OnEveryDrawOfTheShippedRules) {
  const QuotaCase& c = GetParam();
  EXPECT_EQ(SpecialTileQuota::PicturesFit(c.level, c.tiles, c.pictures), c.fits);
}

// The first three rows each change one number to cross the limit: at level 16, 27 tiles take 9
// pictures but not 10, and at level 61, 3 pictures fail with 9 tiles and fit with 12.
INSTANTIATE_TEST_SUITE_P(Cases, PicturesFit,
                         testing::Values(
                             // Fan bombs take the place of one picture.
                             QuotaCase{16, 27, 9, true}, QuotaCase{16, 27, 10, false},
                             // Few pictures left after the deductions still draw two.
                             QuotaCase{61, 9, 3, false}, QuotaCase{61, 12, 3, true},
                             // Above 70 lightning comes on some visits: both must fit.
                             QuotaCase{71, 36, 12, true}, QuotaCase{71, 33, 12, false},
                             // Coins, bombs and six question skins need ordinary tiles.
                             QuotaCase{71, 15, 3, false}, QuotaCase{72, 36, 12, true}));

}  // namespace
}  // namespace leveldesigner
