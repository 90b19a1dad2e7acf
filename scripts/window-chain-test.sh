#!/usr/bin/env bash
# Plays the whole chain of programs in a real window under Xvfb (no window manager) with X key
# events from xdotool: the launcher, each of the five games started from its menu (a deal, a
# move its rules take, one they refuse, the end-of-game menu, back to the launcher), and X. At
# each stop the window's framebuffer (F12 snapshots through CARDKIT_OUT) must equal the headless
# machine's for the same keys, and the window must show it exactly as laid out for its real
# size. Also: F11 twice, a window made too small, keys typed ahead across a program change,
# more keys than the keyboard queue holds, a close right after the key that starts a game, and
# the signals that end a program. The X pointer clicks, double-clicks, right-clicks and drags on
# a game's table, in the window as it opened, in full screen and after a resize, and clicks in
# the border: the window must log each gesture at the screen pixel the headless script names,
# and none for the border; on Frog's key legend the pointer is a hand, and a click types the
# line's key. Usage: window-chain-test.sh BUILD_DIR
#
# It waits for what the window does (events, snapshots, windows appearing), never for a fixed
# time; a program slowed down is stopped with SIGSTOP where keys must be typed ahead of it.
set -euo pipefail
build=$(cd "${1:-build-test}" && pwd)
tool="$build/tests/x_window_tool"
[ -x "$tool" ] || { echo "no x_window_tool in $build/tests" >&2; exit 1; }
[ -x "$build/cardhall/CARDHALL.EXE" ] || { echo "no game directory in $build" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
chain_pid=
cleanup() {
  [ -n "$chain_pid" ] && kill -KILL "$chain_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if [ "${failed:-1}" = 0 ]; then rm -rf "$work"; else echo "kept $work" >&2; fi
}
trap cleanup EXIT
fail() {
  echo "window chain: $*" >&2
  exit 1
}

game="$work/game"
mkdir -p "$game" "$work/window" "$work/headless"
cp "$build"/cardhall/* "$game/"
printf 'COLB\r\n' >"$game/VIDEOCFG.DAT"
# The same cards in the window and headless: scripted random numbers.
awk 'BEGIN { x = 12345; for (i = 0; i < 3000; i++) { x = (x * 1103515245 + 12345) % 2147483648;
  printf "%.6f\n", x / 2147483648 } }' >"$work/random.txt"

source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"
start_xvfb 1920x1080x24
# The windows' journals (for undo and resume) go to a state directory of the test's own.
export DISPLAY=$display SDL_AUDIODRIVER=dummy CARDKIT_STATE=$work/state

log_has() { grep -qxF "$2" "$1/events.log"; }
starts() { grep -c '^start ' "$work/window/events.log" || true; }
gone() { ! kill -0 "$1"; }
started_since() { [ "$(starts)" -gt "$1" ]; }
window_size_is() { [ "$("$tool" size "$window")" = "$1" ]; }

window=
window_name=
# The window of the program now running in the chain. After a program change the new window
# may get the old one's id; its title tells them apart (the launcher's, or a game's).
find_window() {
  local old_name=$1 id name
  id=$(xdotool search --onlyvisible --pid "$chain_pid" 2>/dev/null | tail -n 1)
  [ -n "$id" ] || return 1
  name=$(xdotool getwindowname "$id") || return 1
  [ "$name" != "$old_name" ] || return 1
  window=$id
  window_name=$name
}
focus() { xdotool windowfocus --sync "$window"; }

headless_keys=
shots=0
# stop "XDOTOOL KEYS" "SCRIPT KEYS" [handover]: types the keys in the window and the same keys
# into the headless script, then asks both for a snapshot at the next keyboard read.
stop() {
  local x_keys=$1 script_keys=$2 handover=${3:-}
  local before
  before=$(starts)
  focus
  # shellcheck disable=SC2086
  [ -z "$x_keys" ] || xdotool key --delay 40 $x_keys
  if [ -n "$handover" ]; then
    local old=$window_name
    wait_until started_since "$before" || fail "no program started after $script_keys"
    wait_until find_window "$old" || fail "no new window after $script_keys"
    focus
  fi
  shots=$((shots + 1))
  xdotool key F12
  wait_until log_has "$work/window" "snap shot$shots" || fail "no snapshot after $script_keys"
  headless_keys+="$script_keys<snap shot$shots>"
  check_window "$shots"
}

# The window shows its snapshot, laid out for its real size (graphics screens: the launcher's
# clock may move on between the snapshot and the look).
check_window() {
  if grep -q '^border ' "$work/window/shot$1.txt"; then return 0; fi
  wait_until "$tool" check "$window" "$work/window/shot$1" ||
    "$tool" check "$window" "$work/window/shot$1" || fail "the window shows shot$1 wrongly"
}

# ---- The pointer ----------------------------------------------------------------------------
# window_pixel X Y WIDTH HEIGHT: the pixel of the window (from its top left corner) whose middle
# shows pixel (X, Y) of a WIDTH x HEIGHT screen as the window lays it out at its real size: the
# largest 4:3 face centred in the window, the picture inside a margin of 1/32 of the face.
window_pixel() {
  local size
  size=$("$tool" size "$window")
  awk -v x="$1" -v y="$2" -v sw="$3" -v sh="$4" -v size="$size" 'BEGIN {
    split(size, s, " "); w = s[1]; h = s[2]
    if (w * 3 > h * 4) { fh = h; fw = int(h * 4 / 3) } else { fw = w; fh = int(w * 3 / 4) }
    px = int((w - fw) / 2) + int(fw / 32); pw = fw - 2 * int(fw / 32)
    py = int((h - fh) / 2) + int(fh / 32); ph = fh - 2 * int(fh / 32)
    printf "%d %d\n", px + int((2 * x + 1) * pw / (2 * sw)), py + int((2 * y + 1) * ph / (2 * sh))
  }'
}
gestures_in() { grep -E '^(click|dclick|rclick|drag) ' "$1/events.log" || true; }
gesture_logged() { grep -q "^$1 " "$work/window/events.log"; }

# gesture KIND X Y [X2 Y2]: the X pointer makes the gesture on the window at the pixels that show
# the graphics screen's (X, Y) (and (X2, Y2) for a drag); the headless script gets the same item.
# A double-click comes as a click, then the double-click. Waits until the program has read it.
gesture() {
  local kind=$1 x=$2 y=$3 wx wy tx ty
  read -r wx wy < <(window_pixel "$x" "$y" 320 200)
  focus
  case $kind in
    click) xdotool mousemove --window "$window" "$wx" "$wy" click 1 ;;
    dclick) xdotool mousemove --window "$window" "$wx" "$wy" click --repeat 2 --delay 60 1 ;;
    rclick) xdotool mousemove --window "$window" "$wx" "$wy" click 3 ;;
    drag)
      read -r tx ty < <(window_pixel "$4" "$5" 320 200)
      xdotool mousemove --window "$window" "$wx" "$wy" mousedown 1 \
        mousemove --window "$window" $(((wx + tx) / 2)) $(((wy + ty) / 2)) \
        mousemove --window "$window" "$tx" "$ty" mouseup 1
      ;;
  esac
  local item="$kind $x $y${4:+ $4 $5}"
  [ "$kind" = dclick ] && headless_keys+="<click $x $y>"
  headless_keys+="<$item>"
  wait_until gesture_logged "$item" || fail "the window did not log the gesture $item"
}

# A click in the letterbox bars or the border's margin: no gesture at all. (That none was made
# shows at the end, where the window's gestures must be the headless script's.)
border_click() {
  focus
  xdotool mousemove --window "$window" "$1" "$2" click 1
}

# check_hand X Y: over the graphics screen's (X, Y), a place that takes a click, the pointer is
# another shape than over the border, and over the border again the shape it had there. A stop
# after each move lets the program take the move in (it shapes the pointer as it reads keys).
check_hand() {
  local wx wy arrow
  read -r wx wy < <(window_pixel "$1" "$2" 320 200)
  focus
  xdotool mousemove --window "$window" 5 5
  stop "" ""
  arrow=$("$tool" pointer "$window")
  xdotool mousemove --window "$window" "$wx" "$wy"
  stop "" ""
  [ "$("$tool" pointer "$window")" != "$arrow" ] || fail "the pointer is no hand over ($1, $2)"
  xdotool mousemove --window "$window" 5 5
  stop "" ""
  [ "$("$tool" pointer "$window")" = "$arrow" ] || fail "the pointer stayed a hand over the border"
}

# ---- The chain ------------------------------------------------------------------------------
(cd "$game" && exec env CARDKIT_OUT="$work/window" CARDKIT_RANDOM="$work/random.txt" \
  ./CARDHALL.EXE >"$work/chain.stdout" 2>"$work/chain.stderr") &
chain_pid=$!
wait_until find_window "" || fail "the launcher's window did not appear"
stop "" ""

# Each game: its menu letter, instructions declined, a move taken, a move refused, the
# end-of-game menu, back to the launcher.
while read -r letter legal_x legal_s refused_x refused_s; do
  stop "$letter" "$letter" handover
  stop n n
  stop "$legal_x" "$legal_s"
  stop "$refused_x" "$refused_s"
  stop q q
  stop q q handover
done <<'EOF'
a n n Down <down>
b n n Down <down>
c x x x x
d n n f f
e Up <up> Down <down>
EOF

# A game's key legend is a row of buttons: in Frog the pointer is a hand over "→ Move right", and a
# click there moves as the key does, in the window as on the headless machine.
stop e e handover
stop n n
check_hand 20 155
gesture click 20 155
grep -q '^click 20 155 keys "<right>"$' "$work/window/events.log" ||
  fail "a click on Frog's legend did not become its key"
stop "" ""
stop q q
stop q q handover

# Full screen twice without a window manager, then a window made too small: the picture is
# always whole, laid out for the size the window really has.
stop b b handover
stop n n
# The pointer in the window as it opened (1280 x 960: a margin of 40 x 30 pixels).
border_click 5 5
border_click 1275 500
gesture click 300 190
gesture rclick 310 190
gesture dclick 300 195
gesture drag 5 190 315 190
stop "" ""
screen_size=$(xdotool getdisplaygeometry)
stop F11 ""
window_size_is "$screen_size" || fail "F11 did not cover the screen"
# In full screen the 4:3 face leaves bars left and right.
border_click 10 500
gesture click 2 2
gesture drag 317 197 160 100
stop "" ""
stop F11 ""
window_size_is "1280 960" || fail "a second F11 did not restore the window"
# After a resize to a wide window: bars again, and a smaller picture.
xdotool windowsize "$window" 1000 600
wait_until window_size_is "1000 600" || fail "the window was not made 1000 x 600"
stop "" ""
border_click 50 300
gesture click 319 199
gesture rclick 0 0
stop "" ""
xdotool windowsize "$window" 200 150
wait_until window_size_is "320 240" || fail "the window stayed smaller than 320 x 240"
stop "" ""
stop q q
stop q q handover

# Keys typed ahead of a slow launcher: b starts Golf, y answers its question.
kill -STOP "$chain_pid"
before=$(starts)
xdotool key --delay 0 b y
kill -CONT "$chain_pid"
wait_until started_since "$before" || fail "b typed ahead started no game"
wait_until find_window CARDHALL || fail "no Golf window"
stop "" "by"
log_has "$work/window" "key y" || fail "the y typed ahead was lost at the program change"

# Twenty keys typed while the program is busy: fifteen are queued, five refused.
stop Escape "<esc>"
stop n n
kill -STOP "$chain_pid"
# shellcheck disable=SC2046
xdotool key --delay 0 $(printf 'Left %.0s' $(seq 20))
kill -CONT "$chain_pid"
stop "" "$(printf '<left>%.0s' $(seq 15))"
[ "$(grep -c '^refused <left>$' "$work/window/events.log")" = 5 ] ||
  fail "a full keyboard queue did not refuse the five keys beyond fifteen"

# Back to the launcher, and X.
stop q q
stop q q handover
focus
xdotool key x
wait_until gone "$chain_pid" || fail "x did not end the launcher"
wait "$chain_pid" || fail "the chain ended with status $?"
chain_pid=
headless_keys+="<snap end>x"  # the window leaves its last picture as `end`

# ---- The same keys on the headless machine --------------------------------------------------
printf '%s' "$headless_keys" >"$work/keys"
(cd "$game" && CARDKIT_DISPLAY=headless CARDKIT_KEYS="$work/keys" CARDKIT_OUT="$work/headless" \
  CARDKIT_RANDOM="$work/random.txt" ./CARDHALL.EXE) || fail "the headless chain failed"

# The launcher's clock and date run on real time in the window: read past them.
without_clock() {
  sed -E 's/[0-9]{2}:[0-9]{2}:[0-9]{2}/hh:mm:ss/; s/[0-9]{2}-[0-9]{2}-[0-9]{4}/mm-dd-yyyy/' "$1"
}
for n in $(seq "$shots") end; do
  w="$work/window/shot$n" h="$work/headless/shot$n"
  [ "$n" = end ] && w="$work/window/end" h="$work/headless/end"
  [ -f "$h.txt" ] || fail "the headless chain took no snapshot $(basename "$h")"
  if grep -q '^border ' "$w.txt"; then
    cmp -s <(without_clock "$w.txt") <(without_clock "$h.txt") ||
      fail "$(basename "$w"): the window's text screen differs from the headless one"
  else
    cmp -s "$w.png" "$h.png" || fail "$(basename "$w"): the window's framebuffer differs from the headless one"
  fi
done
[ "$(grep -c '^start ' "$work/window/events.log")" = "$(grep -c '^start ' "$work/headless/events.log")" ] ||
  fail "the window and the headless machine ran different chains"
cmp -s <(gestures_in "$work/window") <(gestures_in "$work/headless") ||
  fail "the window's gestures (a click in the border among them?) differ from the headless ones"
[ "$(gestures_in "$work/window" | wc -l)" = 10 ] || fail "the window did not log its ten gestures"
echo "window chain: $shots stops, the window and the headless machine agree at each"

# ---- A close right after the key that starts a game ends the chain -------------------------
: >"$work/window/events.log"
(cd "$game" && exec env CARDKIT_OUT="$work/window" ./CARDHALL.EXE 2>/dev/null) &
chain_pid=$!
wait_until find_window "" || fail "the launcher's window did not appear"
focus
kill -STOP "$chain_pid"
xdotool key --delay 0 b
"$tool" close "$window"
kill -CONT "$chain_pid"
wait_until gone "$chain_pid" || fail "a close did not end the launcher"
wait "$chain_pid" || fail "a close ended the launcher with status $?"
chain_pid=
grep -q '^start GOLF.EXE$' "$work/window/events.log" && fail "a game started after the close"
log_has "$work/window" close || fail "the close was not logged"
echo "window chain: a close right after the key that starts a game ends the chain"

# ---- Signals ------------------------------------------------------------------------------
for signal in TERM:15 INT:2 HUP:1; do
  : >"$work/window/events.log"
  rm -rf "$work/state"  # a signal leaves the journal for a resume: each run starts afresh
  # A shell starts its background jobs with SIGINT ignored, which a program keeps ignoring.
  (cd "$game" && exec env --default-signal=INT CARDKIT_OUT="$work/window" ./GOLF.EXE 2>/dev/null) &
  chain_pid=$!
  wait_until find_window "" || fail "no Golf window"
  kill -"${signal%:*}" "$chain_pid"
  wait_until gone "$chain_pid" || fail "SIG${signal%:*} did not end Golf"
  status=0
  wait "$chain_pid" || status=$?
  chain_pid=
  [ "$status" = $((128 + ${signal#*:})) ] || fail "SIG${signal%:*} ended Golf with status $status"
  [ "$(tail -n 1 "$work/window/events.log")" = "signal ${signal#*:}" ] ||
    fail "SIG${signal%:*} was not logged as the end"
done
echo "window chain: SIGTERM, SIGINT and SIGHUP end a program with 128 + N, logged as signals"
failed=0
