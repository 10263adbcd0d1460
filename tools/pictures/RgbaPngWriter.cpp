/*
 * Encodes RGBA pixels as a PNG in memory, and can write the result to disk. Encode first lays out
 * the scanlines, wraps them in a zlib stream of stored blocks, then frames header, data and end as
 * chunks, each with its length and checksum.
 */
#include "pictures/RgbaPngWriter.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace pictures {
namespace {

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  // Built once, on the first call: entry n is the CRC remainder of byte n, so the loop below can
  // consume a whole byte per step.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so these two are joined first.
  std::vector<std::uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBigEndian(out, Crc32(body.data(), body.size()));
}

}  // namespace

// Expects at least width * height * 4 bytes in rgba, rows from top to bottom without padding.
std::vector<std::uint8_t> RgbaPngWriter::Encode(int width, int height,
                                                const std::vector<std::uint8_t>& rgba) {
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(height) * (stride + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    const auto row = rgba.begin() + static_cast<long>(static_cast<std::size_t>(y) * stride);
    raw.insert(raw.end(), row, row + static_cast<long>(stride));
  }
  std::vector<std::uint8_t> zlib = {0x78, 0x01};
  // Adler-32 runs over the uncompressed bytes, including the filter byte that starts each row.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  std::size_t offset = 0;
  // Runs at least once, so even empty input yields the final block a deflate stream needs.
  do {
    // A stored block has a 16-bit length, so 70000 bytes split into blocks of 65535 and 4465, and
    // only the second carries the final flag.
    const std::size_t size = std::min<std::size_t>(65535, raw.size() - offset);
    zlib.push_back(offset + size == raw.size() ? 1 : 0);
    zlib.push_back(static_cast<std::uint8_t>(size & 0xFF));
    zlib.push_back(static_cast<std::uint8_t>(size >> 8));
    // The length is repeated with its bits inverted, low byte first: 300 is written as 2C 01 D3
    // FE.
    zlib.push_back(static_cast<std::uint8_t>(~size & 0xFF));
    zlib.push_back(static_cast<std::uint8_t>((~size >> 8) & 0xFF));
    zlib.insert(zlib.end(), raw.begin() + static_cast<long>(offset),
                raw.begin() + static_cast<long>(offset + size));
    offset += size;
  } while (offset < raw.size());
  // Unlike the block lengths, the zlib checksum is stored high byte first.
  PutBigEndian(zlib, (b << 16) | a);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", zlib);
  PutChunk(png, "IEND", {});
  return png;
}

bool RgbaPngWriter::Write(const std::string& path, int width, int height,
                          const std::vector<std::uint8_t>& rgba) {
  const std::vector<std::uint8_t> png = Encode(width, height, rgba);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace pictures
