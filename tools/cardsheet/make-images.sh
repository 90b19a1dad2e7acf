#!/usr/bin/env bash
# Redraws docs/images/cardsheet-<scheme>.png, the card sheet in each colour scheme scaled up
# three times with sharp pixels. Usage: tools/cardsheet/make-images.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-build}" && pwd)
sheet="$build/tools/cardsheet/cardsheet"
[ -x "$sheet" ] || { echo "no card sheet at $sheet" >&2; exit 1; }
command -v convert >/dev/null || { echo "needs ImageMagick's convert" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/data/GLYPHSET.DAT" "$work/"
mkdir -p "$root/docs/images"
: >"$work/keys"
for scheme in COM COLG COLB EGA; do
  printf '%s\r\n' "$scheme" >"$work/VIDEOCFG.DAT"
  rm -rf "$work/out" && mkdir "$work/out"
  (cd "$work" && CARDKIT_DISPLAY=headless CARDKIT_KEYS="$work/keys" CARDKIT_OUT="$work/out" "$sheet")
  convert "$work/out/end.png" -scale 300% -strip "$root/docs/images/cardsheet-$scheme.png"
  echo "docs/images/cardsheet-$scheme.png"
done
