// The emulated PC every program runs on: screen, text writer, keyboard, clock, tone, files,
// program start and random numbers. It has a window back end and a headless back end, and the
// programs cannot tell them apart. It knows nothing of cards or games.
//
// Conventions: texts are byte strings of the PC character set; text rows and columns count from
// 1; pixels (x, y) count from 0 with y growing downward.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// ---- Screen modes and colours -------------------------------------------------------------

// 320 x 200, four colour numbers, 40 x 25 text grid. Clears the screen, sets background 0 and
// palette 1 (the mode's default), undoes any re-mapping, puts the text cursor at (1, 1).
void screen_graphics();
// 80 x 25 text screen with sixteen colours. Clears it, colours 7 on 0, border 0, cursor shown.
void screen_text();
// Graphics screen: background display colour (0..15) and palette 0 or 1.
void set_graphics_colours(int background, int palette);
// Show colour number `number` as display colour `display_colour`. Returns false, changing
// nothing, when the adapter cannot re-map colours.
bool remap_colour(int number, int display_colour);

// ---- Drawing on the graphics screen (clipped to the screen; off-screen parts are dropped) ---

void set_pixel(int x, int y, int colour);
int get_pixel(int x, int y);  // 0 off the screen
// A line with both ends included; `style` is a 16-bit mask, bit 15 first, repeating.
void draw_line(int x1, int y1, int x2, int y2, int colour, std::uint16_t style = 0xFFFF);
void draw_box(int x1, int y1, int x2, int y2, int colour);  // outline
void fill_box(int x1, int y1, int x2, int y2, int colour);  // filled
// Flood fill from (x, y) of the region bounded by `border`, with a colour or with a tile
// pattern (byte k is row k of a 4-pixel cell, two bits a pixel from the most significant pair).
void flood_fill(int x, int y, int colour, int border);
void flood_fill_tile(int x, int y, std::string_view tile, int border);

// Copy of a screen rectangle. The layout of the words is private to these two routines.
int image_words(int x1, int y1, int x2, int y2);  // words a copy of this rectangle needs
void copy_image(int x1, int y1, int x2, int y2, std::span<std::int16_t> buffer);
enum class PutMode { Replace, Xor };
void put_image(int x, int y, std::span<const std::int16_t> buffer, PutMode mode);

// The turtle-graphics language: U D L R E F G H n, B prefix, M x,y, C n. The pen position and
// colour persist between calls; screen_graphics() puts the pen at the screen's centre, colour 3.
void turtle(std::string_view commands);

// ---- Text writer (both screens) -----------------------------------------------------------

void locate(int row, int column);
int cursor_row();
int cursor_column();
void show_cursor(bool visible);
// Writes by the wrap rule: a text that does not fit into the rest of the row, but fits on a row,
// starts at column 1 of the next row. Character 13 is a line end, character 29 steps one column
// left; every other byte is drawn as its glyph.
void write_text(std::string_view text);
void write_line(std::string_view text = {});  // the text, then a line end
// The signed number form: a blank or '-', the digits, one trailing blank.
void write_number(int value);
std::string signed_number_text(int value);
void clear_screen();
// Text screen colours (0..15) for what is written and cleared next, and the border.
void set_text_colours(int foreground, int background);
void set_border(int colour);

// ---- Keyboard -----------------------------------------------------------------------------

// One key without waiting: "" when none is pending, one byte for a character, or a zero byte
// and the scan code for an extended key. Keys come in typing order.
std::string read_key();
// Empties the texts of F1 to F10 so that they never insert letters.
void clear_function_keys();

// ---- Pointer (a comfort of the host: the program only ever reads the keys a gesture becomes) --

// A gesture of the pointer over the emulated screen, in its pixels (320 x 200 graphics, 640 x 400
// for the text screen: two pixels a character cell across, sixteen down).
struct Gesture {
  enum class Kind : std::uint8_t { Click, DoubleClick, RightClick, Drag };
  Kind kind = Kind::Click;
  int x = 0, y = 0;        // where it was pressed
  int to_x = 0, to_y = 0;  // where a drag was let go (the same as x, y for the others)
  bool operator==(const Gesture&) const = default;
};

// The program's own translation of a gesture into the keys that make the same move (joined key
// answers: one byte a key, or a zero byte and the scan code), asked at the key read where the
// gesture comes due, with the program's state as it is then. Empty: the gesture does nothing.
using GestureKeys = std::string (*)(const Gesture& gesture);
// Set by the program at start-up; without one every gesture does nothing.
void set_gesture_keys(GestureKeys translate);
// Whether a click at (x, y) of the emulated screen would do something now, for the pointer's
// shape; may be left unset.
using PointerTakes = bool (*)(int x, int y);
void set_pointer_takes(PointerTakes takes);

// Undo by the move: the program says of the key it has just read that it moved nothing that
// counts (a cursor move, a refused or ignored key). Undo takes such keys back together with the
// next key that counts, or with the last one before them when none has followed. A program that
// never says so is undone key by visible key.
void key_moved_nothing();

// ---- Clock --------------------------------------------------------------------------------

