// The window's title: the program's own name rather than its file name.
#include "window_title.h"

#include <array>
#include <cctype>
#include <utility>

namespace platform {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kGameNames = {{
    {"CANFIELD.EXE", "Canfield"},
    {"GOLF.EXE", "Golf"},
    {"MONTE.EXE", "Monte Carlo"},
    {"DUCHESS.EXE", "Grand Duchess"},
    {"FROG.EXE", "Frog"},
}};

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace

std::string window_title(std::string_view program_file) {
  const std::size_t slash = program_file.find_last_of('/');
  const std::string_view file_name =
      slash == std::string_view::npos ? program_file : program_file.substr(slash + 1);
  const std::string key = upper(file_name);
  if (key == "CARDHALL.EXE" || key.empty()) return "CARDHALL";
  for (const auto& [file, name] : kGameNames) {
    if (key == file) return std::string(name) + " - CARDHALL";
  }
  return std::string(file_name);
}

}  // namespace platform
