// The host's comforts as the machine takes them: a host key read in place of a key is answered
// by the program's comforts, whose keys are then handed out as a gesture's are; their settings.
#include "gestures.h"
#include "host_notice.h"
#include "machine.h"
#include "platform.h"

namespace platform {
namespace {

// One line of events.log: a line end or another control byte of the comforts' text is escaped,
// everything else (the key script's own spelling, é) stays as it is.
std::string one_log_line(std::string_view text) {
  std::string line;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    line += byte < 32 || byte == 127 ? escape_for_log(std::string_view(&c, 1)) : std::string(1, c);
  }
  return line;
}

}  // namespace

void set_host_comforts(HostComforts answer) {
  Machine::get().host_comforts = answer;
}

std::optional<Key> Machine::answer_host_key(HostKey key) {
  if (host_comforts == nullptr) return std::nullopt;
  const HostAnswer answer = host_comforts(key);
  if (!answer.event.empty()) log(one_log_line(answer.event));
  if (!answer.notice.empty()) show_passing_notice(answer.notice);
  // Going back starts the program again, and returns only when there is nothing to take back.
  if (answer.back_steps > 0) journal_.go_back(answer.back_steps, screen);
  return hand_out(keys_of_answers(answer.keys));
}

bool host_notices_shown() {
  return !Machine::get().headless();
}

std::size_t solver_budget() {
  return Machine::get().comforts().solver_budget;
}

std::optional<int> deal_number_asked() {
  Machine& machine = Machine::get();
  machine.deal_asked_for = true;
  return machine.comforts().deal;
}

bool winnable_deals_only() {
  return Machine::get().comforts().winnable_only;
}

}  // namespace platform
