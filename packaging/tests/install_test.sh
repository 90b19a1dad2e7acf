#!/usr/bin/env bash
# The installed `cardhall` command, run headless from a temporary DESTDIR install with HOME and
# the XDG directories in a temporary directory. Usage: install_test.sh BUILD_DIR CASE
set -euo pipefail
build=$(cd "$1" && pwd)
case_name=$2

work=$(mktemp -d)
trap 'status=$?; if [ $status -eq 0 ]; then rm -rf "$work"; else echo "kept $work" >&2; fi' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_CACHE_HOME=$work/home/cache \
  XDG_STATE_HOME=$work/home/state
unset XDG_DATA_HOME
mkdir -p "$HOME"
player_dir=$HOME/.local/share/cardhall

fail() {
  echo "FAILED ($case_name): $*" >&2
  exit 1
}

# install ROOT: installs the build under ROOT/usr.
install_into() {
  DESTDIR=$1 cmake --install "$build" --prefix /usr >/dev/null
}

# run ROOT KEYS [ARGS...]: runs ROOT's cardhall headless; sets status, events, errors.
run() {
  local root=$1 keys=$2
  shift 2
  rm -rf "$work/out" && mkdir "$work/out"
  printf '%s' "$keys" >"$work/keys"
  status=0
  CARDKIT_DISPLAY=headless CARDKIT_KEYS="$work/keys" CARDKIT_OUT="$work/out" \
    "$root/usr/bin/cardhall" "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
  events=$(cat "$work/out/events.log" 2>/dev/null || true)
  errors=$(cat "$work/stderr")
}

has_event() { grep -qxF -- "$1" <<<"$events"; }
count_events() { grep -cxF -- "$1" <<<"$events" || true; }
expect_status() { [ "$status" -eq "$1" ] || fail "status $status, not $1; stderr: $errors"; }
expect_no_errors() { [ -z "$errors" ] || fail "unexpected messages: $errors"; }
expect_one_error_about() {
  if [ "$(wc -l <<<"$errors")" -ne 1 ] || ! grep -q -- "$1" <<<"$errors"; then
    fail "expected one line about $1, got: $errors"
  fi
}
# Every installed program and GLYPHSET.DAT is linked from the player's directory into ROOT.
expect_links_into() {
  local root=$1 file
  for file in "$root"/usr/libexec/cardhall/*.EXE "$root"/usr/libexec/cardhall/GLYPHSET.DAT; do
    local name=${file##*/}
    [ -L "$player_dir/$name" ] || fail "$name is not linked"
    [ "$(readlink "$player_dir/$name")" = "$file" ] ||
      fail "$name links to $(readlink "$player_dir/$name"), not $file"
  done
}
expect_scheme() {
  [ "$(cat "$player_dir/VIDEOCFG.DAT")" = "$(printf '%s\r' "$1")" ] ||
    fail "VIDEOCFG.DAT holds $(od -c "$player_dir/VIDEOCFG.DAT"), not $1"
}

root=$work/root
install_into "$root"
games=(CANFIELD.EXE GOLF.EXE MONTE.EXE DUCHESS.EXE FROG.EXE)

