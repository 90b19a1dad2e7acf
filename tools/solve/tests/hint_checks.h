// The hint on a game's tables whose answer is known by hand: its kind, and that the walk it
// types only moves the cursor and the keys it names then make its play.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "solver.h"
#include "solver/hint_choice.h"

namespace solver_checks {

template <typename Rules>
void check_hint(const char* name, const typename Rules::Table& table,
                shell::solver::HintKind kind) {
  using shell::solver::HintKind;
  const shell::solver::Answer answer = shell::solver::solve<Rules>(table);
  const shell::solver::Hint hint = shell::solver::choose_hint<Rules>(table, answer);
  EXPECT_EQ(hint.kind, kind) << name;
  if (hint.kind == HintKind::NoMove) {
    EXPECT_TRUE(hint.play.keys.empty()) << name;
    return;
  }
  if (hint.kind == HintKind::WinningLine) {
    ASSERT_FALSE(answer.line.empty()) << name;
    EXPECT_EQ(hint.play.keys, answer.line.front().keys) << name;
  }
  EXPECT_EQ(hint.walk + hint.rest, hint.play.keys) << name;
  EXPECT_FALSE(hint.rest.empty()) << name;
  const auto walked = shell::solver::apply_keys<Rules>(table, hint.walk);
  ASSERT_TRUE(walked.has_value()) << name;
  std::string before, after;
  shell::solver::search_key<Rules>(table, before);
  shell::solver::search_key<Rules>(*walked, after);
  EXPECT_EQ(before, after) << name << ": the walk moved cards";
  const auto played = shell::solver::apply_keys<Rules>(*walked, hint.rest);
  ASSERT_TRUE(played.has_value()) << name;
  shell::solver::search_key<Rules>(*played, after);
  std::string expected;
  shell::solver::search_key<Rules>(*shell::solver::apply_keys<Rules>(table, hint.play.keys),
                                   expected);
  EXPECT_EQ(after, expected) << name << ": not the play's cards";
  EXPECT_NE(after, before) << name << ": no card moved";
}

}  // namespace solver_checks
