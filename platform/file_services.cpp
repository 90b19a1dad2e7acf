// The file services as the programs call them: each answer goes into the journal, and a replay
// takes it from there instead of from the disk (so a replay never writes a file again).
#include "files.h"
#include "machine.h"
#include "platform.h"

namespace platform {
namespace {

using journal::Kind;

// A yes-or-no file test, recorded or replayed.
bool file_test(Kind kind, std::string_view name, bool (*test)(std::string_view)) {
  Journal& journal = Machine::get().journal();
  journal::Entry request = journal::make_entry(kind, 0, 0, std::string(name));
  if (journal.replaying()) return journal.replay(kind, request).answer != 0;
  request.answer = test(name);
  journal.record(request);
  return request.answer != 0;
}

}  // namespace

bool is_ordinary_file(std::string_view name) {
  return file_test(Kind::Exists, name, is_ordinary_file_here);
}

bool is_readable_file(std::string_view name) {
  return file_test(Kind::Readable, name, is_readable_file_here);
}

std::optional<std::vector<std::string>> read_items(std::string_view name, int max_items) {
  Journal& journal = Machine::get().journal();
  journal::Entry request = journal::make_entry(Kind::Read, 0, max_items, std::string(name));
  if (journal.replaying()) {
    const journal::Entry& recorded = journal.replay(Kind::Read, request);
    if (recorded.answer < 0) return std::nullopt;
    return recorded.items;
  }
  std::optional<std::vector<std::string>> items = read_items_here(name, max_items);
  request.answer = items ? static_cast<std::int64_t>(items->size()) : -1;
  if (items) request.items = *items;
  journal.record(request);
  return items;
}

bool write_text_line(std::string_view name, std::string_view line) {
  Machine& machine = Machine::get();
  Journal& journal = machine.journal();
  journal::Entry request = journal::make_entry(Kind::Write, 0, 0, std::string(name));
  request.items = {std::string(line)};
  if (journal.replaying()) {
    const bool ok = journal.replay(Kind::Write, request).answer != 0;
    machine.log("write " + std::string(name) + " \"" + escape_for_log(std::string(line) + "\r\n") +
                "\"");
    return ok;
  }
  request.answer = write_text_line_here(name, line);
  journal.record(request);
  return request.answer != 0;
}

}  // namespace platform