// The clock ticks 91 times in every 5 seconds: 18.2 ticks a second, about 55 ms a tick.
inline constexpr int kTicksPerFiveSeconds = 91;
inline constexpr double kTicksPerSecond = kTicksPerFiveSeconds / 5.0;
double clock_seconds();  // seconds since midnight, in whole clock ticks
struct TimeOfDay {
  int hours, minutes, seconds;
};
TimeOfDay time_of_day();
std::string time_text();  // "HH:MM:SS"
std::string date_text();  // "MM-DD-YYYY"

// ---- Tone ---------------------------------------------------------------------------------

void tone(double hertz, double ticks);  // does not block

// ---- Files in the current directory (names match without regard to letter case) -----------

bool is_ordinary_file(std::string_view name);
// An ordinary file that this program may also open for reading (a failure is logged).
bool is_readable_file(std::string_view name);
// The first `max_items` items: leading blanks skipped, an item ends at a comma or line end,
// double quotes enclose an item. nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> read_items(std::string_view name, int max_items);
// Replaces the file with `line` and CR LF, never leaving it half-written. False on failure.
bool write_text_line(std::string_view name, std::string_view line);

// ---- Programs -----------------------------------------------------------------------------

// Replaces the running program by the program file `name` of the current directory. Returns
// only when that fails.
void replace_program(std::string_view name);
[[noreturn]] void end_program(int status);

// Keys joined in the form read_key gives them (a printable key one byte, an extended key a zero
// byte and its scan code), written in the key script's syntax ("<right>f"): typed from a script,
// they are the same keys again.
std::string key_script_text(std::string_view keys);

// ---- The host's own files (a comfort: the statistics), beside the journals ----------------------

// What update_host_file's `edit` makes of the file's text.
struct HostFileEdit {
  std::optional<std::string> text;  // the new text; nothing leaves the file as it is
  std::string damage;               // not empty: the old text is no such file, and is set aside
};
// Rewrites the state directory's file `name` (a plain name) whole, under a lock that every
// program shares, so that two programs at once lose neither's change; `edit` is given the
// file's text ("" when there is none, or after a damaged one was set aside). Nothing happens,
// and false is returned, without a state directory (headless without CARDKIT_STATE), while a
// journal replays, or on a failure (logged as an `error` line).
bool update_host_file(std::string_view name,
                      const std::function<HostFileEdit(std::string_view text)>& edit);
// The state directory's file `name` (a plain name) as it is now, "" when there is none; nothing
// without a state directory or when it cannot be read. A host file is only ever replaced
// whole, so a reader needs no lock and never sees half a change.
std::optional<std::string> read_host_file(std::string_view name);
// One line of events.log on the host's behalf; nothing while a journal replays.
void host_event(std::string_view line);
// The program's file name as it was started ("GOLF.EXE"), and a token of its game directory
// (sixteen hexadecimal digits) that tells two game directories apart.
std::string program_file_name();
std::string game_directory_token();
// Whether the program is where it is because of an undo (true once its replay is done).
bool arrived_by_undo();

// ---- The host's comforts (hints, verdicts, help): keys the program never sees -------------------

// A host key that the program's comforts answer (undo and redo are the journal's own). In a
// window: Ctrl+H a hint, Ctrl+B back to the last position the deal could be won from, and the
// others of docs/host.md; headless, the key script's items for them.
enum class HostKey : std::uint8_t { Hint, BackToWinnable, ToggleVerdict, Statistics, Verdict };
// What the comforts do with a host key, asked at the key read where it comes due, with the
// program's state as it is then (as a gesture is).
struct HostAnswer {
  std::string keys;            // keys to type now, as one undo step (joined key answers)
  std::string notice;          // the host notice to show ("": none)
  std::string event;           // one events.log line ("": none)
  std::size_t back_steps = 0;  // undo steps to go back at once, through the journal
};
using HostComforts = HostAnswer (*)(HostKey key);
// Set by the program at start-up; without it every host key does nothing.
void set_host_comforts(HostComforts answer);
// A notice of the host for the player (the verdict, a hint, undo steps): the window draws it over
// its border, never into the emulated screen, and shows it in its title; "" takes it away. Safe
// to call from any thread; the window shows it at its next poll.
void host_notice(std::string_view text);
// Whether host notices are shown at all (a window: yes; headless: no, so that work done only
// for a notice, such as a verdict after every move, is left undone there).
bool host_notices_shown();
// The number of the deal on the table (its shuffle seed), for the window's title.
void show_deal_number(int number);
// Settings of the host's comforts, from the command line or the CARDKIT_* settings: the
// solver's position budget (0: the solver's default), the deal number asked for, winnable deals
// only.
std::size_t solver_budget();
std::optional<int> deal_number_asked();
bool winnable_deals_only();

// ---- Random numbers -----------------------------------------------------------------------

void seed_random(int seed);
double random_unit();  // uniform on [0, 1)
// The first `count` numbers that random_unit gives after seed_random(seed) when no numbers are
// scripted, worked out without the machine: for tools that deal as the programs do.
std::vector<double> seeded_units(int seed, std::size_t count);

}  // namespace platform
