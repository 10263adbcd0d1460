// tritile-pictures: paints the picture book onto a contact sheet.
//
//   tritile-pictures OUT.png [PREFIX] [WIDTHxHEIGHT] [COLUMNS]
//
// Paints every key starting with PREFIX (all keys by default) at the cell
// size (128x128 by default), prints each key with its place on the sheet
// and the processor time it took (not wall time, so a busy machine does
// not blur the figure), and writes the sheet.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "content/pictures/PictureBook.h"
#include "pictures/ContactSheet.h"
#include "pictures/RgbaPngWriter.h"

namespace {

double ProcessorMilliseconds() {
  return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [PREFIX] [WIDTHxHEIGHT] [COLUMNS]\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  const std::string prefix = argc > 2 ? argv[2] : "";
  int width = 128;
  int height = 128;
  if (argc > 3 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "size must look like 128x128\n");
    return 2;
  }
  std::vector<std::string> keys;
  for (const std::string& key : tritile::content::PictureBook::Keys()) {
    if (key.rfind(prefix, 0) == 0) keys.push_back(key);
  }
  const int columns = argc > 4 ? std::stoi(argv[4]) : 8;
  pictures::ContactSheet sheet(width, height, columns, static_cast<int>(keys.size()));
  double slowest = 0.0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const double start = ProcessorMilliseconds();
    const auto picture = tritile::content::PictureBook::Paint(keys[i], width, height);
    const double ms = ProcessorMilliseconds() - start;
    slowest = std::max(slowest, ms);
    std::printf("%3zu (row %zu, col %zu) %-26s %7.2f ms\n", i,
                i / static_cast<std::size_t>(columns), i % static_cast<std::size_t>(columns),
                keys[i].c_str(), ms);
    if (picture) sheet.Place(static_cast<int>(i), *picture);
  }
  std::printf("%zu pictures at %dx%d, slowest %.2f ms\n", keys.size(), width, height, slowest);
  if (!pictures::RgbaPngWriter::Write(out, sheet.Width(), sheet.Height(), sheet.Rgba())) {
    std::fprintf(stderr, "could not write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
