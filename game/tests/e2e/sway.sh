#!/usr/bin/env bash
# A modal window never lost behind the window it blocks, under sway, which
# leaves stacking to the program and by default only marks a window urgent
# when it asks to be activated: sway headless, the program on Qt's wayland
# platform or (with "xwayland") through XWayland, a virtual pointer
# (pointer.py) and a virtual keyboard (wtype).
# The first start: a click on the board while the preferences editor is up;
# the editor is still the focused top window, is seen above the board and
# takes typing (its field shows the digits, Return saves and closes it).
# Then a game of one item to its end, Quit in the end window, and a click on
# the end window while the quit confirmation is up: the confirmation is still
# the focused top window, is seen, and Return in it quits (exit status 0).
# The confirmation, which has no title bar, gets no decoration from sway.
#
# Usage: sway.sh <bundle folder> <folder for the screenshots> [xwayland]
# Exits 77 (skipped) without sway, wtype, grim, ImageMagick, Qt's wayland
# platform (or Xwayland), or a user other than root to run sway as.
set -euo pipefail

bundle=$1
shots=$2
mode=${3:-wayland}
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../../testsupport/e2e.sh"
require_tools sway swaymsg wtype grim convert python3
if [ "$mode" = xwayland ]; then
  require_tools Xwayland
  platform=xcb
else
  plugins="$(find /usr/lib /usr/local/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null | head -n 1)"
  [ -n "$plugins" ] || { echo "SKIPPED: Qt's wayland platform is not installed (scripts/deps installs qt6-wayland)"; exit 77; }
  platform=wayland
fi

