// Text items of a data file, read one byte at a time so that a file is read only as far as
// the items asked for, however long it is.
#include "files.h"

namespace platform {

bool ItemParser::take(char c) {
  if (done()) return false;
  switch (state_) {
    case State::BeforeItem:
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') break;
      if (c == '\x1a') {
        state_ = State::Done;
      } else if (c == '"') {
        state_ = State::Quoted;
      } else if (c == ',') {
        finish_item();  // an empty item
      } else {
        state_ = State::Unquoted;
        append(c);
      }
      break;
    case State::Unquoted:
      if (c == ',' || c == '\r' || c == '\n' || c == '\x1a') {
        finish_item();
        if (c == '\x1a') state_ = State::Done;
      } else {
        append(c);
      }
      break;
    case State::Quoted:
      if (c == '"')
        state_ = State::AfterQuote;
      else
        append(c);
      break;
    case State::AfterQuote:
      // What follows the closing quote up to the separator is not part of the item.
      if (c == ',' || c == '\r' || c == '\n') finish_item();
      break;
    case State::Done:
      break;
  }
  return !done();
}

void ItemParser::end() {
  if (state_ != State::BeforeItem && state_ != State::Done) finish_item();
  state_ = State::Done;
}

bool ItemParser::done() const {
  return state_ == State::Done || static_cast<int>(items_.size()) >= max_items_;
}

void ItemParser::append(char c) {
  if (item_.size() < kLongestItem)
    item_ += c;
  else
    cut_ = true;
}

void ItemParser::finish_item() {
  if (state_ == State::Unquoted)
    while (!item_.empty() && (item_.back() == ' ' || item_.back() == '\t')) item_.pop_back();
  items_.push_back(std::move(item_));
  item_.clear();
  state_ = State::BeforeItem;
}

std::vector<std::string> parse_items(std::string_view text, int max_items) {
  ItemParser parser(max_items);
  for (const char c : text)
    if (!parser.take(c)) break;
  parser.end();
  return parser.items();
}

}  // namespace platform
