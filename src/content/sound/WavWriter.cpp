/*
 * Serialises a PCM clip into a WAV byte image in memory, then writes that image to disk in one go.
 * The Put helpers append byte by byte, low byte first, so the host's byte order never matters.
 */
#include "content/sound/WavWriter.h"

#include <fstream>

namespace tritile::content {
namespace {

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// The array type admits only four-letter literals; their terminating zero is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> WavWriter::Encode(const PcmBuffer& clip) {
  const auto channels = static_cast<std::uint32_t>(clip.channels);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts what follows this field: 100 mono samples make 200 data bytes, 236 here and 244 in the
  // whole image.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // integer PCM
  PutU16(out, channels);
  PutU32(out, rate);
  PutU32(out, rate * channels * 2);
  PutU16(out, channels * 2);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  // The cast keeps the bit pattern of negative samples: -2 becomes 0xFFFE, stored as FE FF.
  for (std::int16_t s : clip.samples) PutU16(out, static_cast<std::uint16_t>(s));
  return out;
}

bool WavWriter::Write(const std::string& path, const PcmBuffer& clip) {
  const std::vector<std::uint8_t> bytes = Encode(clip);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream in a failed state, so this one check after flushing
  // covers all three steps.
  return static_cast<bool>(file.flush());
}

}  // namespace tritile::content
