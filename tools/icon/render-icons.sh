#!/usr/bin/env bash
# Draws the card sheet headless in the default scheme and turns its snapshot into the icons.
# Usage: render-icons.sh CARDSHEET GLYPHSET.DAT CARDHALL_ICON OUT_DIR SIZE...
set -euo pipefail
sheet=$1 glyphset=$2 icon_tool=$3 out=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$glyphset" "$work/GLYPHSET.DAT"
printf 'COLB\r\n' >"$work/VIDEOCFG.DAT"
: >"$work/keys"
mkdir "$work/out"
(cd "$work" && CARDKIT_DISPLAY=headless CARDKIT_KEYS="$work/keys" CARDKIT_OUT="$work/out" "$sheet")
"$icon_tool" "$work/out/end.png" "$out" "$@"
