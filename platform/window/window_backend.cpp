// The window back end: keys from the desktop's keyboard, the wall clock, tones on the sound
// device, and the picture shown in one 4:3 window through SDL's plain window surface.
//
// Waiting costs no processor time: a poll finding no key sleeps in the event wait, and a clock
// read repeated within one tick sleeps to the next tick, both still taking in keys and repaints.
// The picture is drawn only when the screen changed or the window needs repainting.
#include "window_backend.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "../clock.h"
#include "../host_notice.h"
#include "../machine.h"
#include "../render.h"
#include "banded_draw.h"
#include "host_help.h"
#include "key_mapping.h"
#include "key_queue.h"
#include "local_clock.h"
#include "notice_strip.h"
#include "picture_change.h"
#include "platform.h"
#include "pointer_cursor.h"
#include "pointer_gestures.h"
#include "quiet_stderr.h"
#include "rendered_picture.h"
#include "sharp_scale.h"
#include "tone_player.h"
#include "window_geometry.h"
#include "window_title.h"
#include "x11_desktop.h"

namespace platform {
namespace {

// A poll that finds no key waits for one until the next clock tick: between ticks nothing but a
// key can change what a program sees, and a key ends the wait at once. Waits shorter than this
// are stretched by a tick, so that an idle program wakes about 18 times a second.
constexpr int kShortestPollWaitMs = 4;
// A key typed into a full keyboard queue is refused with a short beep, as the PC's BIOS did.
constexpr double kRefusedKeyHertz = 880.0;
constexpr double kRefusedKeyTicks = 0.5;
// The smallest window in which the picture stays readable.
constexpr int kSmallestWidth = 320, kSmallestHeight = 240;

// Set by a benchmark: the file to which the moment of the first picture shown is appended.
constexpr const char* kFirstFrameVariable = "CARDKIT_BENCH_FIRST_FRAME";
// A program started again for undo or redo finds here the pipe whose closing lets its former
// window go, once the new window shows its picture.
constexpr const char* kOldWindowVariable = "CARDKIT_OLD_WINDOW_FD";
constexpr int kLongestOldWindowMs = 5000;
// A program that only polls the keyboard, reading neither the clock nor changing the picture in
// between, can see nothing but a key: such a poll waits for one (or any other event) this long
// at a time. An ending signal ends the wait at once; this bounds the wait for one that comes
// just before it begins, and for what SDL does only when events are pumped.
constexpr int kIdlePollWaitMs = 1000;

// The descriptor kOldWindowVariable names, closed when this process starts another program.
int take_old_window_descriptor() {
  const char* text = std::getenv(kOldWindowVariable);
  if (text == nullptr) return -1;
  const int descriptor = std::atoi(text);
  unsetenv(kOldWindowVariable);
  if (descriptor <= 2 || fcntl(descriptor, F_SETFD, FD_CLOEXEC) != 0) return -1;
  return descriptor;
}

[[noreturn]] void no_display(const std::string& program_file, const char* reason) {
  std::fprintf(stderr,
               "%s: cannot open a window (%s); run it on a desktop, or set "
               "CARDKIT_DISPLAY=headless to run without one (see docs/headless.md)\n",
               program_file.c_str(), reason);
  SDL_Quit();
  std::exit(1);
}

// The plain window surface, never an OpenGL context: it starts faster and uses a fraction of
// the memory, and the picture needs no more. The screen saver keeps working while a game sits.
void set_hints() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, "CARDHALL");
  // Every program's window has the class the menu entry names, so that a dock shows the
  // running programs under that entry (else the class is the program file's name). SDL reads
  // these from the environment only; a class the user set there is kept.
  setenv("SDL_VIDEO_X11_WMCLASS", CARDKIT_WINDOW_CLASS, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", CARDKIT_WINDOW_CLASS, 0);
  // SIGINT and SIGTERM end the program through the machine, which logs them as such; SDL would
  // turn them into a window close.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

// The largest whole multiple of 640 x 480 that fits the desktop: both screens' pixels then
// scale by whole factors across.
WindowGeometry default_geometry() {
  constexpr int kTitleBarAllowance = 48;
  SDL_Rect usable{0, 0, 640, 480 + kTitleBarAllowance};
  SDL_GetDisplayUsableBounds(0, &usable);
  int factor = 1;
  while (640 * (factor + 1) <= usable.w && 480 * (factor + 1) + kTitleBarAllowance <= usable.h) {
    ++factor;
  }
  return WindowGeometry{.x = static_cast<int>(SDL_WINDOWPOS_CENTERED),
                        .y = static_cast<int>(SDL_WINDOWPOS_CENTERED),
                        .width = 640 * factor,
                        .height = 480 * factor};
}

// The geometry handed over by the program this one replaced, if it still fits a display.
std::optional<WindowGeometry> inherited_geometry() {
  const char* text = std::getenv(kWindowGeometryVariable);
  if (text == nullptr) return std::nullopt;
  std::optional<WindowGeometry> geometry = parse_window_geometry(text);
  unsetenv(kWindowGeometryVariable);
  if (!geometry) return std::nullopt;
  const SDL_Rect window{geometry->x, geometry->y, geometry->width, geometry->height};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_HasIntersection(&window, &bounds)) {
      return geometry;
    }
  }
  geometry->x = geometry->y = static_cast<int>(SDL_WINDOWPOS_CENTERED);
  return geometry;
}

