#!/usr/bin/env bash
# The viewer beside the real wizard, as a pupil meets it, at the scale the
# wizard picks for the screen, without and then with a window manager
# (openbox): F1 shows the help in the viewer, whose frame must lie inside the
# screen, be at most 900 x 700 screen pixels, and lie beside the wizard where
# 480 pixels are free there, else clear of the wizard's row of buttons. Then
# the wizard's Close button is clicked where it is on the screen, without
# raising the wizard first; the exit question must come. Without a window
# manager the viewer is first stopped (SIGSTOP) and F1 pressed again: the
# stopped one must go, one viewer show the help, and nothing of either stay
# once the wizard has ended. Neither program
# writes to the terminal. A picture of the whole screen with both windows
# goes to <build>/screenshots/viewer/<name>/ for each case.
# Usage (on a display): viewer_place.sh <build folder> <e2e_probe> <name>
set -euo pipefail
build="$1"
probe="$2"
name="$3"
shots="$build/screenshots/viewer/$name"
source "$(dirname "$0")/helpers.sh"
wm=""
cleanup_more() { [ -n "$wm" ] && kill "$wm" 2>/dev/null || true; }
fail_more() { cat "$work"/stderr-* "$work/openbox.log" >&2 2>/dev/null || true; }

# Every named window with its caption and process, for a failure's report.
list_windows() {
  for w in $(xdotool search --name '.' 2>/dev/null); do
    echo "$w \"$(xdotool getwindowname "$w" 2>/dev/null)\" $(xdotool getwindowpid "$w" 2>/dev/null)"
  done
}
# The screen position and size of window $1's client area (xdotool's
# position counts a window manager's frame twice).
client_rect() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print x, y, w, h }'
}
# The screen rectangle of window $1 with the window manager's frame: left
# top right bottom (right and bottom exclusive).
frame_rect() {
  local x y w h l=0 r=0 t=0 b=0 extents
  read -r x y w h < <(client_rect "$1")
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)"
  [ -n "$extents" ] && read -r l r t b <<<"$extents"
  echo $((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))
}
screen_size() { xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }'; }

help_title="$(sed -n 's:.*<title>\(.*\)</title>.*:\1:p' "$build/folivo.html" | head -1)"
read -r screen_w screen_h < <(screen_size)
mkdir -p "$work/Documents"
cd "$work/Documents"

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
    { list_windows >&2; fail "the wizard showed no window ($mode)"; }
  # The scale the wizard picked, from its width (592 pixels at scale 1).
  read -r _ _ sheet_w _ < <(client_rect "$sheet")
  scale="$(awk -v w="$sheet_w" 'BEGIN { printf "%g", w / 592 }')"
  case "$scale" in 1 | 1.25 | 1.5 | 1.75 | 2) ;; *) fail "the wizard is $sheet_w pixels wide, no scale of its own" ;; esac

  xdotool windowfocus --sync "$sheet" key F1
  poll 30 viewer_titled "$help_title" || fail "the viewer did not show the help ($mode)"
  sleep 1 # the window manager's frame and the last paint
  import -window root "$shots/$mode.png"

  # Where both are, in screen pixels.
  read -r wl wt wr wb < <(frame_rect "$sheet")
  read -r vl vt vr vb < <(frame_rect "$(viewer_window)")
  read -r sx sy _ _ < <(client_rect "$sheet")
  read -r _ by _ _ < <(FOLIVO_SCALE="$scale" "$probe" rect $IDD_WELCOME $IDC_EXIT) || fail "no Close button"
  buttons_top=$((sy + by))
  where="$mode, scale $scale: wizard $wl,$wt-$wr,$wb (buttons from $buttons_top), viewer $vl,$vt-$vr,$vb"
  echo "$where"
  ((vl >= 0 && vt >= 0 && vr <= screen_w && vb <= screen_h)) || fail "the viewer leaves the screen: $where"
  ((vr - vl <= 900 && vb - vt <= 700)) || fail "the viewer is larger than 900 x 700: $where"
  ((vr - vl >= 480)) || fail "the viewer is narrower than 480: $where"
  beside=$((vl >= wr || vr <= wl))
  if ((wl >= 480 || screen_w - wr >= 480)); then
    ((beside)) || fail "480 pixels are free beside the wizard, but the viewer covers it: $where"
  elif ((!beside)); then
    ((vb <= buttons_top || vt >= wb)) || fail "the viewer covers the wizard's buttons: $where"
  fi

  stopped=""
  if [ "$mode" = plain ]; then
    stopped="$(xdotool getwindowpid "$(viewer_window)")"
    kill -STOP "$stopped"
    xdotool windowfocus --sync "$sheet" key F1
    poll 30 bash -c "! kill -0 $stopped 2>/dev/null" || fail "the stopped viewer was not ended"
    poll 30 viewer_titled "$help_title" || fail "no viewer showed the help after the stopped one"
    [ "$(xdotool search --onlyvisible --classname folivo-viewer | wc -l)" = 1 ] || fail "more than one viewer"
    viewer="$(xdotool getwindowpid "$(viewer_window)")"
  fi

  # The Close button, clicked where it is on the screen, wherever the
  # viewer went.
  read -r x y w h < <(FOLIVO_SCALE="$scale" "$probe" rect $IDD_WELCOME $IDC_EXIT) || fail "no Close button"
  xdotool mousemove --sync $((sx + x + w / 2)) $((sy + y + h / 2)) click 1
  poll 30 has_other_window Folivo || fail "the click on Close did not reach the wizard ($mode)"
  dialog="$(other_window Folivo)"
  read -r x y w h < <(FOLIVO_SCALE="$scale" "$probe" rect $IDD_EXIT_CONFIRM $IDOK) || fail "no OK button"
  xdotool windowraise "$dialog" mousemove --sync --window "$dialog" $((x + w / 2)) $((y + h / 2)) click 1
  poll 20 bash -c "! kill -0 $pid 2>/dev/null" || fail "the wizard did not end ($mode)"
  wait "$pid" || fail "the wizard ended with status $? ($mode)"
  pid=""
  poll 20 no_viewer || fail "the viewer stayed open ($mode)"
  if [ -n "$stopped" ]; then
    # The viewers' own processes (the web engine's) end with them.
    poll 20 bash -c "! pgrep -s $stopped >/dev/null && ! pgrep -s $viewer >/dev/null" ||
      fail "processes of a viewer stayed: $(ps -o pid=,comm= -s "$stopped,$viewer")"
  fi
  [ -s "$FOLIVO_MESSAGE_LOG" ] && fail "unexpected messages ($mode)"
  [ -s "$work/stderr-$mode" ] && fail "written to the terminal ($mode): $(cat "$work/stderr-$mode")"
done
echo "viewer placement ($name): the wizard stayed reachable with and without a window manager"
