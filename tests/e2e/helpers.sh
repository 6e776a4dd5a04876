# Helpers of the end-to-end scripts, driving the real wizard with X input
# events. A script sets build, probe and shots (its pictures' folder, emptied
# here) and sources this file, which makes the scratch folder work, removed at
# the end with the wizard whose process is in pid (and whatever the script's
# own cleanup_more ends), and gives the run a runtime folder and a message log
# of its own; a failure also reports what the script's fail_more prints. The helpers use sheet (the wizard's window) and project_file,
# and name templates and controls by the ids at the end.

work="$(mktemp -d)"
pid=""
wm=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  if declare -F cleanup_more >/dev/null; then cleanup_more; fi
  rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$shots"
mkdir -p "$shots"
# The wizard finds a running viewer through the runtime folder: one of
# another run must not answer. Message boxes are written to the log and
# answered at once.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export FOLIVO_MESSAGE_LOG="$work/messages.log"
: >"$FOLIVO_MESSAGE_LOG"

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/messages.log" ] && echo "messages: $(cat "$work/messages.log")" >&2
  if declare -F fail_more >/dev/null; then fail_more; fi
  exit 1
}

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

# Starts openbox as the window manager, with settings and a cache of its
# own (runs on other displays must not meet), ended with the run.
start_openbox() {
  command -v openbox >/dev/null || fail "openbox is not installed"
  XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  poll 10 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" ||
    fail "openbox did not start"
  # It announces itself before it has finished starting; a window mapped in
  # between may stay unmanaged.
  sleep 2
}

# There is no window manager: a window is raised before it is shot or
# clicked, so that no other window covers it.
shot() {
  xdotool windowraise "$1"
  import -window "$1" "$shots/$2.png"
}
# Clicks at (dx, dy) pixels inside a control of a template shown in window.
# The pointer leaves first: a synced move to where it already is waits for a
# motion that never comes, and the click lands late.
click_at() {
  local window="$1" template="$2" control="$3" x y w h
  read -r x y w h < <("$probe" rect "$template" "$control") || fail "no control $control in template $template"
  xdotool mousemove 0 0 windowraise "$window" mousemove --sync --window "$window" \
    $((x + ${4:-w / 2})) $((y + ${5:-h / 2})) click 1
}
# The banner at the top of the sheet names the page shown; the rest of the
# page may blink (a text cursor).
banner_hash() { xdotool windowraise "$sheet" && import -window "$sheet" -crop 570x60+0+0 rgb:- 2>/dev/null | md5sum; }
banner_changed_from() { [ "$(banner_hash)" != "$1" ]; }
# The banner has stopped changing: the page is painted and takes clicks.
banner_settled() {
  local first
  first="$(banner_hash)"
  sleep 0.2
  [ "$(banner_hash)" = "$first" ]
}
# Waits until the banner differs from $1 and has settled; $2 names the click
# for the failure message.
other_page_after() {
  poll 30 banner_changed_from "$1" || fail "no other page after $2"
  poll 30 banner_settled || fail "the page after $2 did not settle"
}
# Clicks a control of the sheet's page and waits until another page shows.
click_page() {
  local before
  before="$(banner_hash)"
  click_at "$sheet" "$@"
  other_page_after "$before" "control $2 of template $1"
}
# Clicks a control of the sheet's page that changes the page itself.
click_control() {
  local before
  before="$(window_hash "$sheet")"
  click_at "$sheet" "$@"
  poll 30 changed_from "$sheet" "$before" || fail "nothing changed after control $2 of template $1"
}
# Clicks the program's pixel (x, y) of control $2 of template $1 on the
# sheet's page, at the scale the wizard runs at.
click_pixel() {
  local x y
  read -r x y _ < <("$probe" point "$1" "$2" "$3" "$4") || fail "no control $2 in template $1"
  xdotool mousemove 0 0 windowraise "$sheet" mousemove --sync --window "$sheet" "$x" "$y" click 1
}
# Clicks cell $1 of the page builder's diagram (two columns of seven rows)
# and waits for the page it opens.
click_cell() {
  local column=$(($1 / 7)) row=$(($1 % 7)) before
  before="$(banner_hash)"
  click_pixel $IDD_PAGE_BUILDER $IDC_DIAGRAM $((117 + 89 * column)) $((42 + 31 * row))
  other_page_after "$before" "cell $1 of the diagram"
}
# Clicks into a text box and types.
type_into() {
  click_at "$1" "$2" "$3"
  xdotool windowfocus --sync "$1" type --delay 10 "$4"
}
# Whether folder $2 holds the files of folder $1 byte for byte, the project
# file $3 of $1 named $4 in $2.
same_copy() {
  cmp -s "$1/$3" "$2/$4" && [ ! -e "$2/$3" ] && diff -r -q -x "$3" -x "$4" "$1" "$2" >/dev/null
}
# The next window of the wizard that is neither the sheet nor one seen
# before (dialogs without a caption of their own).
seen_windows=""
new_window() {
  local w
  for ((i = 0; i < 300; i++)); do
    for w in $(visible_windows); do
      if [ "$w" != "$sheet" ] && ! grep -qx "$w" <<<"$seen_windows"; then
        seen_windows+="$w"$'\n'
        echo "$w"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}
gone_window() { ! visible_windows | grep -qx "$1"; }
expect_project() {
  local got
  got="$("$probe" project "$build/folivo" "$project_file")" || fail "project check: $got"
  [ "$got" = "$1" ] || fail "project file holds \"$got\", expected \"$1\""
}

