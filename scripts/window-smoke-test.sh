#!/usr/bin/env bash
# Runs the card sheet in a real SDL window under Xvfb and headless, and checks that both show
# the same framebuffer (the window only scales it). Usage: window-smoke-test.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build-test}" && pwd)
sheet="$build/tools/cardsheet"
[ -f "$sheet" ] || sheet="$build/tools/cardsheet/cardsheet"
[ -f "$sheet" ] && [ -x "$sheet" ] || { echo "no card sheet at $sheet" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp "$build/cardhall/GLYPHSET.DAT" "$work/"
mkdir -p "$work/window" "$work/headless"
# A window keeps a journal; this one goes into the scratch directory, not the player's.
export CARDKIT_STATE="$work/state"

source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"
start_xvfb 1024x768x24

for scheme in COM COLG COLB EGA; do
  printf '%s\r\n' "$scheme" >"$work/VIDEOCFG.DAT"
  rm -f "$work"/window/* "$work"/headless/*

  (cd "$work" && DISPLAY=$display CARDKIT_OUT="$work/window" SDL_AUDIODRIVER=dummy "$sheet") &
  sheet_pid=$!
  window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --pid "$sheet_pid" | head -n 1)
  # Press x until the card sheet takes it (the first press may come before it reads keys).
  for _ in $(seq 20); do
    kill -0 "$sheet_pid" 2>/dev/null || break
    DISPLAY=$display xdotool mousemove --window "$window" 10 10 windowfocus --sync "$window" key x 2>/dev/null || true
    sleep 0.5
  done
  if ! timeout 20 tail --pid="$sheet_pid" -f /dev/null; then
    echo "card sheet ($scheme) did not end on a key in the window" >&2
    kill "$sheet_pid" 2>/dev/null
    exit 1
  fi
  wait "$sheet_pid"

  printf '<snap end>x' >"$work/keys"
  (cd "$work" && CARDKIT_DISPLAY=headless CARDKIT_KEYS="$work/keys" CARDKIT_OUT="$work/headless" "$sheet")

  if ! cmp -s "$work/window/end.png" "$work/headless/end.png"; then
    echo "card sheet ($scheme): the window's framebuffer differs from the headless one" >&2
    exit 1
  fi
  grep -q '^key x$' "$work/window/events.log" || { echo "window got no key ($scheme)" >&2; exit 1; }
  echo "card sheet ($scheme): window and headless framebuffers are identical"
done
