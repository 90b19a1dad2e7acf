// cardhall-icon SHEET.png OUT_DIR SIZE...: writes OUT_DIR/NxN/cardhall.png for each size N,
// drawn from a snapshot of the card sheet.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "icon_picture.h"

namespace {

// Reads in two steps: the header gives the width and height, the picture is allocated from them,
// and only then are the pixels decoded into it. When the header cannot be read, `picture` is left
// as it was.
bool read_rgba(const char* file, icon::Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file)) return false;
  image.format = PNG_FORMAT_RGBA;
  picture = icon::Picture(static_cast<int>(image.width), static_cast<int>(image.height));
  // Asking for RGBA makes libpng convert whatever the file holds to four bytes a pixel. A stride
  // of 0 means rows packed without padding, which is how the picture's buffer is laid out.
  return png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
}

bool write_rgba(const std::filesystem::path& file, const icon::Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, file.c_str(), 0, picture.rgba.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: cardhall-icon SHEET.png OUT_DIR SIZE...\n");
    return 2;
  }
  icon::Picture sheet;
  if (!read_rgba(argv[1], sheet) || sheet.width != 320 || sheet.height != 200) {
    std::fprintf(stderr, "cardhall-icon: %s is not a 320 x 200 card sheet snapshot\n", argv[1]);
    return 1;
  }
  // The fan is drawn once and each size is scaled from it, never from another scaled picture, so
  // the order of the sizes makes no difference.
  const icon::Picture full = icon::fan(sheet, icon::fan_places());
  for (int arg = 3; arg < argc; ++arg) {
    const int size = std::atoi(argv[arg]);
    // Text that does not start with a number comes out of atoi as 0 and is refused here too.
    if (size < 1 || size > icon::kFullSize) {
      std::fprintf(stderr, "cardhall-icon: size %s is not from 1 to %d\n", argv[arg],
                   icon::kFullSize);
      return 2;
    }
    const std::filesystem::path dir =
        std::filesystem::path(argv[2]) / (std::to_string(size) + "x" + std::to_string(size));
    std::filesystem::create_directories(dir);
    const icon::Picture picture = size == icon::kFullSize ? full : icon::scale_down(full, size);
    if (!write_rgba(dir / "cardhall.png", picture)) {
      std::fprintf(stderr, "cardhall-icon: cannot write %s\n", (dir / "cardhall.png").c_str());
      return 1;
    }
  }
  return 0;
}
