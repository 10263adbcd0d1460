/*
 * Encodes an RGB picture as PNG bytes in memory and can write them to a file. Encode lays out the
 * scanlines, wraps them in a zlib stream of stored blocks and hands header and stream to PutChunk,
 * which frames each with its length and checksum. PNG and the zlib trailer keep their numbers high
 * byte first, hence PutBigEndian.
 */
#include "leveldesigner/PngWriter.h"

#include <array>
#include <fstream>

namespace leveldesigner {
namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The length counts the data alone, but the checksum also covers the four type letters, so both
// are joined in `body` first.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBigEndian(out, PngWriter::Crc32(body.data(), body.size()));
}

}  // namespace

// Inverting on entry and on return lets a caller pass an earlier result as `crc` and carry on with
// the next piece of data.
uint32_t PngWriter::Crc32(const uint8_t* data, size_t size, uint32_t crc) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// `rgb` must hold at least width * height * 3 bytes, top row first, because rows are copied by
// offset.
std::vector<uint8_t> PngWriter::Encode(int width, int height, const std::vector<uint8_t>& rgb) {
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(height) * (static_cast<size_t>(width) * 3 + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    const auto row = rgb.begin() + static_cast<long>(y) * width * 3;
    raw.insert(raw.end(), row, row + width * 3);
  }
  std::vector<uint8_t> zlib = {0x78, 0x01};
  // Adler-32 over the raw scanlines, filter bytes included; b has to add the already updated a.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  size_t offset = 0;
  // A stored block has a 16-bit length, so 70000 raw bytes become blocks of 65535 and 4465.
  // Testing at the end gives an empty picture its one final block too.
  do {
    const size_t size = std::min<size_t>(65535, raw.size() - offset);
    const bool last = offset + size == raw.size();
    zlib.push_back(last ? 1 : 0);
    zlib.push_back(static_cast<uint8_t>(size & 0xFF));
    zlib.push_back(static_cast<uint8_t>(size >> 8));
    // The length is repeated with its bits inverted, low byte first like the length itself.
    zlib.push_back(static_cast<uint8_t>(~size & 0xFF));
    zlib.push_back(static_cast<uint8_t>((~size >> 8) & 0xFF));
    zlib.insert(zlib.end(), raw.begin() + static_cast<long>(offset), raw.begin() + static_cast<long>(offset + size));
    offset += size;
  } while (offset < raw.size());
  PutBigEndian(zlib, (b << 16) | a);

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", zlib);
  PutChunk(png, "IEND", {});
  return png;
}

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
  const std::vector<uint8_t> png = Encode(width, height, rgb);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // A path that cannot be opened leaves the stream failed, so that case also returns false.
  return static_cast<bool>(out);
}

}  // namespace leveldesigner
