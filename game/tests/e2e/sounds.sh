#!/usr/bin/env bash
# What a player hears, from the first sound of the run on: the built program
# in a real X server plays into a PulseAudio server of its own, whose null
# sink's output is recorded. A game of two items: the first served (pop) and
# dropped on a box of another group (buzz), the second served (pop) and
# dropped on its own box (bell), then the end window's applause (threshold 0,
# music off). The recording must hold each of those sounds whole, in order.
#
# Usage: sounds.sh <bundle folder> <FoodMatch program> <folder for the screenshots and the recording>
#                  <WritePreferences program>
# Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail

bundle=$1
matcher=$2
shots=$3
writeprefs=$4
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../../testsupport/e2e.sh"
source "$here/board.sh"
require_tools Xvfb xdotool xwininfo import convert python3 pulseaudio pactl parecord

mkdir -p "$shots"
rm -f "$shots"/*.png "$shots"/sounds.wav
home="$work/home"
pulse="$work/pulse"
mkdir -p "$pulse"

# The sink mixes at the sounds' own format and never rewinds, so that what
# reaches its monitor is what the device would play, sample for sample.
PULSE_RUNTIME_PATH=$pulse pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  -L "module-native-protocol-unix socket=$pulse/native auth-anonymous=1" \
  -L "module-null-sink sink_name=speaker format=s16le channels=1 rate=44100 norewinds=1" >"$work/pulse.log" 2>&1 &
server=$!
recorder=""
stop_sound() {
  [ -n "$recorder" ] && kill -INT "$recorder" 2>/dev/null && wait "$recorder" 2>/dev/null || true
  kill "$server" 2>/dev/null || true
  finish
}
trap stop_sound EXIT
export PULSE_SERVER="unix:$pulse/native" PULSE_RUNTIME_PATH=$pulse
await "the PulseAudio server did not start: $(cat "$work/pulse.log")" pactl info
pactl set-default-sink speaker
parecord --latency-msec=20 -d speaker.monitor --format=s16le --rate=44100 --channels=1 --file-format=wav \
  "$shots/sounds.wav" &
recorder=$!

start_xvfb 1280x1024
# Applause at any score, no music.
mkdir -p "$home/.config"
"$writeprefs" "$home/.config/NubrelloPrefs" 0 1 1
start_game() {
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home \
    "$bundle/bin/Nubrello" >"$game_log" 2>&1 &
  game=$!
}
start_game
# One start in about ten full runs found no display on a server that had just
# started (not seen alone in a hundred); this run is about what is heard, so
# such a start is told and tried once more. The start itself is the other runs'.
if ! main=$(wait_window Nubrello) && ! kill -0 "$game" 2>/dev/null && grep -q "needs a graphical desktop" "$game_log"; then
  echo "the game found no display on $DISPLAY (X server $(kill -0 "$xvfb" && echo running || echo ended)); starting it again:" >&2
  cat "$game_log" "$work/xvfb.log" >&2
  start_game
  main=$(wait_window Nubrello) || fail "the main window did not appear"
fi
[ -n "${main:-}" ] || fail "the main window did not appear"
sleep 1
content_of "$main" 800
click 432 72
xdotool type 2
click 569 116
declare -a groups
for box in 0 1 2; do
  sample=$(food_shown 01-dealt box "$box") || fail "box $box shows no food of the catalogue"
  groups[$box]=${sample:0:1}
done

# Serves an item, waits for its pop to end, and drops it on a box of its own
# group (right) or of another (wrong); the bell or buzz then sounds alone.
serve_and_drop() {
  local basket target=-1 box key
  basket=$(look 01-dealt 380 525 240 190)
  click 500 640
  for _ in $(seq 20); do
    shot "$1-served"
    [ "$(look "$1-served" 380 525 240 190)" != "$basket" ] && break
    sleep 0.5
  done
  sleep 1
  press 500 650
  glide 500 650 500 350
  key=$(food_shown "$1-dragging" drag 0 -300) || fail "item $1: the drag shows no food of the catalogue"
  for box in 0 1 2; do
    if { [ "$2" = right ] && [ "${groups[$box]}" = "${key:0:1}" ]; } ||
      { [ "$2" = wrong ] && [ "${groups[$box]}" != "${key:0:1}" ]; }; then
      target=$box
    fi
  done
  glide 500 350 "$((box_x[target] + 150))" "$((box_y[target] + 120))"
  xdotool mouseup 1
  echo "item $1: $key dropped on box $target ($2)"
}

serve_and_drop 1 wrong
sleep 2
serve_and_drop 2 right
wait_window "We're out of food!" >/dev/null || fail "no end window after the last item"
# The applause's length, and what the server holds back before it reaches
# the monitor.
sleep 5
kill -INT "$recorder"
wait "$recorder" || true
recorder=""

sounds=()
for name in pop buzz pop Bell2 children; do sounds+=("$bundle/Resources/$name.wav"); done
python3 "$here/sounds_heard.py" "$shots/sounds.wav" "${sounds[@]}" ||
  fail "a sound was not heard whole (the recording is $shots/sounds.wav)"
echo "every sound heard whole, from the first pop on"
