/*
 * Encodes one small stereo clip in memory and checks the bytes by offset: the 44-byte header
 * first, then the samples. The readers index the vector without a bounds check, so the size is
 * asserted before the first read. The same clip then goes to disk, where the encoded bytes serve
 * as the expected file content.
 */
#include "content/sound/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tritile::content {
namespace {

std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t ReadU16(const std::vector<std::uint8_t>& b, std::size_t at) {
  // The bytes widen to int before the shift, so the sum is cast back to 16 bits. For the last
  // sample 0xCC and 0xED give 0xEDCC, which the sample loop's signed cast turns into -0x1234.
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) {
  return {b.begin() + at, b.begin() + at + 4};
}

TEST(WavWriterTest, WritesALittleEndianPcmHeaderAndTheSamplesAsTheyAre) {
  PcmBuffer clip;
  clip.channels = 2;
  clip.samples = {1, -1, 32767, -32767, 0x1234, -0x1234};
  const std::vector<std::uint8_t> bytes = WavWriter::Encode(clip);

  ASSERT_EQ(bytes.size(), 44u + 12u);
  EXPECT_EQ(Tag(bytes, 0), "RIFF");
  EXPECT_EQ(ReadU32(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(Tag(bytes, 8), "WAVE");
  EXPECT_EQ(Tag(bytes, 12), "fmt ");
  EXPECT_EQ(ReadU32(bytes, 16), 16u);
  EXPECT_EQ(ReadU16(bytes, 20), 1u);
  EXPECT_EQ(ReadU16(bytes, 22), 2u);
  EXPECT_EQ(ReadU32(bytes, 24), 44100u);
  // Bytes per second: a frame is 2 channels of 2 bytes, hence the factor 4.
  EXPECT_EQ(ReadU32(bytes, 28), 44100u * 4);
  EXPECT_EQ(ReadU16(bytes, 32), 4u);
  EXPECT_EQ(ReadU16(bytes, 34), 16u);
  EXPECT_EQ(Tag(bytes, 36), "data");
  EXPECT_EQ(ReadU32(bytes, 40), 12u);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    EXPECT_EQ(static_cast<std::int16_t>(ReadU16(bytes, 44 + 2 * i)), clip.samples[i]) << i;
  }

  const auto path =
      std::filesystem::temp_directory_path() /
      ("tritile-wav-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".wav");
  ASSERT_TRUE(WavWriter::Write(path.string(), clip));
  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(written, bytes);
  std::filesystem::remove(path);
  EXPECT_FALSE(WavWriter::Write((path.parent_path() / "no-such-dir" / "x.wav").string(), clip));
}

}  // namespace
}  // namespace tritile::content
