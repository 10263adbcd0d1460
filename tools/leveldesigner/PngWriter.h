#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace leveldesigner {

// Writes 8-bit RGB pictures as PNG with uncompressed deflate blocks: the
// renders are small and the tools then need no image library.
class PngWriter {
 public:
  static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgb);
  static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);
  static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
};

}  // namespace leveldesigner
