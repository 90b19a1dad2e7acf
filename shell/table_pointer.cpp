// The table's gestures: a drag is the keys of its from/to pair, a click the obvious play of its
// place (or a selection that the next click completes), a double-click or right-click the card
// to its foundation, a click on a line of the key legend that line's key.
#include "table_pointer.h"

#include <algorithm>

namespace shell {
namespace {

using Kind = platform::Gesture::Kind;

std::optional<Place> place_at(const std::vector<PlaceRect>& places, int x, int y) {
  for (const PlaceRect& place : places) {
    if (place.rect.contains(x, y)) return place.place;
  }
  return std::nullopt;
}

const Button* button_at(const std::vector<Button>& buttons, int x, int y) {
  for (const Button& button : buttons) {
    if (button.rect.contains(x, y)) return &button;
  }
  return nullptr;
}

bool turns_hand(const Play& play) {
  return play.kind == PlayKind::Turn || play.kind == PlayKind::Redeal;
}

// The keys that the moves from `from` to `targets`, and to every other place of their kinds
// (allowed or not), share from their start, whole keys only: the way to the place and the
// pick-up or mark there, wherever the game picks up or marks. The other places keep the way
// towards the targets out of it when the targets all lie on one side.
Keys common_start(const Game& game, const std::vector<PlaceRect>& places, const Place& from,
                  const std::vector<Place>& targets) {
  std::vector<Text> shared = split_keys(game.keys_for(from, targets.front()));
  const auto share = [&](const Place& target) {
    const Keys keys = game.keys_for(from, target);
    if (keys.empty()) return;  // no key of the game tries it
    const std::vector<Text> answers = split_keys(keys);
    const auto differ = std::mismatch(shared.begin(), shared.end(), answers.begin(), answers.end());
    shared.erase(differ.first, shared.end());
  };
  for (const Place& target : targets) share(target);
  for (const PlaceRect& other : places) {
    const bool kind_of_a_target =
        std::any_of(targets.begin(), targets.end(),
                    [&](const Place& target) { return target.kind == other.place.kind; });
    if (kind_of_a_target && other.place != from) share(other.place);
  }
  Keys keys;
  for (const Text& answer : shared) keys += answer;
  return keys;
}

// The card of `from` to a foundation: a play that puts it on one, else the keys for the first
// foundation all the same, so that the game refuses it in its own words.
Keys to_foundation(const Game& game, const std::vector<PlaceRect>& places, const Place& from) {
  std::vector<Play> plays;
  game.plays(plays);
  for (const Play& play : plays) {
    if (play.from == from && play.to.kind == PlaceKind::Foundation) return play.keys;
  }
  for (const PlaceRect& place : places) {
    if (place.place.kind == PlaceKind::Foundation) return game.keys_for(from, place.place);
  }
  return {};
}

}  // namespace

Keys TablePointer::keys(const platform::Gesture& gesture, bool paired, const Game& game,
                        const Shell& shell) {
  if (gesture.kind == Kind::Click) return click(gesture.x, gesture.y, game, shell);
  const std::optional<Place> selected = selected_;
  selected_.reset();
  const std::vector<PlaceRect> places = game.places(shell);
  const std::optional<Place> from = place_at(places, gesture.x, gesture.y);
  if (!from) return {};
  if (gesture.kind == Kind::Drag) {
    const std::optional<Place> to = place_at(places, gesture.to_x, gesture.to_y);
    // Let go where it was taken: the player changed their mind.
    if (!to || *to == *from) return {};
    return game.keys_for(*from, *to);
  }
  // The first press of a double-click has done its place's whole play already, unless it only
  // selected the place.
  if (gesture.kind == Kind::DoubleClick && paired && selected != from) return {};
  return to_foundation(game, places, *from);
}

Keys TablePointer::click(int x, int y, const Game& game, const Shell& shell) {
  const std::vector<Button> buttons = game.buttons(shell);
  if (const Button* button = button_at(buttons, x, y)) {
    selected_.reset();
    return button->keys;
  }
  const std::vector<PlaceRect> places = game.places(shell);
  const std::optional<Place> place = place_at(places, x, y);
  if (!place) {
    selected_.reset();
    return {};
  }
  // No card goes to the hand: a click on it turns it, selection or not.
  if (selected_ && place->kind != PlaceKind::Hand) {
    // The target of click-to-move: the keys for the pair, allowed or not. A click on the
    // selected place itself only ends the selection.
    const Place from = *selected_;
    selected_.reset();
    return from == *place ? Keys{} : game.keys_for(from, *place);
  }
  selected_.reset();
  std::vector<Play> plays;
  game.plays(plays);
  // The hand's own plays first: its turn, or the redeal that fills it again.
  if (place->kind == PlaceKind::Hand) {
    for (const Play& play : plays) {
      if (turns_hand(play) && (play.from == *place || play.to == *place)) return play.keys;
    }
  }
  // Then the cards that leave the place; a turn or a redeal is no card's play, wherever the game
  // says it starts, and a pair is a play of both its cards.
  std::vector<const Play*> from_here;
  std::vector<Place> targets;
  for (const Play& play : plays) {
    if (turns_hand(play)) continue;
    if (play.from == *place) {
      from_here.push_back(&play);
      targets.push_back(play.to);
    } else if (play.kind == PlayKind::Pair && play.to == *place) {
      from_here.push_back(&play);
      targets.push_back(play.from);
    }
  }
  for (const Play* play : from_here) {
    if (play->to.kind == PlaceKind::Foundation) return play->keys;
  }
  if (from_here.size() == 1) return from_here.front()->keys;
  if (from_here.empty()) {
    // Where the turned card shows (Golf's foundation, a wastepile), with no card to play from
    // there, a click turns the hand.
    const bool shows_turn =
        place->kind == PlaceKind::Foundation || place->kind == PlaceKind::Wastepile;
    for (const Play& play : plays) {
      if (shows_turn && play.kind == PlayKind::Turn && play.to == *place) return play.keys;
    }
    return {};
  }
  selected_ = place;
  return common_start(game, places, *place, targets);
}

bool TablePointer::takes(int x, int y, const Game& game, const Shell& shell) const {
  if (button_at(game.buttons(shell), x, y) != nullptr) return true;
  return place_at(game.places(shell), x, y).has_value();
}

}  // namespace shell
