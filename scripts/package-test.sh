#!/usr/bin/env bash
# Builds the Debian package from a build directory, checks it as Debian checks packages (lintian
# with every tag shown, hardening-check) and, as root, installs it with dpkg, runs
# /usr/bin/cardhall headless and in a window under Xvfb, and removes it again.
# Usage: package-test.sh BUILD_DIR (a Release build, as the README's Install section makes)
set -euo pipefail
build=$(cd "${1:-build-release}" && pwd)

work=$(mktemp -d)
installed_here=
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  if [ -n "$installed_here" ]; then
    dpkg_waiting --purge cardhall >/dev/null || echo "could not remove the cardhall package" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# dpkg refuses at once while another dpkg or apt runs; wait for it rather than fail.
dpkg_waiting() {
  local _
  for _ in $(seq 60); do
    if dpkg "$@" 2>"$work/dpkg.err"; then return 0; fi
    grep -q "lock" "$work/dpkg.err" || { cat "$work/dpkg.err" >&2; return 1; }
    sleep 5
  done
  cat "$work/dpkg.err" >&2
  return 1
}

(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$work/cpack.log")
[ -f "$deb" ] || { cat "$work/cpack.log" >&2; exit 1; }
echo "package: ${deb##*/}, $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Depends Installed-Size | sed 's/^/  /'
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print "  " $6}'

# Every tag down to the pedantic ones fails; the overrides shipped in the package say why.
lintian_status=0
lintian -I --pedantic --fail-on error,warning,info,pedantic "$deb" >"$work/lintian.log" 2>&1 ||
  lintian_status=$?
grep -v "running with root privileges" "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || { echo "lintian reports tags" >&2; exit 1; }
echo "lintian -I --pedantic: no tags"

# The hardening of every program and of the library. Two checks cannot pass here: Debian 12's C
# start files carry no control flow protection note, so no program linked there shows one; and
# a program whose only fortifiable calls are the C++ library's inline copies of unknown length
# (the launcher's, for one) has no checked call to show (the library, which holds most of the
# code, is checked for them).
dpkg-deb -x "$deb" "$work/unpacked"
hardened=0
while IFS= read -r -d '' file; do
  [ "$(od -An -N4 -tx1 "$file" | tr -d ' ')" = 7f454c46 ] || continue
  options=(--nocfprotection)
  case ${file##*/} in *.so) ;; *) options+=(--nofortify) ;; esac
  hardening-check "${options[@]}" "$file" >"$work/hardening.log" ||
    { cat "$work/hardening.log" >&2; echo "hardening-check fails on ${file#"$work/unpacked"}" >&2; exit 1; }
  hardened=$((hardened + 1))
done < <(find "$work/unpacked" -type f -print0)
[ "$hardened" -gt 0 ] || { echo "no program in the package" >&2; exit 1; }
echo "hardening-check: $hardened programs and libraries built with the hardening flags"

if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the package is not installed"
  exit 0
fi
# Installing replaces what is installed; outside CI a cardhall of the machine's own is left alone.
if dpkg-query -W -f='${Status}' cardhall 2>/dev/null | grep -q "install ok installed" &&
  [ "${CI:-}" != true ]; then
  echo "cardhall is installed on this machine: the package is not installed over it"
  exit 0
fi
exec 9>/var/lock/cardhall-package-test.lock
flock 9
# Set first, so that a package left half-installed by a failure is purged as well.
installed_here=yes
dpkg_waiting -i "$deb" >/dev/null

export HOME=$work/home
unset XDG_DATA_HOME XDG_STATE_HOME
mkdir -p "$HOME" "$work/out"
printf 'bnqqx' >"$work/keys"
CARDKIT_DISPLAY=headless CARDKIT_KEYS="$work/keys" CARDKIT_OUT="$work/out" /usr/bin/cardhall
grep -qx "start GOLF.EXE" "$work/out/events.log" || { echo "/usr/bin/cardhall did not start golf" >&2; exit 1; }
[ "$(readlink "$HOME/.local/share/cardhall/CARDHALL.EXE")" = /usr/libexec/cardhall/CARDHALL.EXE ] ||
  { echo "/usr/bin/cardhall did not link the installed launcher" >&2; exit 1; }
[ -f "$HOME/.local/share/cardhall/VIDEOCFG.DAT" ] || { echo "no VIDEOCFG.DAT written" >&2; exit 1; }
man -l /usr/share/man/man6/cardhall.6.gz >/dev/null
# In a window, the launcher and a game started by name have the class that the menu entry names,
# by which a dock pairs the running windows with the entry.
entry_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/*.desktop)
[ -n "$entry_class" ] || { echo "the menu entry names no window class" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"
start_xvfb 1024x768x24
# window_class [GAME]: the WM_CLASS of the window `cardhall [GAME]` opens, empty if none opens.
window_class() {
  DISPLAY=$display SDL_AUDIODRIVER=dummy /usr/bin/cardhall "$@" &
  local pid=$! window
  window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
  [ -z "$window" ] || DISPLAY=$display xprop -id "$window" WM_CLASS || true
  kill "$pid" 2>/dev/null || true
  wait "$pid" || true
}
for game in "" golf; do
  class=$(window_class ${game:+"$game"})
  [ "$class" = "WM_CLASS(STRING) = \"$entry_class\", \"$entry_class\"" ] ||
    { echo "cardhall $game: the window's class ($class) is not the menu entry's $entry_class" >&2; exit 1; }
done
echo "the launcher's and golf's windows have the menu entry's class $entry_class"
# Installing the package again, as an upgrade does, keeps the player's colour scheme.
printf 'COLG\r\n' >"$HOME/.local/share/cardhall/VIDEOCFG.DAT"
dpkg_waiting -i "$deb" >/dev/null
CARDKIT_DISPLAY=headless CARDKIT_KEYS="$work/keys" CARDKIT_OUT="$work/out" /usr/bin/cardhall
[ "$(cat "$HOME/.local/share/cardhall/VIDEOCFG.DAT")" = "$(printf 'COLG\r')" ] ||
  { echo "VIDEOCFG.DAT lost across a reinstall of the package" >&2; exit 1; }
echo "installed with dpkg, /usr/bin/cardhall started the launcher and golf, installed again"
echo "with the colour scheme kept, removed"