mkdir -p "$shots"
rm -f "$shots"/*.png
start_sway 1600x1200
"${as_user[@]}" test -x "$bundle/bin/Nubrello" ||
  { echo "SKIPPED: ${as_user[*]:+the user nobody }cannot run $bundle/bin/Nubrello"; exit 77; }

home="$work/home"
mkdir -p "$home"
[ ${#as_user[@]} -eq 0 ] || chown nobody "$home"
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share QT_QPA_PLATFORM=$platform \
  QT_LOGGING_RULES="rb.window.debug=true" "${as_user[@]}" "$bundle/bin/Nubrello" >"$game_log" 2>&1 &
game=$!

# The pointer lives as long as this script; each command waits for its "ok".
coproc pointer { python3 "$here/pointer.py" 1600 1200 2>"$work/pointer.log"; }
read -r -t 20 answer <&"${pointer[0]}" && [ "$answer" = ready ] || fail "no virtual pointer: $(cat "$work/pointer.log")"
point() {
  echo "$*" >&"${pointer[1]}"
  read -r -t 20 answer <&"${pointer[0]}" || fail "the virtual pointer did not answer '$*'"
}
# Types into the focused window; the pause lets the program take the new
# keyboard before its first key.
type_keys() { wtype -s 300 "$@"; }
shot() { grim - >"$shots/$1.png"; }

# Sets win_x, win_y, win_w, win_h to where the window of that title shows its
# surface, focused to 1 when it has the keyboard, top to 1 when no window is
# stacked above it, and border to what sway draws around it ("normal" a title
# bar, "csd" nothing: the client's own); fails when there is no such window.
sway_window() {
  local found
  found="$(swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, stack):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child, node.get("floating_nodes", []))
    if node.get("name") == sys.argv[1] and node.get("pid"):
        yield node, stack
for node, stack in walk(json.load(sys.stdin), []):
    outer, inner = node["rect"], node["window_rect"]
    top = not stack or stack[-1] is node
    print(outer["x"] + inner["x"], outer["y"] + inner["y"], inner["width"], inner["height"],
          int(node["focused"]), int(top), node["border"])
' "$1")"
  [ -n "$found" ] || return 1
  read -r win_x win_y win_w win_h focused top border <<<"$found"
}
# The window of that title is the focused top window.
in_front() { sway_window "$1" && [ "$focused" = 1 ] && [ "$top" = 1 ]; }
# Waits until the window of that title is the focused top window; else fails
# with what sway shows (windows bottom to top, * the focused one) and a screenshot.
expect_in_front() {
  for _ in $(seq 100); do
    in_front "$1" && return 0
    sleep 0.2
  done
  shot failed
  fail "$2 (sway shows $(swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
    if node.get("pid"):
        yield node["name"] + ("*" if node["focused"] else "")
print(", ".join(walk(json.load(sys.stdin))))'); $shots/failed.png)"
}
# Sets ox, oy to the origin of the content of the window (of that designed
# height, below its menu bar).
content_of() {
  sway_window "$1" || fail "no window '$1'"
  ox=$win_x
  oy=$((win_y + win_h - $2))
}
click() { point click $((ox + $1)) $((oy + $2)); sleep 0.3; }
# The share of that rectangle of the content that shows the windows' grey
# (239, 239, 239): what the board never shows.
grey_share() {
  convert "$shots/$1.png" -crop "$4x$5+$((ox + $2))+$((oy + $3))" +repage \
    -fill white -opaque "rgb(239,239,239)" -fill black +opaque white -format '%[fx:mean]' info:
}
# The darkest grey level in that rectangle of the content (text is dark).
darkest() {
  convert "$shots/$1.png" -crop "$4x$5+$((ox + $2))+$((oy + $3))" +repage -colorspace Gray -format '%[fx:minima]' info:
}
seen() { shot "$1" && awk -v share="$(grey_share "$@")" 'BEGIN { exit !(share > 0.6) }'; }
typed() { shot 02-editor-typed && [ "$(darkest 02-editor-typed 186 117 25 16)" != 1 ]; }
gone() { ! sway_window "$1"; }

# The first start: the preferences editor over the board.
expect_in_front Preferences "the first start shows no preferences editor"
content_of Nubrello 800
board_x=$ox board_y=$oy
# Each command of the pointer returns once sway has taken it: sway has
# raised and focused the board by then, and the program must answer.
point move $((board_x + 500)) $((board_y + 700))
click 150 600
expect_in_front Preferences "after a click on the board the editor is not the focused top window"
content_of Preferences 236
await "the editor is not seen above the board ($shots/01-editor-after-click.png)" seen 01-editor-after-click 20 190 259 40
[ "$(darkest 01-editor-after-click 186 117 25 16)" = 1 ] || fail "the editor's field is not empty before typing"
type_keys 42
await "the editor's field does not show what was typed ($shots/02-editor-typed.png)" typed
type_keys -k Return
await "Return in the editor did not save the preferences" test -s "$home/.config/NubrelloPrefs"
await "the editor stayed open after Return" gone Preferences
echo "first start: after a click on the board the editor was the focused top window, showed the digits typed and saved on Return"

# A game of one item: the welcome sheet, the basket, a drop on a box.
ox=$board_x oy=$board_y
click 432 72
type_keys 1 -k Return
sleep 0.5
click 500 640
sleep 1
point move $((ox + 500)) $((oy + 650))
point press
for step in $(seq 1 12); do
  point move $((ox + 500 - 305 * step / 12)) $((oy + 650 - 357 * step / 12))
  sleep 0.04
done
sleep 0.4
point release
await "no end window after the only item" sway_window "We're out of food!"
sleep 0.5
content_of "We're out of food!" 134
# Quit, once more where the drag that ended kept the first click (XWayland).
for _ in 1 2 3; do
  click 238 104
  sleep 1
  sway_window Untitled && break
done
await "Quit in the end window asked nothing" sway_window Untitled
expect_in_front Untitled "the quit confirmation is not the focused top window"
# Without a title bar it asks for no decoration, and sway draws none.
[ "$border" = csd ] || fail "sway frames the quit confirmation ($border), which has no title bar"
content_of "We're out of food!" 134
click 136 104
expect_in_front Untitled "after a click on the end window the quit confirmation is not the focused top window"
content_of Untitled 80
await "the quit confirmation is not seen ($shots/03-confirmation-after-click.png)" seen 03-confirmation-after-click 0 0 281 10
type_keys -k Return
expect_game_exit "Return in the quit confirmation did not quit"
echo "end of game: after a click on the end window the quit confirmation was the focused top window and quit on Return"