start_wizard() {
  # Each start picks its own scale: the FOLIVO_SCALE exported below, from an
  # earlier start, is the probe's alone.
  env -u FOLIVO_SCALE "$build/folivo" &
  pid=$!
  sheet="$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^Folivo$' | head -1)" ||
    fail "the wizard showed no window"
  # The scale it runs at, from the window's width (592 pixels at scale 1):
  # the probe places clicks at it.
  local width
  width="$(xdotool getwindowgeometry --shell "$sheet" | sed -n 's/^WIDTH=//p')"
  FOLIVO_SCALE="$(awk -v w="$width" 'BEGIN { printf "%g", w / 592 }')"
  case "$FOLIVO_SCALE" in 1 | 1.25 | 1.5 | 1.75 | 2) ;; *) fail "the window is $width pixels wide, no scale of the wizard's" ;; esac
  export FOLIVO_SCALE
}
# Exit or Close on the page of template $1, confirmed: the wizard saves, ends
# and closes the viewer it started.
exit_wizard() {
  click_at "$sheet" "$1" $IDC_EXIT
  poll 30 has_other_window Folivo || fail "no exit question"
  local dialog
  dialog="$(other_window Folivo)"
  shot "$dialog" exit_confirm
  click_at "$dialog" $IDD_EXIT_CONFIRM $IDOK
  poll 20 bash -c "! kill -0 $pid 2>/dev/null" || fail "the wizard did not end"
  wait "$pid" || fail "the wizard ended with status $?"
  pid=""
  poll 20 no_viewer || fail "the viewer stayed open"
}
# Answers the question of template $1 (a page builder's question) with its
# first button.
answer() {
  poll 30 has_other_window Folivo || fail "no question $1"
  local dialog
  dialog="$(other_window Folivo)"
  click_at "$dialog" "$1" $IDOK
  poll 30 gone Folivo || fail "question $1 stayed"
}
viewer_window() { xdotool search --onlyvisible --classname folivo-viewer 2>/dev/null | head -1; }
viewer_titled() { [ -n "$(viewer_window)" ] && [ "$(xdotool getwindowname "$(viewer_window)")" = "$1" ]; }
no_viewer() { [ -z "$(viewer_window)" ]; }
# Waits until the viewer shows the page file $1 (it takes the page's title
# once the page is loaded) and shoots it as $2.
expect_viewer() {
  local title
  title="$(sed -n 's:.*<title>\(.*\)</title>.*:\1:p' "$1" | head -1)"
  poll 30 viewer_titled "$title" || fail "the viewer did not show the page titled \"$title\""
  sleep 0.5 # the title comes with the load; let the last paint land for the picture
  shot "$(viewer_window)" "$2"
}

# From the welcome page, a new project named $1 in the Documents folder
# through the folder dialog; sets project_file.
new_project() {
  click_page $IDD_WELCOME $IDC_NEW_PROJECT_PICTURE 30 30
  click_at "$sheet" $IDD_NAME_PROJECT $IDC_FOLDER_PICTURE 30 30
  poll 30 has_other_window "Create Folder" || fail "no folder dialog"
  xdotool windowfocus --sync "$(other_window "Create Folder")" type --delay 20 "$1"
  xdotool key Return
  project_file="$work/Documents/$1/$1.fvw"
  poll 30 test -f "$project_file" || fail "no project file for $1"
  poll 30 gone "Create Folder" || fail "the folder dialog stayed"
}

# Template ids and control ids of the road.
IDD_WELCOME=102 IDD_NAME_PROJECT=103 IDD_PROJECT_TYPE=104 IDD_FINISH=105 IDD_PAGE_BUILDER=106
IDD_TEXT_PAGE=107 IDD_STYLE=212 IDD_HEADER_PAGE=213 IDD_TITLE_PAGE=214 IDD_PICTURE_PAGE=215 IDD_CAPTION=226
IDD_FOOTNOTE=227 IDD_BEFORE_START=229 IDD_PAGE1_PARTIAL=231 IDD_PAGE2_PARTIAL=234 IDD_PAGE2_EMPTY=235
IDD_PAGE3_EMPTY=238 IDD_EXIT_CONFIRM=239
IDD_PROJECT_DRIVE=253
IDOK=1 IDC_NEW_PROJECT_PICTURE=1002 IDC_REPORT=1003 IDC_NEWSLETTER=1004 IDC_FOLDER_PICTURE=1007 IDC_MODIFY_PROJECT_PICTURE=1008
IDC_FIRST_STYLE=1011 IDC_SECOND_STYLE=1012 IDC_PERSONAL=1005 IDC_THIRD_STYLE=1204 IDC_DIAGRAM=1202 IDC_NEXT=2000 IDC_VIEW_PAGE=2003 IDC_EXIT=2016
IDC_ELEMENT_OK=2014 IDC_CUT=2010 IDC_PASTE=2012 IDC_COPY=2011 IDC_ADVICE=2002 IDC_ELEMENT_CANCEL=2015
IDC_HEADLINE=1021 IDC_NAME=1018 IDC_DATE=1020 IDC_TITLE=1018 IDC_TEXT=1018 IDC_SELECT_TEXT=2006
IDC_ADD_FOOTNOTE=2008 IDC_FOOTNOTE_TEXT=1018 IDC_SELECT_PICTURE=1015 IDC_ENTER_CAPTION=1016
IDC_PASTE_PICTURE=1014 IDC_CAPTION_TEXT=1018 IDC_COPYRIGHT=1017
IDC_SAVE_TO_DISKETTE=2005 IDC_PRINT_INFO=2007 IDC_PROJECT_NAME=1009 IDC_DRIVE_LIST=1022
