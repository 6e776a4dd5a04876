#!/usr/bin/env bash
# The viewer beside the real wizard, as a pupil meets it, without and then
# with a window manager (openbox): F1 shows the help in the viewer, and the
# wizard's Close button is clicked where it is on the screen, without raising
# the wizard first; the exit question must come, so the viewer left the
# button free. Neither program writes to the terminal. A picture of the whole screen with both windows goes to
# <build>/screenshots/viewer/ for each case.
# Usage (on a display): viewer_place.sh <build folder> <e2e_probe> <name>
set -euo pipefail
build="$1"
probe="$2"
name="$3"
shots="$build/screenshots/viewer"
work="$(mktemp -d)"
pid=""
wm=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL ($name, ${mode:-}): $*" >&2
  [ -s "$work/messages.log" ] && echo "messages: $(cat "$work/messages.log")" >&2
  cat "$work"/stderr-* "$work/openbox.log" >&2 2>/dev/null || true
  exit 1
}
mkdir -p "$shots"

poll() {
  local limit=$(($1 * 10))
  shift
  for ((i = 0; i < limit; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
viewer_window() { xdotool search --onlyvisible --classname folivo-viewer 2>/dev/null | head -1; }
viewer_titled() { [ -n "$(viewer_window)" ] && [ "$(xdotool getwindowname "$(viewer_window)")" = "$1" ]; }
no_viewer() { [ -z "$(viewer_window)" ]; }
# A visible window of the wizard other than the sheet, by its caption.
other_window() {
  for w in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
    [ "$w" != "$sheet" ] && [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && echo "$w" && return 0
  done
  return 1
}
has_other_window() { other_window "$1" >/dev/null; }
# Every named window with its caption and process, for a failure's report.
list_windows() {
  for w in $(xdotool search --name '.' 2>/dev/null); do
    echo "$w \"$(xdotool getwindowname "$w" 2>/dev/null)\" $(xdotool getwindowpid "$w" 2>/dev/null)"
  done
}
# The screen position of window $1's client area (xdotool's counts a
# window manager's frame twice).
window_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'
}

export FOLIVO_SCALE=1
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export FOLIVO_MESSAGE_LOG="$work/messages.log"
: >"$FOLIVO_MESSAGE_LOG"
mkdir -p "$work/Documents"
cd "$work/Documents"
help_title="$(sed -n 's:.*<title>\(.*\)</title>.*:\1:p' "$build/folivo.html" | head -1)"
IDD_WELCOME=102 IDD_EXIT_CONFIRM=239 IDC_EXIT=2016 IDOK=1

for mode in plain openbox; do
  if [ "$mode" = openbox ]; then
    command -v openbox >/dev/null || fail "openbox is not installed"
    # Its settings and cache of its own: runs on other displays must not meet.
    XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    poll 10 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window" || fail "openbox did not start"
    # It announces itself before it has finished starting; a window mapped
    # in between may stay unmanaged.
    sleep 2
  fi
  # The wizard and the viewer it starts share this standard error.
  "$build/folivo" 2>"$work/stderr-$mode" &
  pid=$!
  sheet="$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^Folivo$' | head -1)" ||
    { list_windows >&2; fail "the wizard showed no window"; }

  xdotool windowfocus --sync "$sheet" key F1
  poll 30 viewer_titled "$help_title" || fail "the viewer did not show the help"
  sleep 1 # the window manager's frame and the last paint
  import -window root "$shots/$name-$mode.png"

  # The Close button, clicked where it is on the screen, wherever the
  # viewer went.
  read -r x y w h < <("$probe" rect $IDD_WELCOME $IDC_EXIT) || fail "no Close button"
  read -r ox oy < <(window_origin "$sheet")
  xdotool mousemove --sync $((ox + x + w / 2)) $((oy + y + h / 2)) click 1
  poll 30 has_other_window Folivo || fail "the click on Close did not reach the wizard"
  dialog="$(other_window Folivo)"
  read -r x y w h < <("$probe" rect $IDD_EXIT_CONFIRM $IDOK) || fail "no OK button"
  xdotool windowraise "$dialog" mousemove --sync --window "$dialog" $((x + w / 2)) $((y + h / 2)) click 1
  poll 20 bash -c "! kill -0 $pid 2>/dev/null" || fail "the wizard did not end"
  wait "$pid" || fail "the wizard ended with status $?"
  pid=""
  poll 20 no_viewer || fail "the viewer stayed open"
  [ -s "$FOLIVO_MESSAGE_LOG" ] && fail "unexpected messages"
  [ -s "$work/stderr-$mode" ] && fail "written to the terminal: $(cat "$work/stderr-$mode")"
done
echo "viewer placement ($name): the wizard stayed reachable with and without a window manager"
