#!/usr/bin/env bash
# Runs the screen pictures program on the display it is given, with openbox
# as the window manager when asked, at the scale the program chooses or at
# the one given.
# Usage (on a display): screens.sh <program> <folder> [openbox|none] [scale]
set -euo pipefail
program="$1"
folder="$2"
wm=""
work="$(mktemp -d)"
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$folder"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
if [ "${3:-}" = openbox ]; then
  command -v openbox >/dev/null || { echo "openbox is not installed" >&2; exit 1; }
  # Its settings and cache of its own: runs on other displays must not meet.
  XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for ((i = 0; i < 100; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  # It announces itself before it has finished starting; a window mapped in
  # between may stay unmanaged.
  sleep 2
  export FOLIVO_WINDOW_MANAGER=openbox
fi
unset FOLIVO_SCALE QT_SCALE_FACTOR
[ -n "${4:-}" ] && export FOLIVO_SCALE="$4"
"$program" "$folder"
