// Reads the scripted random numbers one at a time from a byte offset.
#include "random_script.h"

#include <cctype>
#include <charconv>

namespace platform {

RandomScript::Status RandomScript::next(double& value) {
  while (offset_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[offset_])))
    ++offset_;
  if (offset_ >= text_.size()) return Status::Exhausted;
  std::size_t end = offset_;
  while (end < text_.size() && !std::isspace(static_cast<unsigned char>(text_[end]))) ++end;
  const char* first = text_.data() + offset_;
  const char* last = text_.data() + end;
  offset_ = end;
  const auto result = std::from_chars(first, last, value);
  if (result.ec != std::errc{} || result.ptr != last || !(value >= 0.0 && value < 1.0))
    return Status::Malformed;
  return Status::Ok;
}

}  // namespace platform
