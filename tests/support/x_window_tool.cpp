// What an X server shows of a program's window, for the window tests under Xvfb: closes a
// window as a window manager would, checks that it shows a snapshot's picture exactly as the
// window back end lays it out, and saves its picture as a PNG.
//
//   x_window_tool close WINDOW             ask the window to close (WM_DELETE_WINDOW)
//   x_window_tool size WINDOW              print the window's width and height
//   x_window_tool check WINDOW SNAPSHOT [NOTICE]
//                                          compare the window with SNAPSHOT.png (and .txt): with
//                                          NOTICE, the host's notice drawn as the window draws
//                                          it; without, the border below the picture, where a
//                                          notice of one line may be, is not compared
//   x_window_tool grab WINDOW FILE.png     save what the window shows
//   x_window_tool pointer WINDOW           print the pointer's shape now: its size and a hash
//                                          of its picture, to tell one shape from another
//
// WINDOW is an X window id, decimal or 0x hex (as xdotool prints). Exit status 0 on success,
// 1 when a check finds a difference, 2 on an error.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "colours.h"
#include "headless_run.h"
#include "render.h"
#include "window/notice_strip.h"
#include "window/sharp_scale.h"

namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB
};

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "x_window_tool: %s\n", message.c_str());
  std::exit(2);
}

Image window_image(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) fail("no such window");
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) fail("cannot read the window's pixels");
  Image out{attributes.width, attributes.height, {}};
  out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
  XDestroyImage(image);
  return out;
}

// The picture a snapshot holds, with its border colour: a graphics snapshot's palette starts
// with the background (the border), a text snapshot's dump ends with "border N".
platform::RgbPicture snapshot_picture(const std::string& base) {
  e2e::Snapshot snapshot;
  if (!e2e::read_png(base + ".png", snapshot)) fail("cannot read " + base + ".png");
  platform::RgbPicture picture{snapshot.width, snapshot.height, {}, 0};
  for (const std::uint32_t pixel : snapshot.pixels)
    picture.pixels.push_back(snapshot.indexed ? snapshot.palette.at(pixel) : pixel);
  if (snapshot.indexed) {
    picture.border = snapshot.palette.at(0);
  } else {
    std::ifstream text(base + ".txt");
    std::string line;
    int border = -1;
    while (std::getline(text, line))
      if (line.rfind("border ", 0) == 0) border = std::atoi(line.c_str() + 7);
    if (border < 0 || border > 15) fail("no border colour in " + base + ".txt");
    picture.border = platform::kDisplayColours[static_cast<std::size_t>(border)];
  }
  return picture;
}

int check(const Image& shown, const std::string& base, const std::optional<std::string>& notice) {
  Image expected{shown.width, shown.height, {}};
  expected.pixels.resize(shown.pixels.size());
  const platform::PixelTarget target{.pixels = expected.pixels.data(),
                                     .width = expected.width,
                                     .height = expected.height,
                                     .stride = expected.width};
  platform::draw_letterboxed(snapshot_picture(base), target);
  if (notice)
    platform::draw_notice(platform::notice_layout(*notice, shown.width, shown.height), target);
  const platform::PixelRect picture =
      platform::picture_area(platform::letterbox_4_3(shown.width, shown.height));
  const int compared_height = notice ? shown.height : picture.y + picture.height;
  long differing = 0;
  int first_x = -1, first_y = -1;
  for (int y = 0; y < compared_height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * shown.width + x;
      if (shown.pixels[i] == expected.pixels[i]) continue;
      if (differing++ == 0) first_x = x, first_y = y;
    }
  if (differing == 0) return 0;
  std::fprintf(stderr, "%dx%d window differs from %s in %ld pixels, first at (%d, %d)\n",
               shown.width, shown.height, base.c_str(), differing, first_x, first_y);
  return 1;
}

void write_png(const Image& image, const std::string& file) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) fail("cannot write " + file);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) fail("cannot write " + file);
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(image.width) * 3);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t rgb = image.pixels[static_cast<std::size_t>(y) * image.width + x];
      row[3 * x] = static_cast<png_byte>(rgb >> 16);
      row[3 * x + 1] = static_cast<png_byte>(rgb >> 8);
      row[3 * x + 2] = static_cast<png_byte>(rgb);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
}

void print_pointer_shape(Display* display) {
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (image == nullptr) fail("cannot read the pointer's shape");
  std::uint64_t hash = 1469598103934665603u;
  for (int i = 0; i < image->width * image->height; ++i)
    hash = (hash ^ (image->pixels[i] & 0xFFFFFFFFu)) * 1099511628211u;
  std::printf("%dx%d %016llx\n", image->width, image->height,
              static_cast<unsigned long long>(hash));
  XFree(image);
}

void close_window(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) fail("usage: x_window_tool close|size|check|grab|pointer WINDOW [ARGUMENT]");
  const std::string command = argv[1];
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) fail("cannot open the display");
  const Window window = std::strtoul(argv[2], nullptr, 0);
  int status = 0;
  if (command == "close") {
    close_window(display, window);
  } else if (command == "size") {
    const Image shown = window_image(display, window);
    std::printf("%d %d\n", shown.width, shown.height);
  } else if (command == "check" && (argc == 4 || argc == 5)) {
    status = check(window_image(display, window), argv[3],
                   argc == 5 ? std::optional<std::string>(argv[4]) : std::nullopt);
  } else if (command == "grab" && argc == 4) {
    write_png(window_image(display, window), argv[3]);
  } else if (command == "pointer") {
    print_pointer_shape(display);
  } else {
    fail("unknown command " + command);
  }
  XSync(display, False);
  XCloseDisplay(display);
  return status;
}
