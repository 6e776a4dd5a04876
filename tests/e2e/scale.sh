#!/usr/bin/env bash
# The wizard on a 1920 x 1080 screen at the scale it chooses itself: its
# window is between half and the whole of the screen's height, and clicks on
# the first and last pixels of the page builder's cells still open the page
# of the cell clicked, compared with a click in the cell's middle. The cells
# are clicked once more at a scale whose pixels do not fall on whole screen
# pixels (FOLIVO_SCALE=1.75).
# Usage (on a 1920 x 1080 display): scale.sh <build folder> <e2e_probe>
set -euo pipefail
build="$1"
probe="$2"
shots="$build/screenshots/e2e-scale"
. "$(dirname "$0")/helpers.sh"

# Clicks the program's pixel (x, y) inside control $3 of template $2, on the
# first screen pixel it covers, or on the last one along an axis named in $6
# (x, y or xy).
click_point() {
  local x0 y0 x1 y1 x y
  read -r x0 y0 x1 y1 < <("$probe" point "$2" "$3" "$4" "$5") || fail "no control $3 in template $2"
  x=$x0 y=$y0
  [[ "${6:-}" == *x* ]] && x=$x1
  [[ "${6:-}" == *y* ]] && y=$y1
  xdotool windowraise "$1" mousemove --sync --window "$1" "$x" "$y" click 1
}
# The middle of a control, in the program's pixels of its client area.
click_middle() {
  local x y w h
  read -r x y w h < <(FOLIVO_SCALE=1 "$probe" rect "$2" "$3") || fail "no control $3 in template $2"
  click_point "$1" "$2" "$3" $((w / 2)) $((h / 2))
}
banner_hash() { import -window "$sheet" -crop "$((WIDTH * 9 / 10))x$((HEIGHT / 6))+0+0" rgb:- 2>/dev/null | md5sum; }
page_changed_from() { [ "$(banner_hash)" != "$1" ]; }
# Runs a click ($@) on the sheet and waits for another page.
to_page() {
  local before
  before="$(banner_hash)"
  "$@"
  poll 30 page_changed_from "$before" || fail "no other page after $*"
}

# Starts the wizard (at the scale FOLIVO_SCALE names, else its own) in a
# fresh folder; sets sheet, WIDTH, HEIGHT and the scale it runs at.
start_wizard() {
  mkdir -p "$work/$1"
  cd "$work/$1"
  "$build/folivo" &
  pid=$!
  sheet="$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^Folivo$' | head -1)" ||
    fail "the wizard showed no window"
  eval "$(xdotool getwindowgeometry --shell "$sheet")"
  # The scale from the window's width (592 pixels at scale 1).
  scale="$(awk -v w="$WIDTH" 'BEGIN { printf "%g", w / 592 }')"
  case "$scale" in 1 | 1.25 | 1.5 | 1.75 | 2) ;; *) fail "the window is $WIDTH pixels wide, no scale of the wizard's" ;; esac
  echo "window ${WIDTH}x${HEIGHT} at scale $scale"
}
stop_wizard() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}

# Names a project, goes on to the page builder and clicks the cells.
click_cells() {
  export FOLIVO_SCALE="$scale" # for the probe
  to_page click_middle "$sheet" $IDD_WELCOME $IDC_NEW_PROJECT_PICTURE
  click_middle "$sheet" $IDD_NAME_PROJECT $IDC_FOLDER_PICTURE
  poll 30 has_other_window "Create Folder" || fail "no folder dialog"
  xdotool windowfocus --sync "$(other_window "Create Folder")" type --delay 20 "Cells"
  xdotool key Return
  poll 30 test -f "$PWD/Cells/Cells.fvw" || fail "no project file after the folder dialog"
  to_page click_middle "$sheet" $IDD_NAME_PROJECT $IDC_NEXT
  to_page click_middle "$sheet" $IDD_BEFORE_START $IDC_NEXT
  click_middle "$sheet" $IDD_PROJECT_TYPE $IDC_NEWSLETTER
  sleep 0.3
  to_page click_middle "$sheet" $IDD_PROJECT_TYPE $IDC_NEXT
  to_page click_middle "$sheet" $IDD_STYLE $IDC_NEXT
  builder="$(banner_hash)"

  # Cells of the diagram in its pixels, left top right bottom (inclusive, the
  # pixels no other cell takes), each beside cells that open other pages:
  # web page 1's first title (header above, text below, a picture right), a
  # picture (header above, the title left) and the second title (text above
  # and below, a picture left).
  cells=("title 214 72 58 161 88" "picture 215 162 58 250 88" "title 214 162 151 250 181")
  for cell in "${cells[@]}"; do
    read -r name template left top right bottom <<<"$cell"
    to_page click_point "$sheet" $IDD_PAGE_BUILDER $IDC_DIAGRAM $(((left + right) / 2)) $(((top + bottom) / 2))
    expected="$(banner_hash)"
    to_page click_middle "$sheet" "$template" $IDC_ELEMENT_OK
    # Each corner on the screen pixel nearest the neighbouring cells.
    for corner in "$left $top -" "$right $top x" "$left $bottom y" "$right $bottom xy"; do
      read -r x y last <<<"$corner"
      to_page click_point "$sheet" $IDD_PAGE_BUILDER $IDC_DIAGRAM "$x" "$y" "$last"
      [ "$(banner_hash)" = "$expected" ] || fail "a click at ($x, $y) of the diagram did not open the $name page"
      to_page click_middle "$sheet" "$template" $IDC_ELEMENT_OK
      [ "$(banner_hash)" = "$builder" ] || fail "OK on the $name page did not lead back to the page builder"
    done
  done
  echo "cell edges open their pages at scale $scale"
}

unset FOLIVO_SCALE QT_SCALE_FACTOR
start_wizard own
read -r _ screen_height < <(xdotool getdisplaygeometry)
[ $((HEIGHT * 2)) -ge "$screen_height" ] && [ "$HEIGHT" -le "$screen_height" ] ||
  fail "the window is $HEIGHT pixels high on a screen $screen_height high"
click_cells
stop_wizard

export FOLIVO_SCALE=1.75
start_wizard fractional
[ "$scale" = 1.75 ] || fail "FOLIVO_SCALE=1.75 gave a window at scale $scale"
click_cells
stop_wizard
