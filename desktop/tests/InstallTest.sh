#!/usr/bin/env bash
# Installs the build into a prefix of its own and checks what a desktop needs
# there (the nubrello command, the desktop entry, the icon at every size); then,
# in an X server of its own, starts the game until its board has painted once:
# as a desktop starts it, by the entry's Exec line, and after moving the prefix
# elsewhere, through a link to its command on the PATH.
# Usage: InstallTest.sh <cmake> <build folder> <WritePreferences program>.
# Exits 77 (skipped) without Xvfb.
set -euo pipefail

cmake="$1"
build="$2"
writeprefs="$3"
source "$(dirname "$0")/../../testsupport/e2e.sh"
require_tools Xvfb identify

# Named, the component writes its own manifest and leaves the build's
# install_manifest.txt, the list of the user's own install, alone.
"$cmake" --install "$build" --prefix "$work/prefix" --component Unspecified >"$work/install.log" ||
  { cat "$work/install.log"; fail "the install"; }

[ -x "$work/prefix/bin/nubrello" ] || fail "no nubrello command in bin/"
[ -x "$work/prefix/Nubrello/bin/Nubrello" ] || fail "no program in the bundle"
[ -f "$work/prefix/Nubrello/Plugins/KWXFonts.so" ] || fail "no plug-in in the bundle"
[ -f "$work/prefix/share/applications/nubrello.desktop" ] || fail "no desktop entry"
icons="$work/prefix/share/icons/hicolor"
for size in 48 64 128 256; do
  icon="$icons/${size}x$size/apps/nubrello.png"
  [ -f "$icon" ] || fail "no icon at $size pixels"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "the $size-pixel icon is $(identify -format '%wx%h' "$icon")"
done
grep -q '<svg' "$icons/scalable/apps/nubrello.svg" 2>/dev/null || fail "no scalable icon"

start_xvfb 1280x1024

# Preferences saved once, so that the first window is the board, not the editor.
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
"$writeprefs" "$work/config/NubrelloPrefs" 0.5 1 1

# Runs the command from / until the first paint; fails unless it ends cleanly.
start_game() {
  local status=0
  (
    cd /
    env -u QT_QPA_PLATFORM PATH="$work/path:$PATH" HOME="$work/home" \
      XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" RB_QUIT_AT_FIRST_PAINT=1 \
      timeout 60 "$@"
  ) >"$game_log" 2>&1 || status=$?
  cat "$game_log"
  [ "$status" -eq 0 ] || fail "$* ended with status $status before its board painted"
  if grep -q '^rb: unhandled' "$game_log"; then fail "$*: the game raised an exception"; fi
  echo "$*: the board painted"
}

command="$(sed -n 's/^Exec=//p' "$work/prefix/share/applications/nubrello.desktop")"
[ "$command" = "$work/prefix/bin/nubrello" ] || fail "the entry starts '$command'"
start_game "$command"

mv "$work/prefix" "$work/moved"
mkdir -p "$work/path"
ln -s "$work/moved/bin/nubrello" "$work/path/nubrello"
start_game nubrello
