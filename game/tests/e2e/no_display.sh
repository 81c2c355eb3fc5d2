#!/usr/bin/env bash
# Started where there is no display to show on: the game ends at once with
# status 1 and one line on standard error that says it needs a graphical
# desktop and what the display variable it looked at holds; no abort, no core
# file. Runs: DISPLAY and WAYLAND_DISPLAY unset; DISPLAY naming no X server;
# Qt's wayland platform asked for with WAYLAND_DISPLAY naming no compositor
# (where that platform is installed).
# Usage: no_display.sh <bundle folder>
set -euo pipefail

bundle="$(cd "$1" && pwd)"
source "$(dirname "$0")/../../../testsupport/e2e.sh"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
ulimit -c unlimited
cd "$work"

# A display number that no X server holds.
free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done

# run_without <what> <the line's parenthesis> <variable=value...>
run_without() {
  local what="$1" expected="$2" status=0
  shift 2
  env "$@" timeout 60 "$bundle/bin/Nubrello" >"$work/game.out" 2>"$game_log" || status=$?
  [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
  [ "$(wc -l <"$game_log")" -eq 1 ] || fail "$what: not one line on standard error"
  grep -qxF "Nubrello needs a graphical desktop and found none ($expected)." "$game_log" ||
    fail "$what: the line does not say what was looked at ($expected)"
  [ ! -s "$work/game.out" ] || fail "$what: something on standard output"
  if compgen -G "$work/core*" >/dev/null; then fail "$what: a core file was left"; fi
  echo "$what: status $status: $(cat "$game_log")"
}

run_without "no display variable" "DISPLAY is not set"
run_without "DISPLAY naming no server" "DISPLAY is \":$free_display\"" DISPLAY=":$free_display"
if find /usr/lib /usr/local/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null | grep -q .; then
  run_without "WAYLAND_DISPLAY naming no compositor" \
    "QT_QPA_PLATFORM is \"wayland\", WAYLAND_DISPLAY is \"nubrello-none\"" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nubrello-none
else
  echo "Qt's wayland platform is not installed: its run is left out"
fi
