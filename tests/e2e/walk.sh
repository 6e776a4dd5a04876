#!/usr/bin/env bash
# A pupil's road through the real wizard and viewer, driven by X input
# events: the help opened, a new project named in a fresh folder, its type
# and style chosen, its first page viewed, the wizard left. After each step the project file
# and the page files on disk are checked; every page and dialog met is
# written to <build>/screenshots/e2e/; the pages at the end go through the
# HTML checker where it can run.
# Usage (on a display): walk.sh <build folder> <e2e_probe> <source folder>
set -euo pipefail
build="$1"
probe="$2"
source="$3"
shots="$build/screenshots/e2e"
work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/messages.log" ] && echo "messages: $(cat "$work/messages.log")" >&2
  exit 1
}
rm -rf "$shots"
mkdir -p "$shots"

# Runs a command every tenth of a second until it succeeds, at most $1 s.
poll() {
  local limit=$(($1 * 10))
  shift
  for ((i = 0; i < limit; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
visible_windows() { xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null || true; }
# A visible window of the wizard other than the sheet, by its caption.
other_window() {
  for w in $(visible_windows); do
    [ "$w" != "$sheet" ] && [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && echo "$w" && return 0
  done
  return 1
}
has_other_window() { other_window "$1" >/dev/null; }
gone() { ! has_other_window "$1"; }
window_hash() { xdotool windowraise "$1" && import -window "$1" rgb:- 2>/dev/null | md5sum; }
changed_from() { [ "$(window_hash "$1")" != "$2" ]; }

# There is no window manager: a window is raised before it is shot or
# clicked, so that no other window covers it.
shot() {
  xdotool windowraise "$1"
  import -window "$1" "$shots/$2.png"
}
# Clicks at (dx, dy) pixels inside a control of a template shown in window.
click_at() {
  local window="$1" template="$2" control="$3" x y w h
  read -r x y w h < <("$probe" rect "$template" "$control") || fail "no control $control in template $template"
  xdotool windowraise "$window" mousemove --sync --window "$window" $((x + ${4:-w / 2})) $((y + ${5:-h / 2})) click 1
}
# Clicks a control of the sheet's page and waits until the sheet shows
# something else.
click_page() {
  local before
  before="$(window_hash "$sheet")"
  click_at "$sheet" "$@"
  poll 10 changed_from "$sheet" "$before" || fail "nothing changed after control $2 of template $1"
}
expect_project() {
  local got
  got="$("$probe" project "$build/folivo" "$project_file")" || fail "project check: $got"
  [ "$got" = "$1" ] || fail "project file holds \"$got\", expected \"$1\""
}

# Template ids and control ids of the road.
IDD_WELCOME=102 IDD_NAME_PROJECT=103 IDD_PROJECT_TYPE=104 IDD_PAGE_BUILDER=106 IDD_STYLE=212
IDD_BEFORE_START=229 IDD_EXIT_CONFIRM=239
IDC_NEW_PROJECT_PICTURE=1002 IDC_NEWSLETTER=1004 IDC_FOLDER_PICTURE=1007 IDC_NEXT=2000
IDC_VIEW_PAGE=2003 IDC_EXIT=2016 IDC_THIRD_STYLE=1204 IDOK=1

# A runtime folder of its own: the wizard finds a running viewer through it,
# and one of another run must not answer.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export FOLIVO_MESSAGE_LOG="$work/messages.log"
: >"$FOLIVO_MESSAGE_LOG"
mkdir -p "$work/Documents"
cd "$work/Documents"
"$build/folivo" &
pid=$!
sheet="$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^Folivo$' | head -1)" ||
  fail "the wizard showed no window"
shot "$sheet" welcome

# F1 opens the help file in the viewer.
viewer_window() { xdotool search --onlyvisible --classname folivo-viewer 2>/dev/null | head -1; }
viewer_titled() { [ -n "$(viewer_window)" ] && [ "$(xdotool getwindowname "$(viewer_window)")" = "$1" ]; }
xdotool windowfocus --sync "$sheet" key F1
poll 30 viewer_titled "Folivo Help" || fail "F1 showed no help"
sleep 0.5 # the title comes with the load; let the last paint land for the picture
shot "$(viewer_window)" help

click_page $IDD_WELCOME $IDC_NEW_PROJECT_PICTURE 30 30
shot "$sheet" name_project

# The folder dialog: its name box has the focus.
click_at "$sheet" $IDD_NAME_PROJECT $IDC_FOLDER_PICTURE 30 30
poll 10 has_other_window "Create Folder" || fail "no folder dialog"
dialog="$(other_window "Create Folder")"
shot "$dialog" create_folder
xdotool windowfocus --sync "$dialog" type --delay 20 "Space Trip"
xdotool key Return
project_file="$work/Documents/Space Trip/Space Trip.fvw"
poll 10 test -f "$project_file" || fail "no project file after the folder dialog"
poll 10 gone "Create Folder" || fail "the folder dialog stayed"
expect_project "type 0 style 0
no pages"
shot "$sheet" name_project_named

click_page $IDD_NAME_PROJECT $IDC_NEXT
shot "$sheet" before_start
click_page $IDD_BEFORE_START $IDC_NEXT
shot "$sheet" project_type
click_page $IDD_PROJECT_TYPE $IDC_NEWSLETTER
shot "$sheet" project_type_newsletter
click_page $IDD_PROJECT_TYPE $IDC_NEXT
shot "$sheet" style
click_page $IDD_STYLE $IDC_THIRD_STYLE 40 40
shot "$sheet" style_third
click_page $IDD_STYLE $IDC_NEXT
shot "$sheet" page_builder

# View Page writes the pages and shows the first one in the real viewer,
# which takes the page's title once it is loaded.
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_VIEW_PAGE
poll 10 test -f "$work/Documents/Space Trip/index.htm" || fail "View Page wrote no page"
expect_project "type 1 style 2"
title="$(sed -n 's:.*<title>\(.*\)</title>.*:\1:p' "$work/Documents/Space Trip/index.htm" | head -1)"
poll 30 viewer_titled "$title" || fail "the viewer did not show the page titled \"$title\""
sleep 0.5
shot "$(viewer_window)" viewer_page1

# Exit, confirmed: the wizard saves, ends and closes the viewer it started.
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_EXIT
poll 10 has_other_window Folivo || fail "no exit question"
dialog="$(other_window Folivo)"
shot "$dialog" exit_confirm
click_at "$dialog" $IDD_EXIT_CONFIRM $IDOK
poll 20 bash -c "! kill -0 $pid 2>/dev/null" || fail "the wizard did not end"
wait "$pid" || fail "the wizard ended with status $?"
pid=""
no_viewer() { [ -z "$(viewer_window)" ]; }
poll 20 no_viewer || fail "the viewer stayed open"
expect_project "type 1 style 2"
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "the wizard reported something"

"$source/scripts/check-html" "$work/Documents/Space Trip" || fail "the pages did not pass the HTML checker"
echo "walk passed; screenshots in $shots"
