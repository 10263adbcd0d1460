#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/sound/PcmBuffer.h"

namespace tritile::content {

// Canonical 44-byte-header PCM WAV files, little-endian whatever the host:
// enough for the mixer to load a clip and for us to listen to one.
class WavWriter {
 public:
  static std::vector<std::uint8_t> Encode(const PcmBuffer& clip);
  // False when the file cannot be written completely.
  static bool Write(const std::string& path, const PcmBuffer& clip);
};

}  // namespace tritile::content
