# Helpers of the end-to-end scripts, driving the real wizard with X input
# events. They use the calling script's variables: build, probe, shots, work
# (with messages.log), pid and sheet of the running wizard, project_file, and
# the template and control ids named IDD_... and IDC_....

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/messages.log" ] && echo "messages: $(cat "$work/messages.log")" >&2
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
# The banner at the top of the sheet names the page shown; the rest of the
# page may blink (a text cursor).
banner_hash() { xdotool windowraise "$sheet" && import -window "$sheet" -crop 570x60+0+0 rgb:- 2>/dev/null | md5sum; }
banner_changed_from() { [ "$(banner_hash)" != "$1" ]; }
# Clicks a control of the sheet's page and waits until another page shows.
click_page() {
  local before
  before="$(banner_hash)"
  click_at "$sheet" "$@"
  poll 30 banner_changed_from "$before" || fail "no other page after control $2 of template $1"
}
# Clicks a control of the sheet's page that changes the page itself.
click_control() {
  local before
  before="$(window_hash "$sheet")"
  click_at "$sheet" "$@"
  poll 30 changed_from "$sheet" "$before" || fail "nothing changed after control $2 of template $1"
}
# Clicks cell $1 of the page builder's diagram (two columns of seven rows)
# and waits for the page it opens.
click_cell() {
  local column=$(($1 / 7)) row=$(($1 % 7))
  click_page $IDD_PAGE_BUILDER $IDC_DIAGRAM $((117 + 89 * column)) $((42 + 31 * row))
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
  "$build/folivo" &
  pid=$!
  sheet="$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^Folivo$' | head -1)" ||
    fail "the wizard showed no window"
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
