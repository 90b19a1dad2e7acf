// For unit tests that draw in-process: the headless machine, with no key script and no output.
//
// Call use_headless_machine() before the first platform call of a test (a fixture's SetUp is a
// good place). Such tests must not read the keyboard: with no keys left the machine ends the
// program, as it does for a real one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cardkit.h"

namespace e2e {

inline void use_headless_machine() {
  static const bool kPrepared = [] {
    setenv("CARDKIT_DISPLAY", "headless", 1);
    for (const char* name :
         {"CARDKIT_OUT", "CARDKIT_KEYS", "CARDKIT_KEYS_POS", "CARDKIT_RANDOM", "CARDKIT_RANDOM_POS",
          "CARDKIT_CLOCK", "CARDKIT_CLOCK_US", "CARDKIT_ADAPTER"})
      unsetenv(name);
    return true;
  }();
  (void)kPrepared;
}

// A fresh graphics screen (colour numbers all 0, palette 1).
inline void fresh_graphics_screen() {
  use_headless_machine();
  platform::screen_graphics();
}

// A fixture for in-process tests that need files: each test runs in an empty directory of its
// own, removed afterwards (even when a test has made it read-only).
class InTemporaryDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    use_headless_machine();
    old_dir_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() / ("cardhall-unit-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_dir_);
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir_);
  }
  static void write(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  static std::string read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::path old_dir_, dir_;
};

}  // namespace e2e
