// Creates the machine from the CARDKIT_* settings and keeps the event log.
#include "machine.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "font/cp437.h"
#include "gestures.h"
#include "headless/headless_backend.h"
#include "headless/key_script.h"
#include "headless/random_script.h"
#include "headless/script_file.h"
#include "platform.h"
#include "settings.h"
#include "snapshot.h"
#include "utf8.h"
#if CARDKIT_WITH_WINDOW
#include "window/window_backend.h"
#endif

namespace platform {
namespace {

std::string own_file_name() {
  std::string name = program_invocation_name ? program_invocation_name : "";
  const std::size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

void log_exit_at_end() {
  Machine::get().journal().end();
  Machine::get().flush_log();
}

// The signal that asked the program to end, 0 while none has.
volatile std::sig_atomic_t g_ending_signal = 0;

void note_ending_signal(int number) {
  g_ending_signal = number;
}

// The signals that end a program from outside are taken in and acted on at the next wait, so
// that the end is logged and a file being written is finished first. A signal the parent
// ignores (nohup) stays ignored.
void catch_ending_signals() {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction current {};
    if (sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = note_ending_signal;
    sigemptyset(&action.sa_mask);
    sigaction(number, &action, nullptr);
  }
}

}  // namespace

Machine& Machine::get() {
  // Never destroyed: the machine must outlive everything that may still draw or log at exit.
  static Machine* machine = new Machine();
  return *machine;
}

Machine::Machine() : settings_(Settings::from_environment()), program_file_(own_file_name()) {
  out_dir_ = settings_.out_dir;
  open_log();
  if (!settings_.journal_goto) log("start " + escape_for_log(program_file_));
  catch_ending_signals();
  choose_backend();
  read_random_setting();
  read_comfort_settings();
  std::atexit(log_exit_at_end);
}

void Machine::open_log() {
  if (out_dir_.empty()) return;
  log_file_ = std::fopen((out_dir_ + "/events.log").c_str(), "a");
  if (log_file_) std::setvbuf(log_file_, nullptr, _IOLBF, 0);
}

void Machine::choose_backend() {
  headless_ = settings_.headless;
  journal_.start(*this, !headless_);
  if (!headless_) {
#if CARDKIT_WITH_WINDOW
    backend_ = make_window_backend(program_file_, journal_.replays_at_start());
    return;
#else
    std::fprintf(stderr, "%s: this build has no window; set CARDKIT_DISPLAY=headless\n",
                 program_file_.c_str());
    std::exit(1);
#endif
  }
  backend_ = std::make_unique<HeadlessBackend>(*this);

  const std::string& adapter = settings_.adapter;
  if (adapter == "cga")
    adapter_can_remap_ = false;
  else if (!adapter.empty() && adapter != "ega")
    log("error bad CARDKIT_ADAPTER " + escape_for_log(adapter));
}

// Logged after the journal has started, so that a start replaying it says nothing again.
void Machine::read_comfort_settings() {
  std::vector<BadSetting> bad;
  comforts_ = comfort_settings(settings_, bad);
  for (const BadSetting& setting : bad)
    log("error bad " + std::string(setting.name) + " " + escape_for_log(setting.value));
}

// Scripted random numbers serve a window too, so that a run in a window can deal the same cards
// as one on the headless machine.
void Machine::read_random_setting() {
  const std::string& random_file = settings_.random_file;
  if (!random_file.empty()) {
    // A file that cannot be had holds no numbers: the first one asked for ends the run.
    std::string text;
    switch (read_script_file(random_file.c_str(), text)) {
      case ScriptFileStatus::Ok:
        break;
      case ScriptFileStatus::Unreadable:
        log("error cannot read random numbers " + escape_for_log(random_file));
        break;
      case ScriptFileStatus::TooLong:
        log("error random numbers longer than " + std::to_string(kLongestScript) +
            " bytes: " + escape_for_log(random_file));
        break;
    }
    random_script = std::make_unique<RandomScript>(std::move(text), settings_.random_position);
  }
}

void Machine::show_if_changed() {
  if (!changed_) return;
  changed_ = false;
  // Rewriting a text with itself (the menu's clock does, many times a second) is no change.
  if (screen == shown_ && !first_show_) return;
  first_show_ = false;
  shown_ = screen;
  journal_.write_held();
  backend_->show(screen);
}

void Machine::log(std::string_view line) {
  if (!log_file_ || journal_.quiet()) return;
  std::fwrite(line.data(), 1, line.size(), log_file_);
  std::fputc('\n', log_file_);
}

void Machine::flush_log() {
  if (log_file_) std::fflush(log_file_);
}

void Machine::snapshot(std::string_view name) {
  if (out_dir_.empty()) return;
  // A snapshot is a file of the output directory and nowhere else, and its name holds no
  // control characters.
  std::string file_name(name);
  for (char& c : file_name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127) c = '_';
  if (file_name.empty() || file_name.front() == '.') file_name.insert(0, "snap");
  // Logged once written, so that whoever waits for the event finds the files whole.
  const bool written = write_snapshot(screen, out_dir_, file_name);
  log("snap " + escape_for_log(name));
  if (!written) log("error cannot write snapshot " + escape_for_log(name));
}

void Machine::export_state_for_replace() {
  backend_->prepare_replace();
  if (random_script) hand_on_random_position(random_script->offset());
  flush_log();
}

void Machine::finish(Ending how, int value) {
  // The headless machine takes its own snapshots; a window leaves the last picture behind
  // (when asked to) so that both back ends can be compared.
  if (!headless_) snapshot("end");
  int status = value;
  switch (how) {
    case Ending::Exit:
      break;
    case Ending::ScriptUsedUp:
      log("end");
      break;
    case Ending::WindowClosed:
      log("close");
      break;
    case Ending::Signal:
      log("signal " + std::to_string(value));
      status = 128 + value;
      break;
  }
  if (how != Ending::Signal) log("exit " + std::to_string(status));
  journal_.flush();
  flush_log();
  std::exit(status);
}

void Machine::end_if_signalled() {
  // A gesture's keys are read whole: an end between them would leave half a move to resume.
  if (!keys_left_.empty()) return;
  if (const int number = g_ending_signal) finish(Ending::Signal, number);
}

std::string escape_for_log(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      escaped += '\\';
      escaped += c;
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (byte < 32 || byte > 126) {
      escaped += "\\x";
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 15];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string key_name(const Key& key) {
  if (key.gesture) {
    // Named first: GCC 12 at -O3 takes "<" put in front of a temporary for an overlapping copy.
    const std::string words = gesture_words(*key.gesture);
    return "<" + words + ">";
  }
  if (key.host_key) {
    const std::string item(host_key_item(*key.host_key));
    return "<" + item + ">";
  }
  static constexpr const char* kExtended[] = {"home",  "up",    "pgup",  nullptr, "left",
                                              nullptr, "right", nullptr, "end",   "down",
                                              "pgdn",  "ins",   "del"};
  if (key.character == 0) {
    if (key.scan_code >= 59 && key.scan_code <= 68)
      return "<f" + std::to_string(key.scan_code - 58) + ">";
    if (key.scan_code >= 71 && key.scan_code <= 83 && kExtended[key.scan_code - 71])
      return std::string("<") + kExtended[key.scan_code - 71] + ">";
    return "<scan " + std::to_string(key.scan_code) + ">";
  }
  switch (key.character) {
    case 13:
      return "<enter>";
    case 27:
      return "<esc>";
    case 9:
      return "<tab>";
    case 8:
      return "<backspace>";
    case '<':
      return "<lt>";
    default:
      break;
  }
  // As the script types it: printable ASCII as itself, the PC's characters above 127 as their
  // Unicode characters; control bytes have no printable form and keep the log's \xNN.
  if (key.character >= 32 && key.character < 127)
    return std::string(1, static_cast<char>(key.character));
  if (key.character < 128) return escape_for_log(std::string(1, static_cast<char>(key.character)));
  std::string name;
  append_utf8(name, kCp437ToUnicode[key.character]);
  return name;
}

std::string Key::answer() const {
  if (character != 0) return std::string(1, static_cast<char>(character));
  return std::string{'\0', static_cast<char>(scan_code)};
}

std::string key_script_text(std::string_view keys) {
  std::string text;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    Key key{static_cast<std::uint8_t>(keys[i])};
    if (keys[i] == '\0') {
      // A lone zero byte at the end is no key (as shell::split_keys reads it).
      if (i + 1 == keys.size()) break;
      key.scan_code = static_cast<std::uint8_t>(keys[++i]);
    }
    text += key_name(key);
  }
  return text;
}

}  // namespace platform