// The keys typed ahead in the program this one replaced, still waiting to be read.
KeyQueue inherited_keys() {
  const char* text = std::getenv(kWindowKeysVariable);
  if (text == nullptr) return {};
  KeyQueue keys = KeyQueue::from_carried(text);
  unsetenv(kWindowKeysVariable);
  return keys;
}

class WindowBackend final : public Backend {
 public:
  WindowBackend(SDL_Window* window, const WindowGeometry& geometry, bool unseen, KeyQueue keys,
                std::string title)
      : window_(window),
        windowed_(geometry),
        keys_(std::move(keys)),
        title_(std::move(title)),
        unseen_(unseen) {
    if (const char* file = std::getenv(kFirstFrameVariable)) first_frame_file_ = file;
    old_window_ = take_old_window_descriptor();
    if (geometry.fullscreen) enter_fullscreen();
    open_notice_wake();
  }
  ~WindowBackend() override {
    set_notice_wake(-1);
    for (const int end : notice_wake_)
      if (end >= 0) close(end);
    tones_.reset();
    cursor_.reset();  // before SDL_Quit, which frees every cursor left
    if (staging_ != nullptr) SDL_FreeSurface(staging_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  std::optional<Key> poll_key() override {
    refresh_notice();
    if (pending_present_ || (needs_present_ && presented_once_)) present();
    if (!first_frame_file_.empty() && presented_once_) mark_first_frame();
    // Only the desktop's resizing needs the smallest size, so the first picture does not wait
    // for the round trip it takes.
    if (!smallest_size_set_ && presented_once_) {
      SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
      smallest_size_set_ = true;
    }
    if (keys_.empty()) pump(poll_wait_ms());
    drawn_since_poll_ = false;
    shape_pointer();
    while (std::optional<KeyQueue::Entry> entry = keys_.pop()) {
      if (entry->snapshot) {
        take_requested_snapshot();
        continue;
      }
      if (entry->key.request == HostRequest::Help) {
        show_passing_notice(kHostHelp, kHostHelpSeconds);
        continue;
      }
      last_poll_found_none_ = false;
      return entry->key;
    }
    last_poll_found_none_ = true;
    return std::nullopt;
  }

  std::int64_t now_microseconds() override {
    last_clock_microseconds_ = local_microseconds();
    return tick_start(tick_of(last_clock_microseconds_)) + kHalfTickMicroseconds;
  }

  // A program waiting on the clock reads it over and over; the third read within one tick
  // sleeps until the next, so that such a wait costs nothing. (Two reads in a row are common in
  // what a program draws, the date and then the time: they do not wait.)
  void after_clock_read() override {
    const std::int64_t tick = tick_of(last_clock_microseconds_);
    // The first picture waits for the program's first key poll, so that a picture still being
    // drawn is not shown first, but never longer than a tick.
    if (pending_present_ && (presented_once_ || tick > opened_tick_)) present();
    reads_in_tick_ = tick == last_clock_tick_ ? reads_in_tick_ + 1 : 1;
    if (reads_in_tick_ > 2) {
      sleep_microseconds(tick_start(tick + 1) - local_microseconds());
    } else if (tick != last_pump_tick_ && presented_once_) {
      // Before the first picture nothing the desktop sends can change what the program sees:
      // its first key poll takes it all in, once the picture is up.
      pump(0);
    }
    last_clock_tick_ = tick;
  }

  // The picture is rendered when it is presented: a program draws several screens before it
  // waits, and only the last of them is seen.
  void show(const Screen& screen) override {
    drawn_since_poll_ = true;
    *shown_ = screen;
    pending_present_ = true;
  }

  void tone(double hertz, double ticks) override {
    drawn_since_poll_ = true;
    if (!tones_) tones_ = std::make_unique<TonePlayer>();
    tones_->play(hertz, ticks);
  }

  // Whatever the desktop has sent so far is taken in first: a close ends the chain of programs
  // here, and keys typed ahead go on to the next program in the order typed.
  void prepare_replace() override {
    wait_for_sent_events(window_);
    pump(0);
    setenv(kWindowKeysVariable, keys_.carried().c_str(), 1);
    WindowGeometry geometry = windowed_;
    geometry.fullscreen = fullscreen();
    if (!geometry.fullscreen) remember_place(geometry);
    setenv(kWindowGeometryVariable, format_window_geometry(geometry).c_str(), 1);
  }

  // The desktop keeps a window while any process holds its connection: a grandchild holds it,
  // doing nothing, until the new start closes the pipe (or ends), so the old picture stays up
  // in place of a blank while the new start replays.
  void keep_picture_for_restart() override {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    const pid_t child = fork();
    if (child == 0) {
      if (fork() == 0) {
        close(pipe_ends[1]);
        // Never longer than a few seconds, whatever becomes of the new start.
        pollfd end{.fd = pipe_ends[0], .events = POLLIN, .revents = 0};
        while (poll(&end, 1, kLongestOldWindowMs) < 0 && errno == EINTR) {
        }
      }
      _exit(0);
    }
    close(pipe_ends[0]);
    if (child < 0) {
      close(pipe_ends[1]);
      return;
    }
    waitpid(child, nullptr, 0);
    setenv(kOldWindowVariable, std::to_string(pipe_ends[1]).c_str(), 1);
  }

 private:
  bool fullscreen() const {
    return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  }

  // The window's size, and the place of its frame: a new window is put with its frame there, so
  // the inner place would move every following window down by the title bar.
  void remember_place(WindowGeometry& geometry) const {
    int top = 0, left = 0;
    SDL_GetWindowPosition(window_, &geometry.x, &geometry.y);
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
      geometry.x -= left;
      geometry.y -= top;
    }
    SDL_GetWindowSize(window_, &geometry.width, &geometry.height);
  }

  // F12 asks for a snapshot when the program next reads the keyboard, named shot1, shot2 ...:
  // the first name not yet in the output directory. It does nothing without one.
  void take_requested_snapshot() {
    Machine& machine = Machine::get();
    for (int number = 1;; ++number) {
      const std::string name = "shot" + std::to_string(number);
      if (!std::filesystem::exists(std::filesystem::path(machine.out_dir()) / (name + ".png"))) {
        machine.snapshot(name);
        return;
      }
    }
  }

  // How long a poll that finds no key waits for one. Between ticks nothing but a key can change
  // what a program sees; and after a round in which a program only polled again, having shown
  // nothing new and sounded nothing, it can see nothing new before the clock does: nothing at
  // all when it did not read the clock, nothing before the next second when it read only the
  // time of day or the date.
  int poll_wait_ms() const { return std::min(program_wait_ms(), notice_wait_ms()); }

  int program_wait_ms() const {
    const bool quiet =
        last_poll_found_none_ && !drawn_since_poll_ && !(tones_ && tones_->device_open());
    if (!quiet) return milliseconds_to_next_tick();
    switch (Machine::get().clock_use) {
      case Machine::ClockUse::None:
        return kIdlePollWaitMs;
      case Machine::ClockUse::Seconds:
        return milliseconds_to_next_second();
      case Machine::ClockUse::Ticks:
        break;
    }
    return milliseconds_to_next_tick();
  }

  // Until the tick whose reading (its middle) shows the next second.
  static int milliseconds_to_next_second() {
    const std::int64_t now = local_microseconds();
    const std::int64_t reading = tick_start(tick_of(now)) + kHalfTickMicroseconds;
    const std::int64_t next_second = (reading / 1'000'000 + 1) * 1'000'000;
    std::int64_t tick = tick_of(next_second - kHalfTickMicroseconds);
    if (tick_start(tick) + kHalfTickMicroseconds < next_second) ++tick;
    const std::int64_t left = tick_start(tick) - now;
    return static_cast<int>(std::clamp<std::int64_t>((left + 999) / 1000, 1, kIdlePollWaitMs));
  }

  static int milliseconds_to_next_tick() {
    const std::int64_t now = local_microseconds();
    const std::int64_t left = tick_start(tick_of(now) + 1) - now;
    const int ms = static_cast<int>((left + 999) / 1000);
    return ms < kShortestPollWaitMs ? ms + static_cast<int>(kTickMicrosecondsRoundedUp / 1000) : ms;
  }

  // Sleeps at most one tick (a wall clock turned back must not stall the program), taking in
  // events meanwhile.
  void sleep_microseconds(std::int64_t microseconds) {
    if (microseconds > kTickMicrosecondsRoundedUp) microseconds = kTickMicrosecondsRoundedUp;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::microseconds(microseconds);
    for (;;) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) break;
      pump(static_cast<int>(left.count()));
    }
  }

  // Takes in every pending event, first waiting up to `wait_ms` for one (or for a signal). The
  // desktop is asked once more after the wait; the events it gave are then taken from SDL's
  // queue without asking again.
  void pump(int wait_ms) {
    SDL_PumpEvents();
    if (wait_ms > 0 && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
      if (wait_for_desktop(window_, wait_ms, notice_wake_[0])) {
        SDL_PumpEvents();
      } else {
        SDL_WaitEventTimeout(nullptr, wait_ms);
      }
    }
    drain_notice_wake();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
      handle(event);
    }
    release_held_key();
    if (tones_) tones_->tend(SDL_GetTicks64());
    refresh_notice();
    // A repaint asked for before the first picture is left to that picture: it is drawn whole.
    if (needs_present_ && presented_once_) present();
    last_pump_tick_ = tick_of(local_microseconds());
  }

  // A key press that types text comes as a key event and right after it a text event; the key
  // event's own answer is held until then and dropped if text follows, so that no key arrives
  // twice even when the desktop and SDL disagree about Num Lock.
  void handle(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) held_key_.reset();
    release_held_key();
    switch (event.type) {
      case SDL_QUIT:
        Machine::get().finish(Ending::WindowClosed, 0);
      case SDL_KEYDOWN: {
        const SDL_Keysym& key = event.key.keysym;
        if (is_fullscreen_toggle(key.sym, key.mod)) {
          if (!event.key.repeat) toggle_fullscreen();
        } else if (key.sym == SDLK_F12) {
          if (!event.key.repeat && !Machine::get().out_dir().empty()) keys_.push_snapshot();
        } else if (const std::optional<Key> host_key = host_key_for(key.sym, key.mod)) {
          if (!event.key.repeat || host_key->request != HostRequest::Help) queue_key(*host_key);
        } else if (std::optional<Key> pc_key = key_for_keydown(key.sym, key.mod)) {
          held_key_ = pc_key;
        }
        break;
      }
      case SDL_TEXTINPUT:
        for (const Key& key : keys_for_text(event.text.text)) queue_key(key);
        break;
      case SDL_MOUSEBUTTONDOWN:
        gestures_.press(button_of(event.button.button), point_of(event.button.x, event.button.y),
                        event.button.clicks);
        break;
      case SDL_MOUSEBUTTONUP:
        if (std::optional<Gesture> gesture = gestures_.release(
                button_of(event.button.button), point_of(event.button.x, event.button.y))) {
          queue_key(Key{.gesture = gesture});
        }
        break;
      case SDL_MOUSEMOTION:
        pointer_at_ = SDL_Point{event.motion.x, event.motion.y};
        pointer_moved_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) pointer_at_.reset();
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) hold_real_size();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          needs_present_ = true;
        }
        break;
      default:
        break;
    }
  }

  static GestureRecognizer::Button button_of(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return GestureRecognizer::Button::Left;
    if (button == SDL_BUTTON_RIGHT) return GestureRecognizer::Button::Right;
    return GestureRecognizer::Button::Other;
  }

  // The pixel of the emulated screen under a point of the window, as the window shows it now:
  // the picture last presented, laid out for the surface it was drawn on. Nothing before the
  // first picture, and nothing in the letterbox bars and the border's margin.
  std::optional<ScreenPoint> point_of(int x, int y) const {
    if (!presented_once_) return std::nullopt;
    const bool graphics = presented_->mode == Mode::Graphics;
    return screen_point(x, y, drawn_width_, drawn_height_,
                        graphics ? kGraphicsWidth : kTextPixelWidth,
                        graphics ? kGraphicsHeight : kTextPixelHeight);
  }

  // The hand over a place where the program says a click does something, else the arrow. Asked
  // only here, as the program waits for a key (so it asks a program at rest), and only when the
  // pointer moved or the picture changed: a still pointer costs nothing.
  void shape_pointer() {
    const PointerTakes takes = Machine::get().pointer_takes;
    if (takes == nullptr || (!pointer_moved_ && presents_ == shaped_at_present_)) return;
    pointer_moved_ = false;
    shaped_at_present_ = presents_;
    const std::optional<ScreenPoint> point =
        pointer_at_ ? point_of(pointer_at_->x, pointer_at_->y) : std::nullopt;
    if (!cursor_) cursor_ = std::make_unique<PointerCursor>();
    cursor_->show_hand(point && takes(point->x, point->y));
  }

  void release_held_key() {
    if (held_key_) queue_key(*held_key_);
    held_key_.reset();
  }

  void queue_key(const Key& key) {
    if (keys_.push_key(key)) return;
    Machine::get().log("refused " + key_name(key));
    if (!tones_) tones_ = std::make_unique<TonePlayer>();
    tones_->play(kRefusedKeyHertz, kRefusedKeyTicks);
  }

  void toggle_fullscreen() {
    if (fullscreen()) {
      leave_fullscreen();
    } else {
      remember_place(windowed_);
      enter_fullscreen();
    }
    needs_present_ = true;
  }

  // Full screen is the window manager's to grant. With none that does, the window covers its
  // display by itself: on a bare X server a window is given whatever place it asks for.
  void enter_fullscreen() {
    if (desktop_makes_fullscreen(window_)) {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0)
      return;
    covering_ = true;
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
  }

  void leave_fullscreen() {
    if (!covering_) {
      SDL_SetWindowFullscreen(window_, 0);
      return;
    }
    covering_ = false;
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }

  // The picture is laid out for the size the window really has. SDL can believe in a size the
  // window never got (a change the desktop refused); it is told the real one, and a window made
  // smaller than the picture can be read in is made large enough again where the desktop lets
  // it (a window manager may still force a smaller one: the picture then shrinks, whole).
  void hold_real_size() {
    const std::optional<WindowSize> real = real_window_size(window_);
    if (!real) return;
    WindowSize wanted{std::max(real->width, kSmallestWidth),
                      std::max(real->height, kSmallestHeight)};
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const bool sdl_fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (sdl_fullscreen || (WindowSize{width, height} == wanted && *real == wanted)) return;
    if (*real != wanted) {
      // Asked once for each too small size: a window manager that insists has the last word.
      if (grown_from_ == *real) return;
      grown_from_ = *real;
    }
    SDL_SetWindowSize(window_, wanted.width, wanted.height);
  }

  // Shows the picture: the whole window when it needs repainting, else only the part of the
  // picture that changed since it was last shown.
  void present() {
    const bool whole = needs_present_;
    needs_present_ = false;
    pending_present_ = false;
    const RgbPicture& picture = pictures_.of(*shown_);
    // The size is asked of the desktop when the whole window is drawn: a size change always
    // asks for that, so a part redrawn in between (the clock's second) needs no round trip.
    if (whole || !presented_once_) hold_real_size();
    if (unseen_) {
      SDL_ShowWindow(window_);
      // In place of the old window, this one takes the keyboard as the old one had it.
      if (old_window_ >= 0) SDL_RaiseWindow(window_);
      unseen_ = false;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                        surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* target = direct ? surface : staging_for(surface);
    if (target == nullptr) return;
    const bool same_surface =
        surface == drawn_surface_ && surface->w == drawn_width_ && surface->h == drawn_height_;
    const std::optional<PixelRect> changed = whole || !same_surface || !presented_once_
                                                 ? PixelRect{0, 0, picture.width, picture.height}
                                                 : changed_part(*presented_, *shown_);
    if (!changed) return;
    const PixelTarget pixels{.pixels = static_cast<std::uint32_t*>(target->pixels),
                             .width = target->w,
                             .height = target->h,
                             .stride = target->pitch / 4};
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    const bool redraw_all =
        whole || !same_surface || *changed == PixelRect{0, 0, picture.width, picture.height};
    PixelRect drawn{0, 0, target->w, target->h};
    const NoticeLayout notice = notice_layout(notice_shown_, target->w, target->h);
    if (redraw_all) {
      // A surface not drawn before (the first picture, a new size) has its pages touched for
      // the first time: that is shared out between processors.
      if (same_surface)
        draw_letterboxed(picture, pixels);
      else
        draw_letterboxed_in_bands(picture, pixels, bands_for_new_surface());
      draw_notice(notice, pixels);
    } else {
      drawn = draw_letterboxed_part(picture, pixels, *changed);
      // A notice of several lines lies over the picture: drawn again over what changed there.
      if (overlaps(drawn, notice.band)) {
        draw_notice(notice, pixels);
        drawn = united(drawn, notice.band);
      }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_Rect area{drawn.x, drawn.y, drawn.width, drawn.height};
    if (!direct) SDL_BlitSurface(target, &area, surface, &area);
    if (redraw_all) {
      SDL_UpdateWindowSurface(window_);
    } else if (drawn.width > 0 && drawn.height > 0) {
      SDL_UpdateWindowSurfaceRects(window_, &area, 1);
    }
    *presented_ = *shown_;
    presented_once_ = true;
    ++presents_;
    drawn_surface_ = surface;
    drawn_width_ = surface->w;
    drawn_height_ = surface->h;
    if (old_window_ >= 0) {
      close(old_window_);
      old_window_ = -1;
    }
  }

  // The host's notice to show now: the passing one while its time runs, else the standing one.
  // A new one is drawn with the whole window; the title follows it.
  void refresh_notice() {
    const std::uint64_t changes = host_notice_changes();
    const std::uint64_t now = SDL_GetTicks64();
    if (changes != notice_changes_) {
      notice_changes_ = changes;
      notices_ = host_notices();
      if (notices_.passing_number != passing_number_) {
        passing_number_ = notices_.passing_number;
        passing_until_ = now + static_cast<std::uint64_t>(notices_.passing_seconds * 1000);
      }
    }
    const bool passing = !notices_.passing.empty() && now < passing_until_;
    const std::string& text = passing ? notices_.passing : notices_.standing;
    if (text != notice_shown_) {
      notice_shown_ = text;
      needs_present_ = true;
    }
    const std::string title = title_with_notice(title_, notices_.deal, notice_shown_);
    if (title != title_shown_) {
      title_shown_ = title;
      SDL_SetWindowTitle(window_, title.c_str());
    }
  }

  // Until the passing notice's time is up, so that it goes when it should.
  int notice_wait_ms() const {
    const bool passing = !notices_.passing.empty() && notice_shown_ == notices_.passing;
    const std::uint64_t now = SDL_GetTicks64();
    if (!passing || passing_until_ <= now) return kIdlePollWaitMs;
    return static_cast<int>(std::min<std::uint64_t>(passing_until_ - now, kIdlePollWaitMs));
  }

  // A notice posted from another thread (the verdict) wakes a wait for the desktop through a
  // pipe, so that it shows at once rather than at the next tick or key.
  void open_notice_wake() {
    if (pipe2(notice_wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
      notice_wake_[0] = notice_wake_[1] = -1;
      return;
    }
    set_notice_wake(notice_wake_[1]);
  }

  void drain_notice_wake() {
    char bytes[64];
    if (notice_wake_[0] >= 0)
      while (read(notice_wake_[0], bytes, sizeof bytes) > 0) {
      }
  }

  static bool overlaps(const PixelRect& a, const PixelRect& b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.x + b.width &&
           b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
  static PixelRect united(const PixelRect& a, const PixelRect& b) {
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
            std::max(a.y + a.height, b.y + b.height) - y};
  }

  // A desktop whose window surface is not 0xRRGGBB gets the picture converted by SDL.
  SDL_Surface* staging_for(const SDL_Surface* surface) {
    if (staging_ != nullptr && (staging_->w != surface->w || staging_->h != surface->h)) {
      SDL_FreeSurface(staging_);
      staging_ = nullptr;
    }
    if (staging_ == nullptr) {
      staging_ =
          SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888);
    }
    return staging_;
  }

  void mark_first_frame() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (std::FILE* file = std::fopen(first_frame_file_.c_str(), "a")) {
      std::fprintf(file, "%lld\n",
                   static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000);
      std::fclose(file);
    }
    first_frame_file_.clear();
  }

  SDL_Window* window_;
  WindowGeometry windowed_;  // where the window goes back to from full screen
  std::unique_ptr<TonePlayer> tones_;
  KeyQueue keys_;
  std::optional<Key> held_key_;
  GestureRecognizer gestures_;
  std::unique_ptr<PointerCursor> cursor_;  // made once the program says what takes a click
  std::optional<SDL_Point> pointer_at_;    // where the pointer is over the window, if it is
  bool pointer_moved_ = false;
  std::uint64_t presents_ = 0;           // pictures presented so far
  std::uint64_t shaped_at_present_ = 0;  // ... when the pointer's shape was last chosen
  RenderedPicture pictures_;
  // The screen the program last showed and the one the window shows: what differs is redrawn.
  std::unique_ptr<Screen> shown_ = std::make_unique<Screen>();
  std::unique_ptr<Screen> presented_ = std::make_unique<Screen>();
  bool presented_once_ = false;
  bool smallest_size_set_ = false;
  bool pending_present_ = false;
  const SDL_Surface* drawn_surface_ = nullptr;  // the surface presented_ is drawn on, its size
  int drawn_width_ = 0, drawn_height_ = 0;
  std::int64_t opened_tick_ = tick_of(local_microseconds());
  std::int64_t last_pump_tick_ = -1;
  bool last_poll_found_none_ = false;
  bool drawn_since_poll_ = true;  // a picture shown or a tone sounded since the last poll
  SDL_Surface* staging_ = nullptr;
  bool needs_present_ = false;
  bool covering_ = false;  // in full screen by covering the display, without a window manager
  std::optional<WindowSize> grown_from_;  // the last too small size the window was grown from
  std::int64_t last_clock_microseconds_ = 0;
  std::int64_t last_clock_tick_ = -1;
  int reads_in_tick_ = 0;  // clock reads within last_clock_tick_
  std::string first_frame_file_;
  // The host's notice: what was last read of it, when the passing one goes, what is shown.
  std::string title_;  // the program's own
  std::string title_shown_;
  HostNotices notices_;
  std::uint64_t notice_changes_ = 0;
  std::uint64_t passing_number_ = 0;
  std::uint64_t passing_until_ = 0;  // SDL's milliseconds
  std::string notice_shown_;
  int notice_wake_[2] = {-1, -1};
  bool unseen_ = false;
  int old_window_ = -1;
};

