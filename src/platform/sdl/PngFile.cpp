/*
 * Writes an SDL surface to disk as an 8-bit RGBA PNG through libpng. Save does everything that
 * needs cleanup by destructor: it converts the surface, opens the file and builds the row table.
 * WriteRows then runs the libpng calls on plain pointers, and Save checks afterwards that the
 * bytes really went out.
 */
#include "platform/sdl/PngFile.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <png.h>

namespace tritile::platform {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct SurfaceFreer {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// libpng reports errors by longjmp; nothing with a destructor may live
// between the setjmp and the writes, so the rows are prepared before.
bool WriteRows(std::FILE* file, int width, int height, png_bytep* rows, std::string& error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Reached when either struct could not be made; png_destroy_write_struct accepts a png that is
  // null.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "libpng could not start";
    return false;
  }
  // The first pass returns 0 and goes on. A libpng error in a later call jumps back here with a
  // nonzero value; png and info are not reassigned after this point, so they are still valid to
  // destroy.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "libpng failed to write";
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, 1);
  // The Sub filter costs little and halves the size of flat colour areas.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool PngFile::Save(SDL_Surface* surface, const std::string& path, std::string& error) {
  if (!surface) {
    error = "no picture";
    return false;
  }
  // This is a new surface even when the input already has the format, so the caller's surface is
  // left alone and stays the caller's to free.
  std::unique_ptr<SDL_Surface, SurfaceFreer> rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    error = SDL_GetError();
    return false;
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = "cannot open the file";
    return false;
  }
  // The entries point into rgba's pixels rather than copying them, so rgba must outlive WriteRows.
  // Stepping by pitch skips any padding at the end of a row.
  std::vector<png_bytep> rows(static_cast<std::size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
  }
  if (!WriteRows(file.get(), rgba->w, rgba->h, rows.data(), error)) return false;
  // Output may still sit in the stdio buffer, so a full disk can first show up here. The check has
  // to come before the file closes, since FileCloser drops the result of fclose.
  if (std::fflush(file.get()) != 0 || std::ferror(file.get())) {
    error = "the file could not be written";
    return false;
  }
  return true;
}

}  // namespace tritile::platform
