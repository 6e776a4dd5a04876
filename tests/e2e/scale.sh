#!/usr/bin/env bash
# The wizard at the scale it chooses itself on the screen it is given,
# without or with a window manager (openbox): its window is between half and
# the whole of the screen's height (or at the largest scale, 2); clicks on
# the first and last pixels of page builder cells still open the page of the
# cell clicked, compared with a click in the cell's middle; and the header,
# title and text pages, shot from the screen with a headline typed, show
# every text box and button with its frame along all four edges. With "all", each corner of three cells is
# clicked, and once more at a scale whose pixels do not fall on whole screen
# pixels (FOLIVO_SCALE=1.75).
# Usage (on a display): scale.sh <build folder> <e2e_probe> <none|openbox> [all]
set -euo pipefail
build="$1"
probe="$2"
manager="$3"
cells_clicked="${4:-some}"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
shots="$build/screenshots/e2e-scale/${screen_width}x${screen_height}_$manager"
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
  # From elsewhere: a synced move to where the pointer already is waits for a
  # motion that never comes.
  xdotool mousemove 0 0 windowraise "$1" mousemove --sync --window "$1" "$x" "$y" click 1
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

# Shoots the page of template $1 as $2 and checks the frames of its
# controls $3...
check_frames() {
  local template="$1" name="$2"
  shift 2
  sleep 0.3 # the last paint
  xdotool windowraise "$sheet"
  import -window "$sheet" "$shots/${name}_$scale.png"
  "$probe" frames "$shots/${name}_$scale.png" "$template" "$@" ||
    fail "the $name page at scale $scale shows a control without its whole frame"
}

# The element pages with text boxes, shot: the header page with a headline
# typed, the title page and the text page; back to the page builder.
check_element_frames() {
  to_page click_point "$sheet" $IDD_PAGE_BUILDER $IDC_DIAGRAM 117 42
  click_middle "$sheet" $IDD_HEADER_PAGE $IDC_HEADLINE
  xdotool type --delay 10 "Wide screens"
  check_frames $IDD_HEADER_PAGE header $IDC_HEADLINE $IDC_NAME $IDC_DATE $IDC_CUT $IDC_COPY $IDC_PASTE \
    $IDC_ADVICE $IDC_ELEMENT_OK $IDC_ELEMENT_CANCEL
  to_page click_middle "$sheet" $IDD_HEADER_PAGE $IDC_ELEMENT_OK
  to_page click_point "$sheet" $IDD_PAGE_BUILDER $IDC_DIAGRAM 117 73
  check_frames $IDD_TITLE_PAGE title $IDC_TITLE $IDC_CUT $IDC_COPY $IDC_PASTE $IDC_ADVICE $IDC_ELEMENT_OK \
    $IDC_ELEMENT_CANCEL
  to_page click_middle "$sheet" $IDD_TITLE_PAGE $IDC_ELEMENT_OK
  to_page click_point "$sheet" $IDD_PAGE_BUILDER $IDC_DIAGRAM 117 104
  check_frames $IDD_TEXT_PAGE text $IDC_TEXT $IDC_CUT $IDC_COPY $IDC_PASTE $IDC_SELECT_TEXT $IDC_ADVICE \
    $IDC_ELEMENT_OK $IDC_ELEMENT_CANCEL
  to_page click_middle "$sheet" $IDD_TEXT_PAGE $IDC_ELEMENT_CANCEL
  [ "$(banner_hash)" = "$builder" ] || fail "Cancel on the text page did not lead back to the page builder"
  echo "text boxes and buttons drawn whole at scale $scale"
}

# Names a project, goes on to the page builder, checks the element pages'
# frames and clicks the cells.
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
  check_element_frames

  # Cells of the diagram in its pixels, left top right bottom (inclusive, the
  # pixels no other cell takes), each beside cells that open other pages:
  # web page 1's first title (header above, text below, a picture right), a
  # picture (header above, the title left) and the second title (text above
  # and below, a picture left). Without "all", two corners of the first.
  cells=("title 214 72 58 161 88" "picture 215 162 58 250 88" "title 214 162 151 250 181")
  corners=("-" "x" "y" "xy")
  if [ "$cells_clicked" != all ]; then
    cells=("${cells[0]}")
    corners=("-" "xy")
  fi
  for cell in "${cells[@]}"; do
    read -r name template left top right bottom <<<"$cell"
    to_page click_point "$sheet" $IDD_PAGE_BUILDER $IDC_DIAGRAM $(((left + right) / 2)) $(((top + bottom) / 2))
    expected="$(banner_hash)"
    to_page click_middle "$sheet" "$template" $IDC_ELEMENT_OK
    # Each corner on the screen pixel nearest the neighbouring cells.
    for last in "${corners[@]}"; do
      x=$left y=$top
      [[ "$last" == *x* ]] && x=$right
      [[ "$last" == *y* ]] && y=$bottom
      to_page click_point "$sheet" $IDD_PAGE_BUILDER $IDC_DIAGRAM "$x" "$y" "$last"
      [ "$(banner_hash)" = "$expected" ] || fail "a click at ($x, $y) of the diagram did not open the $name page"
      to_page click_middle "$sheet" "$template" $IDC_ELEMENT_OK
      [ "$(banner_hash)" = "$builder" ] || fail "OK on the $name page did not lead back to the page builder"
    done
  done
  echo "cell edges open their pages at scale $scale"
}

[ "$manager" = openbox ] && start_openbox
unset FOLIVO_SCALE QT_SCALE_FACTOR
start_wizard own
# At least half the screen's height, unless at the largest scale offered.
[ "$HEIGHT" -le "$screen_height" ] && { [ $((HEIGHT * 2)) -ge "$screen_height" ] || [ "$scale" = 2 ]; } ||
  fail "the window is $HEIGHT pixels high at scale $scale on a screen $screen_height high"
click_cells
stop_wizard

[ "$cells_clicked" = all ] || exit 0
export FOLIVO_SCALE=1.75
start_wizard fractional
[ "$scale" = 1.75 ] || fail "FOLIVO_SCALE=1.75 gave a window at scale $scale"
click_cells
stop_wizard
