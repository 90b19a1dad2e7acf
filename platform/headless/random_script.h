// The headless machine's scripted random numbers (CARDKIT_RANDOM), read in order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

class RandomScript {
 public:
  enum class Status { Ok, Exhausted, Malformed };
  RandomScript(std::string text, std::size_t offset) : text_(std::move(text)), offset_(offset) {}
  // The next number; Exhausted at the end, Malformed for anything but a number in [0, 1).
  Status next(double& value);
  std::size_t offset() const { return offset_; }

 private:
  std::string text_;
  std::size_t offset_ = 0;
};

}  // namespace platform