// Connects to the desktop. SDL falls back to drawing into memory when it finds no display; that
// counts as none, unless asked for by name in SDL_VIDEODRIVER.
void open_display(const std::string& program_file) {
  int status = 0;
  {
    // Looking for a Wayland display where there is none makes its library complain on stderr;
    // the one line that matters follows below.
    const QuietStderr quiet;
    status = SDL_Init(SDL_INIT_VIDEO);
  }
  if (status != 0) no_display(program_file, SDL_GetError());
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    no_display(program_file, "no X11 or Wayland display found");
  }
}

}  // namespace

std::unique_ptr<Backend> make_window_backend(const std::string& program_file, bool unseen) {
  set_hints();
  open_display(program_file);
  const WindowGeometry geometry = inherited_geometry().value_or(default_geometry());
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  // A window that is not to be seen yet (a restart replaying its journal), or that goes on in
  // full screen, is shown once its place is settled.
  if (geometry.fullscreen || unseen) flags |= SDL_WINDOW_HIDDEN;
  const std::string own_title = window_title(program_file);
  const std::string title = title_with_notice(own_title, std::nullopt, "");
  SDL_Window* window = SDL_CreateWindow(title.c_str(), geometry.x, geometry.y, geometry.width,
                                        geometry.height, flags);
  if (window == nullptr) no_display(program_file, SDL_GetError());
  auto backend =
      std::make_unique<WindowBackend>(window, geometry, unseen, inherited_keys(), own_title);
  if (geometry.fullscreen && !unseen) SDL_ShowWindow(window);
  return backend;
}

}  // namespace platform
