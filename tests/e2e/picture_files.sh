#!/usr/bin/env bash
# Files a pupil may pick on the picture page that are not a whole picture,
# chosen in the real wizard with X input events: a FIFO, a socket, a link to
# a device, a file far too large, a JPEG cut short and a run-length BMP cut
# short. Each is refused with its
# message while the wizard keeps running and the picture stored before
# stays; a good picture picked afterwards loads.
# Usage (on a display): picture_files.sh <build folder> <e2e_probe> <source folder>
set -euo pipefail
build="$1"
probe="$2"
source="$3"
shots="$build/screenshots/e2e_picture_files"
. "$(dirname "$0")/helpers.sh"

unset FOLIVO_SCALE QT_SCALE_FACTOR
mkdir -p "$work/Documents"
cd "$work/Documents"

# The files.
pictures="$work/Documents"
cp "$source/tests/data/pictures/jpeg_baseline.jpg" "$pictures/rocket.jpg"
convert -size 400x300 gradient:blue-yellow -quality 90 "$pictures/sky.jpg"
head -c $(($(stat -c %s "$pictures/sky.jpg") / 2)) "$pictures/sky.jpg" >"$pictures/cut.jpg"
head -c $(($(stat -c %s "$source/tests/data/pictures/rle8.bmp") / 2)) "$source/tests/data/pictures/rle8.bmp" \
  >"$pictures/cut.bmp"
mkfifo "$pictures/pipe.jpg"
"$probe" socket "$pictures/socket.jpg" || fail "no socket made"
ln -s /dev/zero "$pictures/zero.jpg"
truncate -s 400M "$pictures/huge.jpg"

# Picks a file on the picture page through its file dialog.
pick() {
  click_at "$sheet" $IDD_PICTURE_PAGE $IDC_SELECT_PICTURE
  local dialog
  dialog="$(new_window)" || fail "no picture file dialog for $1"
  xdotool windowfocus --sync "$dialog" type --delay 10 "$1"
  xdotool key Return
  poll 30 gone_window "$dialog" || fail "the picture file dialog stayed for $1"
}
# Waits until the message log holds exactly the lines given.
log_is() { [ "$(cat "$FOLIVO_MESSAGE_LOG")" = "$1" ]; }

start_wizard
new_project "Pictures"
click_page $IDD_NAME_PROJECT $IDC_NEXT
click_page $IDD_BEFORE_START $IDC_NEXT
click_control $IDD_PROJECT_TYPE $IDC_NEWSLETTER
click_page $IDD_PROJECT_TYPE $IDC_NEXT
click_page $IDD_STYLE $IDC_NEXT

# A picture stored first.
click_cell 8
pick "$pictures/rocket.jpg"
click_page $IDD_PICTURE_PAGE $IDC_ELEMENT_OK
stored="$work/Documents/Pictures/IMG_P1_1.jpg"
poll 30 test -f "$stored" || fail "the first picture was not stored"
cp "$stored" "$work/stored_before.jpg"

click_cell 8
shot "$sheet" picture_page_stored
expected=""
for c in "pipe.jpg|Access to $pictures/pipe.jpg was denied." \
  "socket.jpg|Access to $pictures/socket.jpg was denied." \
  "zero.jpg|Access to $pictures/zero.jpg was denied." \
  "huge.jpg|$("$probe" message 5215 "$pictures/huge.jpg")" \
  "cut.jpg|$("$probe" message 5108)" \
  "cut.bmp|$("$probe" message 5108)"; do
  file="${c%%|*}"
  expected+="${expected:+$'\n'}${c#*|}"
  pick "$pictures/$file"
  poll 30 log_is "$expected" || fail "after $file the messages are: $(cat "$FOLIVO_MESSAGE_LOG")"
  kill -0 "$pid" 2>/dev/null || fail "the wizard ended after $file"
  shot "$sheet" "picture_page_after_${file/./_}"
done
# The page still shows the stored picture; OK keeps it as it was.
click_page $IDD_PICTURE_PAGE $IDC_ELEMENT_OK
cmp -s "$stored" "$work/stored_before.jpg" || fail "the stored picture changed"

# A good picture picked now loads and is stored reduced.
click_cell 8
pick "$pictures/sky.jpg"
shot "$sheet" picture_page_sky
click_page $IDD_PICTURE_PAGE $IDC_ELEMENT_OK
poll 30 bash -c "! cmp -s '$stored' '$work/stored_before.jpg'" || fail "the good picture was not stored"
[ "$(identify -format '%wx%h' "$stored")" = 256x192 ] || fail "the good picture is not the one picked"
exit_wizard $IDD_PAGE_BUILDER
expect_project "type 1 style 0
page 1 element 6: IMG_P1_1.jpg"
log_is "$expected" || fail "more messages came: $(cat "$FOLIVO_MESSAGE_LOG")"
