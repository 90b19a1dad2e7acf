#!/usr/bin/env bash
# The host's notice in a real SDL window under Xvfb, driven with xdotool: a test program with
# comforts (MOVER.EXE, tests/support/mover.cpp) posts a standing notice, answers Ctrl+H with a
# hint and Ctrl+B by going back; Ctrl+Z's steps and F1's help show as notices too. The window
# must show each notice in its bottom border and title while the picture stays exactly the
# snapshot's, and the snapshot must be the headless machine's for the same keys: the notice is
# never in the emulated screen. The program never sees the host's keys. Usage:
# window-notice-test.sh BUILD_DIR [DIR] (DIR: where the window's pictures are kept, to look at)
set -euo pipefail
build=$(cd "${1:-build-test}" && pwd)
shots=${2:-}
tool="$build/tests/x_window_tool"
mover="$build/tests/cardhall_mover"
if [ ! -x "$tool" ] || [ ! -x "$mover" ]; then
  echo "no x_window_tool or cardhall_mover in $build/tests" >&2
  exit 1
fi

work=$(mktemp -d)
xvfb_pid='' program_pid=''
cleanup() {
  [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if [ "${failed:-1}" = 0 ]; then rm -rf "$work"; else echo "kept $work" >&2; fi
}
trap cleanup EXIT
fail() {
  echo "window notice: $*" >&2
  exit 1
}

mkdir -p "$work/game" "$work/state" "$work/out" "$work/headless"
cp "$mover" "$work/game/MOVER.EXE"
cp "$build/cardhall/"libcardkit.so* "$work/game/"

source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"
start_xvfb 1024x768x24
export DISPLAY=$display SDL_AUDIODRIVER=dummy CARDKIT_STATE=$work/state

window=
find_window() {
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" | tail -n 1) ||
    fail "no window"
}
press() {
  find_window
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --delay 100 "$@"
}
log_has() { grep -qxF "$1" "$work/out/events.log"; }
title_has() { find_window && xdotool getwindowname "$window" | grep -qF -- "$1"; }
keep() { [ -z "$shots" ] || { mkdir -p "$shots" && "$tool" grab "$window" "$shots/$1.png"; }; }

(cd "$work/game" && CARDKIT_OUT="$work/out" exec ./MOVER.EXE) &
program_pid=$!
find_window

# A standing notice, and a snapshot of the screen under it: the window shows the snapshot's
# picture and the notice exactly as laid out, and the snapshot is the headless machine's.
notice="The mover's verdict: it stays"
press v F12
wait_until log_has "snap shot1" || fail "no snapshot"
wait_until "$tool" check "$window" "$work/out/shot1" "$notice" ||
  "$tool" check "$window" "$work/out/shot1" "$notice" || fail "the standing notice is not shown"
title_has "$notice" || fail "the title does not show the notice: $(xdotool getwindowname "$window")"
keep standing
(cd "$work/game" && printf 'v<snap shot1>' >"$work/keys" &&
  CARDKIT_DISPLAY=headless CARDKIT_KEYS="$work/keys" CARDKIT_OUT="$work/headless" CARDKIT_STATE='' ./MOVER.EXE)
cmp -s "$work/out/shot1.png" "$work/headless/shot1.png" ||
  fail "the window's snapshot is not the headless machine's: a notice got into the screen"

# F, then a hint: its keys (right, F) move the cursor and mark; its notice passes over the
# standing one for a few seconds.
press f ctrl+h
wait_until log_has "hint <right>f from 0" || fail "Ctrl+H was not answered"
wait_until title_has "Hint: right, then F" || fail "no hint in the title"
press F12
wait_until log_has "snap shot2" || fail "no snapshot"
"$tool" check "$window" "$work/out/shot2" "Hint: right, then F" || fail "the hint is not shown"
keep hint

# The hint is one undo step: Ctrl+Z takes back its two keys, and says so.
press ctrl+z
wait_until log_has "undo 2" || fail "Ctrl+Z did not take the hint back"
wait_until title_has "Undo: 2 keys back" || fail "no undo steps in the title"
keep undo

# Ctrl+B: back two steps at once, which is as far as there is.
press ctrl+b
wait_until log_has "undo 0" || fail "Ctrl+B did not go back"
wait_until title_has "Undo: 2 keys back" || fail "no undo steps in the title after Ctrl+B"

# F1: the host's own help, over the picture's lower part for a while.
press F1
wait_until title_has "Keys of the window" || fail "F1 shows no help"
keep help
if grep -E '^key (\\x[01][0-9A-Fa-f]|<f1>)' "$work/out/events.log"; then
  fail "the program saw a key of the host's"
fi

kill -TERM "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
failed=0
echo "window notice: standing, hint, undo and help notices shown beside the screen, never in it"
