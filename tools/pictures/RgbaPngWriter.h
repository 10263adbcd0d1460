#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

// Writes 8-bit RGBA pictures as PNG with stored (uncompressed) deflate
// blocks, the way the level designer writes its renders: a debug sheet
// needs no image library.
class RgbaPngWriter {
 public:
  static std::vector<std::uint8_t> Encode(int width, int height,
                                          const std::vector<std::uint8_t>& rgba);
  static bool Write(const std::string& path, int width, int height,
                    const std::vector<std::uint8_t>& rgba);
};

}  // namespace pictures
