# Sourced by the end-to-end scripts, the install test, under-x.sh and
# scripts/bench, after `set -euo pipefail`: a work folder removed at the end
# with the game, the X server and the window manager (or compositor) stopped,
# a failure that shows the game's output ($game_log), waiting for a condition
# or a window, an X server of its own, under E2E_WINDOW_MANAGER=openbox or
# icewm a window manager on it, and sway headless.

# Exits 77 (skipped) when one of the tools is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed (scripts/deps installs it)"; exit 77; }
  done
}

work="$(mktemp -d)"
# No session bus, as on a bare X server, and pointed at nothing so that
# libdbus fails at once: otherwise Qt's accessibility has it autolaunch one,
# forking the program while its threads decode pictures; the sanitizers'
# allocator is not locked across a fork, so the child can hang on a lock
# another thread held, and the program waits for it for good.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
game_log="$work/game.log"
xvfb=""
game=""
wm=""
finish() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAILED: $*" >&2
  echo "--- the program's output:" >&2
  cat "$game_log" >&2 2>/dev/null || true
  if [ -n "$xvfb" ]; then
    echo "--- the X server on ${DISPLAY:-?} ($(kill -0 "$xvfb" 2>/dev/null && echo running || echo ended)):" >&2
    cat "$work/xvfb.log" >&2 2>/dev/null || true
  fi
  exit 1
}

# Runs the command every 0.2 s until it succeeds; fails after 20 s.
await() {
  local what="$1"
  shift
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  fail "$what"
}

# Fails unless the game ends within 15 s (the message says what should have
# ended it), and with exit status 0.
expect_game_exit() {
  for _ in $(seq 150); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game" 2>/dev/null && fail "$1"
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# Starts an X server on a free display of that screen size ("1280x900") and
# makes it the DISPLAY, in place of the one started before.
start_xvfb() {
  stop_xvfb
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  await "the X server did not start" test -s "$work/display"
  export DISPLAY=":$(cat "$work/display")"
}

stop_xvfb() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  xvfb=""
}

# Under E2E_WINDOW_MANAGER=openbox (or icewm, with its taskbar at the
# bottom), starts that window manager on the display and waits until it
# manages windows (skipped without it); otherwise the bare server.
# E2E_TITLE_POINTS sets the size of openbox's title bar's font.
start_window_manager() {
  [ -n "${E2E_WINDOW_MANAGER:-}" ] || return 0
  case "$E2E_WINDOW_MANAGER" in openbox | icewm) ;; *) fail "unknown window manager '$E2E_WINDOW_MANAGER'" ;; esac
  require_tools "$E2E_WINDOW_MANAGER" xprop xwininfo
  local command=(icewm)
  if [ "$E2E_WINDOW_MANAGER" = openbox ]; then
    command=(openbox --sm-disable)
    if [ -n "${E2E_TITLE_POINTS:-}" ]; then
      # A taller title bar than openbox's own, as many desktops draw.
      sed '/<font place="\(Active\|Inactive\)Window">/,/<\/font>/ s|<size>[0-9]*</size>|<size>'"$E2E_TITLE_POINTS"'</size>|' \
        /etc/xdg/openbox/rc.xml >"$work/openbox-rc.xml"
      command+=(--config-file "$work/openbox-rc.xml")
    fi
  fi
  # A second try where the first one ended before it managed the screen
  # (seen once in a loaded parallel run, with nothing to say why).
  local try
  for try in 1 2; do
    "${command[@]}" >"$work/wm.log" 2>&1 &
    wm=$!
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$wm" 2>/dev/null || break
      sleep 0.2
    done
    echo "$E2E_WINDOW_MANAGER (try $try) did not start; its output:" >&2
    cat "$work/wm.log" >&2
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
  done
  wm=""
  fail "$E2E_WINDOW_MANAGER did not start"
}

# Starts sway headless (no GPU, no input devices) with one output of that
# size ("1600x1200"), and sets WAYLAND_DISPLAY, SWAYSOCK and, for XWayland
# clients, DISPLAY. sway runs only as an ordinary user: run as root, sway and
# every client of it run as nobody, through "${as_user[@]}" (empty otherwise).
# Skipped without sway or such a user.
start_sway() {
  require_tools sway swaymsg setpriv
  as_user=()
  local home="$work/sway-home"
  export XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$home" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  if [ "$(id -u)" -eq 0 ]; then
    id nobody >/dev/null 2>&1 || { echo "SKIPPED: sway refuses root, and there is no user nobody to run it"; exit 77; }
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
    chmod 711 "$work"
    chown nobody "$home" "$XDG_RUNTIME_DIR"
  fi
  printf 'output HEADLESS-1 resolution %s\nexec echo "$DISPLAY" >%s\n' "$1" "$XDG_RUNTIME_DIR/display" >"$work/sway.conf"
  chmod 644 "$work/sway.conf"
  HOME=$home WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${as_user[@]}" sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
  wm=$!
  await "sway did not start (see $work/sway.log)" test -s "$XDG_RUNTIME_DIR/display"
  WAYLAND_DISPLAY="$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-[0-9]* | grep -v '\.lock$' | head -n 1)")"
  SWAYSOCK="$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)"
  DISPLAY="$(cat "$XDG_RUNTIME_DIR/display")"
  export WAYLAND_DISPLAY SWAYSOCK DISPLAY
}

# The id of the visible window of that exact name, waiting for it.
wait_window() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Sets win_x, win_y, win_w, win_h to where the window's own area is on the
# screen (xwininfo's absolute position, right under a window manager too).
window_area() {
  local info
  info="$(xwininfo -id "$1")"
  win_x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  win_y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  win_w=$(awk '/Width:/ {print $2}' <<<"$info")
  win_h=$(awk '/Height:/ {print $2}' <<<"$info")
}

# Fails unless the window with the window manager's frame around it (title
# bar included) lies inside the screen.
expect_on_screen() {
  local left=0 right=0 top=0 bottom=0 extents screen_w screen_h
  window_area "$1"
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')"
  [ -n "$extents" ] && IFS=', ' read -r left right top bottom <<<"$extents"
  screen_w=$(xwininfo -root | awk '/Width:/ {print $2}')
  screen_h=$(xwininfo -root | awk '/Height:/ {print $2}')
  if [ $((win_x - left)) -lt 0 ] || [ $((win_y - top)) -lt 0 ] ||
    [ $((win_x + win_w + right)) -gt "$screen_w" ] || [ $((win_y + win_h + bottom)) -gt "$screen_h" ]; then
    fail "$2 (${win_w}x${win_h}+${win_x}+${win_y}, frame $left,$right,$top,$bottom) is not inside the ${screen_w}x${screen_h} screen"
  fi
}