case $case_name in
  first_start)
    # Each menu letter starts its game; N skips the rules, Q Q goes back to the launcher.
    run "$root" "anqqbnqqcnqqdnqqenqqx"
    expect_status 0
    expect_no_errors
    [ -d "$player_dir" ] || fail "no game directory made"
    expect_links_into "$root"
    expect_scheme COLB
    has_event 'write VIDEOCFG.DAT "COLB\r\n"' || fail "VIDEOCFG.DAT not written by the launcher"
    for game in "${games[@]}"; do
      has_event "start $game" || fail "$game not started"
    done
    [ "$(count_events "start CARDHALL.EXE")" -eq 6 ] || fail "the launcher did not come back each time"
    [ "$(sed -n 1p <<<"$events")" = "start CARDHALL.EXE" ] || fail "did not start with the launcher"
    ;;
  second_start)
    run "$root" "x"
    links_before=$(ls -l --time-style=+ "$player_dir")
    run "$root" "x"
    expect_status 0
    expect_no_errors
    has_event "start CARDHALL.EXE" || fail "launcher not started"
    has_event 'write VIDEOCFG.DAT "COLB\r\n"' && fail "VIDEOCFG.DAT written again"
    [ "$(ls -l --time-style=+ "$player_dir")" = "$links_before" ] || fail "the directory changed"
    ;;
  upgrade)
    # The player's choice of scheme survives installing again over the same place, and an
    # installation in a new place, whose links replace the old ones.
    run "$root" "x"
    printf 'COLG\r\n' >"$player_dir/VIDEOCFG.DAT"
    install_into "$root"
    run "$root" "bnqqx"
    expect_status 0
    expect_no_errors
    expect_scheme COLG
    has_event "start GOLF.EXE" || fail "golf not started after the upgrade"
    new_root=$work/new-root
    install_into "$new_root"
    rm -rf "$root"
    run "$new_root" "bnqqx"
    expect_status 0
    expect_no_errors
    expect_links_into "$new_root"
    expect_scheme COLG
    has_event "start GOLF.EXE" || fail "golf not started from the new place"
    ;;
  foreign_files)
    # Files that are not links of an installation are reported one line each and kept.
    mkdir -p "$player_dir"
    printf 'my own\n' >"$player_dir/GOLF.EXE"
    ln -s /bin/true "$player_dir/FROG.EXE"
    mkdir "$player_dir/MONTE.EXE"
    run "$root" "x"
    expect_status 0
    has_event "start CARDHALL.EXE" || fail "launcher not started"
    [ "$(wc -l <<<"$errors")" -eq 3 ] || fail "expected three lines, got: $errors"
    for name in GOLF.EXE FROG.EXE MONTE.EXE; do
      grep -q "$player_dir/$name " <<<"$errors" || fail "$name not reported: $errors"
    done
    [ "$(cat "$player_dir/GOLF.EXE")" = "my own" ] || fail "GOLF.EXE overwritten"
    [ "$(readlink "$player_dir/FROG.EXE")" = /bin/true ] || fail "FROG.EXE relinked"
    [ -d "$player_dir/MONTE.EXE" ] || fail "MONTE.EXE removed"
    [ "$(readlink "$player_dir/CANFIELD.EXE")" = "$root/usr/libexec/cardhall/CANFIELD.EXE" ] ||
      fail "the other programs not linked"
    ;;
  broken_launcher)
    # A launcher that is not a program is reported and nothing is started.
    mkdir -p "$player_dir"
    printf 'COLG\r\n' >"$player_dir/VIDEOCFG.DAT"
    : >"$player_dir/CARDHALL.EXE"
    run "$root" "x"
    expect_status 1
    [ -z "$events" ] || fail "a program was started: $events"
    grep -q "CARDHALL.EXE is not a link" <<<"$errors" || fail "not reported: $errors"
    grep -q "cannot start" <<<"$errors" || fail "no reason to stop given: $errors"
    expect_scheme COLG
    ;;
  game_by_name)
    # A game named on the command line, by its name, program file or title in any letter
    # case, starts at once.
    for named in canfield=CANFIELD.EXE Golf=GOLF.EXE "monte carlo=MONTE.EXE" \
      duchess.exe=DUCHESS.EXE FROG=FROG.EXE; do
      name=${named%=*}
      run "$root" "nqqx" "$name"
      expect_status 0
      expect_no_errors
      first=$(sed -n 1p <<<"$events")
      [ "$first" = "start ${named#*=}" ] || fail "cardhall $name began with '$first'"
      has_event "start CARDHALL.EXE" || fail "cardhall $name did not return to the launcher"
    done
    # The first game started made the launcher's default scheme; a scheme of the player's, in
    # whatever spelling, is kept.
    expect_scheme COLB
    rm "$player_dir/VIDEOCFG.DAT"
    printf 'COM\r\n' >"$player_dir/videocfg.dat"
    run "$root" "nqqx" golf
    expect_status 0
    [ ! -e "$player_dir/VIDEOCFG.DAT" ] || fail "VIDEOCFG.DAT made beside videocfg.dat"
    has_event "palette 0 1" || fail "golf did not take the player's scheme"
    ;;
  options)
    run "$root" "" --version
    expect_status 0
    grep -qx "cardhall [0-9]*\.[0-9]*\.[0-9]*" "$work/stdout" || fail "version: $(cat "$work/stdout")"
    run "$root" "" --help
    expect_status 0
    for game in canfield golf monte duchess frog; do
      grep -qw "$game" "$work/stdout" || fail "--help does not name $game"
    done
    for args in "chess" "--colour" "golf frog"; do
      # shellcheck disable=SC2086 # split on purpose
      run "$root" "" $args
      expect_status 2
      expect_one_error_about "cardhall:"
      [ -z "$events" ] || fail "cardhall $args started a program"
    done
    [ ! -e "$player_dir" ] || fail "options made the game directory"
    ;;
  comfort_options)
    # --deal and --winnable go with a game, in any order; a bad deal number, or a deal without a
    # game, starts nothing.
    for args in "golf --deal 1234" "--deal -5 golf --winnable" "--winnable" "frog --winnable"; do
      # shellcheck disable=SC2086 # split on purpose
      run "$root" "nqqx" $args
      expect_status 0
      expect_no_errors
      has_event "start CARDHALL.EXE" || fail "cardhall $args started nothing"
    done
    for args in "golf --deal" "golf --deal x" "golf --deal 2147483648" "golf --deal 1.5" \
      "--deal 7" "golf --deal 1 frog"; do
      # shellcheck disable=SC2086 # split on purpose
      run "$root" "" $args
      expect_status 2
      expect_one_error_about "cardhall:"
      [ -z "$events" ] || fail "cardhall $args started a program"
    done
    ;;
  xdg_and_second_player)
    # XDG_DATA_HOME, when absolute, decides the place; a relative one is ignored; every player
    # has a directory of their own.
    XDG_DATA_HOME=$work/data run "$root" "x"
    expect_status 0
    [ -L "$work/data/cardhall/CARDHALL.EXE" ] || fail "not made in XDG_DATA_HOME"
    [ ! -e "$player_dir" ] || fail "made in HOME as well"
    (cd "$work" && XDG_DATA_HOME=relative run "$root" "x" && [ ! -e "$work/relative" ]) ||
      fail "a relative XDG_DATA_HOME was used"
    printf 'EGA\r\n' >"$work/data/cardhall/VIDEOCFG.DAT"
    HOME=$work/other XDG_DATA_HOME=$work/other-data run "$root" "x"
    expect_status 0
    [ "$(cat "$work/other-data/cardhall/VIDEOCFG.DAT")" = "$(printf 'COLB\r')" ] ||
      fail "the second player did not get their own VIDEOCFG.DAT"
    [ "$(cat "$work/data/cardhall/VIDEOCFG.DAT")" = "$(printf 'EGA\r')" ] ||
      fail "the first player's VIDEOCFG.DAT changed"
    ;;
  unusable_directory)
    # A file where the game directory should be is one clear line and status 1.
    mkdir -p "$HOME/.local/share"
    printf 'keep\n' >"$player_dir"
    run "$root" "x"
    expect_status 1
    expect_one_error_about "cannot make or write the game directory"
    [ "$(cat "$player_dir")" = keep ] || fail "the file was changed"
    (unset HOME; run "$root" "x"; expect_status 1; expect_one_error_about "HOME")
    ;;
  solve)
    # The solver runs from the installed game directory and needs no game directory of the
    # player's.
    run "$root" "" solve frog --seed 1 --budget 5000
    expect_status 0
    [ "$(wc -l <"$work/stdout")" -eq 1 ] && grep -q "^winnable [0-9]* [0-9]* <" "$work/stdout" ||
      fail "cardhall solve frog --seed 1: $(cat "$work/stdout")"
    expect_one_error_about "cardhall solve frog: 1 deal: 1 winnable"
    run "$root" "" solve frog --deck "AH 2H"
    expect_status 2
    grep -q "^cardhall solve: --deck: 2 cards, not 104" <<<"$errors" || fail "bad deck: $errors"
    [ ! -e "$player_dir" ] || fail "cardhall solve made the game directory"
    ;;
  metadata)
    # The menu entry, the AppStream metadata, the icons and the manual page, as installed.
    share=$root/usr/share
    desktop=$(ls "$share"/applications/*.desktop)
    desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
    metainfo=$(ls "$share"/metainfo/*.metainfo.xml)
    appstreamcli validate --strict --no-net "$metainfo" >"$work/appstream" ||
      fail "appstreamcli validate: $(cat "$work/appstream")"
    grep -qF "<launchable type=\"desktop-id\">${desktop##*/}</launchable>" "$metainfo" ||
      fail "the metadata does not launch ${desktop##*/}"
    [ "$(grep -c "<li>" "$metainfo")" -eq "${#games[@]}" ] || fail "the metadata lists not five games"
    while IFS=$'\t' read -r name _ title; do
      grep -qx "Exec=cardhall $name" "$desktop" || fail "the menu entry has no action for $title"
    done <"$root/usr/libexec/cardhall/games.tsv"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[Desktop Action/s/^Exec=//p' "$desktop")
    [ -x "$root/usr/bin/$exec_line" ] || fail "Exec=$exec_line is not the installed command"
    for png in "$share"/icons/hicolor/*/apps/"$icon".png; do
      [ -f "$png" ] || fail "no icon $icon"
      size=${png%/apps/*}
      size=${size##*/}
      width=$(od -An -j16 -N4 -tu1 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
      height=$(od -An -j20 -N4 -tu1 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
      [ "${width}x$height" = "$size" ] || fail "$png is ${width}x$height"
    done
    [ -f "$share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no 48x48 icon"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man6/cardhall.6.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "manual page: $warnings"
    for game in canfield golf monte duchess frog; do
      zgrep -qw "$game" "$share/man/man6/cardhall.6.gz" || fail "the manual page does not name $game"
    done
    # Every setting of the headless machine's documentation is described.
    headless_md=$(dirname "$0")/../../docs/headless.md
    for setting in $(grep -o '^| `CARDKIT_[A-Z_]*' "$headless_md" | cut -c4-); do
      zgrep -q "^\.B.* $setting\b" "$share/man/man6/cardhall.6.gz" ||
        fail "packaging/cardhall.6.in does not describe $setting of docs/headless.md"
    done
    # Installed under the prefix /usr, it names the paths there (not the configured prefix).
    zgrep -qx ".I /usr/libexec/cardhall" "$share/man/man6/cardhall.6.gz" ||
      fail "the manual page does not name the installed game directory"
    ;;
  *)
    fail "no such case"
    ;;
esac
