// Writes snapshots: the graphics screen as an indexed PNG of colour numbers and its text grid
// read back from the pixels; the text screen as the picture a person sees and its cells.
#include "snapshot.h"

#include <png.h>

#include <cstdio>
#include <map>
#include <vector>

#include "colours.h"
#include "font/cp437.h"
#include "font/font.h"
#include "render.h"
#include "utf8.h"

namespace platform {
namespace {

// Turns a Screen into a PNG and a text dump. In graphics mode the screen holds only pixels, so
// each 8 x 8 cell is packed into a 64-bit number and looked up among the font's glyphs to recover
// its character. In text mode the cells already hold characters and attributes, which are written
// out directly, while render_rgb supplies the picture. write_snapshot drives both halves and
// succeeds only if both files are completely written.
std::uint64_t glyph_bits(const std::uint8_t (&rows)[8]) {
  std::uint64_t bits = 0;
  // Row 0 ends up in the highest byte. The font table and read_cell both pack their rows here, so
  // equal shapes give equal keys.
  for (int y = 0; y < 8; ++y) bits = (bits << 8) | rows[y];
  return bits;
}

// The character of each 8 x 8 bit pattern; where two codes share a pattern the lower wins.
const std::map<std::uint64_t, int>& glyph_codes() {
  static const std::map<std::uint64_t, int> kCodes = [] {
    std::map<std::uint64_t, int> map;
    // emplace leaves an existing key alone, so counting upwards is what lets the lower code win.
    for (int code = 0; code < 256; ++code) map.emplace(glyph_bits(kGlyphs8x8[code]), code);
    return map;
  }();
  return kCodes;
}

// Only colour 3 on colour 0 can be read as text. A pixel of another colour, or a pattern that is
// not in the font, makes the whole cell U+FFFD.
char32_t read_cell(const Screen& screen, int row, int column) {
  std::uint8_t rows[8] = {};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int colour =
          screen.graphics[static_cast<std::size_t>(8 * row + y) * kGraphicsWidth + 8 * column + x];
      if (colour == 3)
        rows[y] |= static_cast<std::uint8_t>(0x80 >> x);
      else if (colour != 0)
        return 0xFFFD;
    }
  }
  const std::uint64_t bits = glyph_bits(rows);
  // An empty cell is settled before the lookup, which would give the lowest code with an empty
  // glyph, and that need not be the space.
  if (bits == 0) return U' ';
  const auto found = glyph_codes().find(bits);
  return found == glyph_codes().end() ? 0xFFFD : kCp437ToUnicode[found->second];
}

bool write_png(const std::string& path, int width, int height,
               const std::vector<std::uint8_t>& rows_data, bool indexed,
               const std::vector<std::uint32_t>& palette) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> colours;
  for (const std::uint32_t rgb : palette)
    colours.push_back({static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8),
                       static_cast<png_byte>(rgb)});
  if (indexed) png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  png_write_info(png, info);
  // An indexed row has one byte a pixel, an RGB row three; `rows_data` must hold `height` such
  // rows without padding.
  const int row_bytes = indexed ? width : 3 * width;
  for (int y = 0; y < height; ++y)
    png_write_row(png, rows_data.data() + static_cast<std::size_t>(y) * row_bytes);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only in fclose, so a full disk can show up here first.
  return std::fclose(file) == 0;
}

bool write_picture(const Screen& screen, const std::string& path) {
  if (screen.mode == Mode::Graphics) {
    std::vector<std::uint32_t> palette;
    // The palette gives each of the four colour numbers the colour now displayed for it, while the
    // pixels keep the numbers themselves. Two numbers shown in the same colour can still be told
    // apart in the PNG.
    for (int number = 0; number < 4; ++number)
      palette.push_back(kDisplayColours[screen.display_colour(number)]);
    const std::vector<std::uint8_t> pixels(screen.graphics.begin(), screen.graphics.end());
    return write_png(path, kGraphicsWidth, kGraphicsHeight, pixels, true, palette);
  }
  RgbPicture picture;
  render_rgb(screen, picture);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(picture.pixels.size() * 3);
  for (const std::uint32_t rgb : picture.pixels) {
    bytes.push_back(static_cast<std::uint8_t>(rgb >> 16));
    bytes.push_back(static_cast<std::uint8_t>(rgb >> 8));
    bytes.push_back(static_cast<std::uint8_t>(rgb));
  }
  return write_png(path, picture.width, picture.height, bytes, false, {});
}

}  // namespace

// Graphics mode gives one grid of characters. Text mode gives the characters, an empty line, a
// grid of attributes and the border colour.
std::string snapshot_text(const Screen& screen) {
  std::string text;
  if (screen.mode == Mode::Graphics) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kGraphicsColumns; ++column)
        append_utf8(text, read_cell(screen, row, column));
      text += '\n';
    }
    return text;
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column)
      append_utf8(
          text, kCp437ToUnicode[screen.cells[static_cast<std::size_t>(row) * kTextColumns + column]
                                    .character]);
    text += '\n';
  }
  text += '\n';
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const std::uint8_t attribute =
          screen.cells[static_cast<std::size_t>(row) * kTextColumns + column].attribute;
      // Each attribute takes two hexadecimal digits, high half first: 0x1E is written as "1E", so
      // a cell's attribute starts at twice its column.
      text += kHex[attribute >> 4];
      text += kHex[attribute & 15];
    }
    text += '\n';
  }
  text += "border " + std::to_string(screen.border) + "\n";
  return text;
}

bool write_snapshot(const Screen& screen, const std::string& dir, std::string_view name) {
  const std::string base = dir + "/" + std::string(name);
  bool ok = write_picture(screen, base + ".png");
  std::FILE* file = std::fopen((base + ".txt").c_str(), "wb");
  if (!file) return false;
  const std::string text = snapshot_text(screen);
  // `ok` comes last so that the text is written even when the picture failed; the failure is still
  // returned.
  ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() && ok;
  return std::fclose(file) == 0 && ok;
}

}  // namespace platform
