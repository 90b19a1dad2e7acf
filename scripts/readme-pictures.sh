#!/usr/bin/env bash
# Makes the README's pictures as the window shows them: each program runs in a 960 x 720
# window under Xvfb, and the window's pixels (4:3, with the border colour) are saved once it
# has drawn the screen wanted. Usage: readme-pictures.sh BUILD_DIR [OUT_DIR]
# (OUT_DIR defaults to docs/images).
set -euo pipefail
build=$(cd "${1:-build-test}" && pwd)
out=$(mkdir -p "${2:-docs/images}" && cd "${2:-docs/images}" && pwd)
tool="$build/tests/x_window_tool"
[ -x "$tool" ] || { echo "no x_window_tool in $build/tests" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp "$build"/cardhall/* "$work/"
sheet="$build/tools/cardsheet"
[ -f "$sheet" ] || sheet="$build/tools/cardsheet/cardsheet"
cp "$sheet" "$work/cardsheet"
# The same deal every time.
awk 'BEGIN { x = 2024; for (i = 0; i < 500; i++) { x = (x * 1103515245 + 12345) % 2147483648;
  printf "%.6f\n", x / 2147483648 } }' >"$work/random.txt"

source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"
start_xvfb 1280x1024x24
export DISPLAY=$display SDL_AUDIODRIVER=dummy CARDKIT_STATE=$work/state

snapped() { grep -qx "snap shot1" "$work/out/events.log"; }

# picture NAME SCHEME PROGRAM [KEYS]: runs PROGRAM, types KEYS, and saves its window as NAME.png
# once the program waits for the next key.
picture() {
  local name=$1 scheme=$2 program=$3 keys=${4:-}
  # A program ended by a signal keeps its journal and would resume: each picture starts afresh.
  rm -rf "$work/out" "$work/state" && mkdir "$work/out"
  printf '%s\r\n' "$scheme" >"$work/VIDEOCFG.DAT"
  (cd "$work" && exec env CARDKIT_OUT="$work/out" CARDKIT_RANDOM="$work/random.txt" \
    CARDKIT_WINDOW_GEOMETRY=0,0,960,720,window "./$program" >/dev/null 2>&1) &
  local pid=$! window
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  xdotool windowfocus --sync "$window"
  # shellcheck disable=SC2086
  [ -z "$keys" ] || xdotool key --delay 40 $keys
  xdotool key F12
  wait_until snapped || { echo "$program did not reach its picture" >&2; exit 1; }
  if ! grep -q "^border " "$work/out/shot1.txt"; then
    wait_until "$tool" check "$window" "$work/out/shot1" || { echo "$program: window differs" >&2; exit 1; }
  fi
  "$tool" grab "$window" "$out/$name.png"
  kill -TERM "$pid"
  wait "$pid" || true
  echo "$out/$name.png"
}

picture launcher COLB CARDHALL.EXE
picture golf COLB GOLF.EXE n
picture canfield COLB CANFIELD.EXE n
for scheme in COM COLG COLB EGA; do
  picture "cardsheet-$scheme" "$scheme" cardsheet
done
