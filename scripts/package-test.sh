#!/usr/bin/env bash
# Builds the Debian package from a build directory, checks it with lintian and, as root,
# installs it with dpkg, runs /usr/bin/cardhall headless and removes it again.
# Usage: package-test.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build-test}" && pwd)

work=$(mktemp -d)
installed_here=
cleanup() {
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

lintian_status=0
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v "running with root privileges" "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || { echo "lintian finds errors" >&2; exit 1; }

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
# Installing the package again, as an upgrade does, keeps the player's colour scheme.
printf 'COLG\r\n' >"$HOME/.local/share/cardhall/VIDEOCFG.DAT"
dpkg_waiting -i "$deb" >/dev/null
CARDKIT_DISPLAY=headless CARDKIT_KEYS="$work/keys" CARDKIT_OUT="$work/out" /usr/bin/cardhall
[ "$(cat "$HOME/.local/share/cardhall/VIDEOCFG.DAT")" = "$(printf 'COLG\r')" ] ||
  { echo "VIDEOCFG.DAT lost across a reinstall of the package" >&2; exit 1; }
echo "installed with dpkg, /usr/bin/cardhall started the launcher and golf, installed again"
echo "with the colour scheme kept, removed"
