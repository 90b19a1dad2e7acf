// Reads the snapshots' PNGs back: colour numbers and palette, or RGB pixels.
#include <png.h>

#include <cstdio>

#include "headless_run.h"

namespace e2e {

// Decodes one PNG through libpng row by row into a snapshot: size first, then palette, then one
// value per pixel. An indexed picture keeps its colour numbers in `pixels` and gets 0xRRGGBB
// entries in `palette`; other kinds get 0xRRGGBB pixels and leave the palette as it was. On
// failure it returns false, and the snapshot may already be partly filled.
bool read_png(const std::filesystem::path& file, Snapshot& snapshot) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports a later error by jumping back here, so this one branch cleans up after failed
  // creation and failed reading alike.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(in);
    return false;
  }
  png_init_io(png, in);
  png_read_info(png, info);
  snapshot.width = static_cast<int>(png_get_image_width(png, info));
  snapshot.height = static_cast<int>(png_get_image_height(png, info));
  const int colour_type = png_get_color_type(png, info);
  snapshot.indexed = colour_type == PNG_COLOR_TYPE_PALETTE;
  // Spreads colour numbers of 1, 2 or 4 bits to a byte each, so that row[x] below is pixel x.
  if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
  if (snapshot.indexed) {
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    snapshot.palette.clear();
    for (int i = 0; i < count; ++i)
      snapshot.palette.push_back((colours[i].red << 16) | (colours[i].green << 8) |
                                 colours[i].blue);
  } else {
    png_set_strip_alpha(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY || colour_type == PNG_COLOR_TYPE_GRAY_ALPHA)
      png_set_gray_to_rgb(png);
  }
  // Applies the conversions chosen above to `info`; the row size asked for next depends on them.
  png_read_update_info(png, info);
  const std::size_t row_bytes = png_get_rowbytes(png, info);
  std::vector<png_byte> row(row_bytes);
  snapshot.pixels.assign(static_cast<std::size_t>(snapshot.width) * snapshot.height, 0);
  for (int y = 0; y < snapshot.height; ++y) {
    png_read_row(png, row.data(), nullptr);
    for (int x = 0; x < snapshot.width; ++x) {
      std::uint32_t value =
          snapshot.indexed ? row[x] : (row[3 * x] << 16) | (row[3 * x + 1] << 8) | row[3 * x + 2];
      snapshot.pixels[static_cast<std::size_t>(y) * snapshot.width + x] = value;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(in);
  return true;
}

}  // namespace e2e
