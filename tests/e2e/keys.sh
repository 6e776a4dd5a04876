#!/usr/bin/env bash
# What a pupil types, pastes and presses, as X input events on the real
# wizard: Alt+Space on the welcome page opens the system menu (and its help
# item the help) without pressing the focused button; the name of a folder
# that is already there typed into Create Folder gets the message; Enter on
# the name page goes on, not back; a web page's HTML with a table, a list and
# a picture pasted into a Report text keeps its text only; two footnote
# markers selected backwards with Shift+Left and changed; one marker moved
# with Ctrl+X and Ctrl+V, the other with the Cut and Paste buttons, and one
# deleted and brought back with Ctrl+Z, each footnote going with its
# marker; pages filled after
# no View Page are on disk, as the program writes them, once the finish page
# shows. Screenshots go to <build>/screenshots/e2e-keys/.
# Usage (on a display): keys.sh <build folder> <e2e_probe> <source folder>
set -euo pipefail
build="$1"
probe="$2"
shots="$build/screenshots/e2e-keys"
. "$(dirname "$0")/helpers.sh"

unset FOLIVO_SCALE QT_SCALE_FACTOR
mkdir -p "$work/Documents"
cd "$work/Documents"

# The page shown, by its banner.
page_is() { [ "$(banner_hash)" = "$1" ]; }

start_wizard
poll 30 bash -c "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = $sheet ] || xdotool windowfocus $sheet" || true
shot "$sheet" welcome
welcome="$(banner_hash)"

# Alt+Space opens the system menu whatever button has the focus; its last
# item, the help, opens the help page in the viewer. Nothing is pressed: no
# exit question, the welcome page stays.
xdotool windowfocus --sync "$sheet" key alt+space
sleep 1
import -window root "$shots/system_menu.png"
xdotool key Up Return
expect_viewer "$build/folivo.html" help_from_system_menu
! has_other_window Folivo || fail "Alt+Space pressed a button: a question came up"
page_is "$welcome" || fail "Alt+Space left the welcome page"
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "the wizard reported something after Alt+Space"

# Create Folder: the name of a folder that is there gets the message and the
# dialog again; nothing is made inside that folder.
mkdir "$work/Documents/Mia's Rainforest"
click_page $IDD_WELCOME $IDC_NEW_PROJECT_PICTURE 30 30
name_page="$(banner_hash)"
click_at "$sheet" $IDD_NAME_PROJECT $IDC_FOLDER_PICTURE 30 30
poll 30 has_other_window "Create Folder" || fail "no folder dialog"
dialog="$(other_window "Create Folder")"
xdotool windowfocus --sync "$dialog" type --delay 20 "Mia's Rainforest"
xdotool key Return
poll 30 grep -q "could not be created" "$FOLIVO_MESSAGE_LOG" || fail "no message for a folder that is there"
grep -qF "$work/Documents/Mia's Rainforest could not be created." "$FOLIVO_MESSAGE_LOG" ||
  fail "the message names another folder: $(cat "$FOLIVO_MESSAGE_LOG")"
[ -z "$(ls -A "$work/Documents/Mia's Rainforest")" ] || fail "something was made inside the folder that was there"
: >"$FOLIVO_MESSAGE_LOG"
poll 30 has_other_window "Create Folder" || fail "the folder dialog did not ask again"
dialog="$(other_window "Create Folder")"
shot "$dialog" create_folder_again
xdotool windowfocus --sync "$dialog" key ctrl+a type --delay 20 "Mia's Frogs"
xdotool key Return
folder="$work/Documents/Mia's Frogs"
project_file="$folder/Mia's Frogs.fvw"
poll 30 test -f "$project_file" || fail "no project file after the second name"
poll 30 gone "Create Folder" || fail "the folder dialog stayed"

# Enter on the name page, once the folder is made, goes on.
shot "$sheet" name_page_named
xdotool windowfocus --sync "$sheet" key Return
poll 30 banner_changed_from "$name_page" || fail "Enter on the name page did nothing"
page_is "$welcome" && fail "Enter on the name page went back to the welcome page"
shot "$sheet" after_enter
click_page $IDD_BEFORE_START $IDC_NEXT
click_control $IDD_PROJECT_TYPE $IDC_REPORT
click_page $IDD_PROJECT_TYPE $IDC_NEXT
click_control $IDD_STYLE $IDC_FIRST_STYLE 40 40
click_page $IDD_STYLE $IDC_NEXT

# A web page's HTML pasted with Ctrl+V: paragraph, table, picture and list
# come in as text only.
html='<meta charset="utf-8"><p><b>Frogs</b> live in ponds.</p><table><tr><th>Name</th><th>Size</th></tr><tr><td>Toad<img src="https://example.org/toad.png" alt="toad"></td><td>5&nbsp;cm</td></tr></table><ul><li>one</li><li>two</li></ul>'
printf '%s' "$html" | xclip -selection clipboard -t text/html
click_cell 2
click_at "$sheet" $IDD_TEXT_PAGE $IDC_TEXT
xdotool windowfocus --sync "$sheet" key ctrl+v
sleep 0.5
shot "$sheet" text_page_pasted

# Two markers, then both selected backwards from the end with Shift+Left (one
# too far, and back with Shift+Right); Add/Change changes the first.
add_footnote() {
  click_at "$sheet" $IDD_TEXT_PAGE $IDC_ADD_FOOTNOTE
  poll 30 has_other_window "Enter a Footnote" || fail "no footnote dialog"
  local dialog
  dialog="$(other_window "Enter a Footnote")"
  click_at "$dialog" $IDD_FOOTNOTE $IDC_FOOTNOTE_TEXT
  xdotool windowfocus --sync "$dialog" key End type --delay 10 "$1"
  click_at "$dialog" $IDD_FOOTNOTE $IDOK
  poll 30 gone "Enter a Footnote" || fail "the footnote dialog stayed"
}
xdotool windowfocus --sync "$sheet" key ctrl+End type --delay 10 " Big"
add_footnote "first"
xdotool windowfocus --sync "$sheet" type --delay 10 " and small"
add_footnote "second"
xdotool windowfocus --sync "$sheet" key --delay 20 --repeat 13 shift+Left
xdotool key shift+Right
shot "$sheet" text_page_selected_backwards
add_footnote " changed"
click_page $IDD_TEXT_PAGE $IDC_ELEMENT_OK
report="type 0 style 0
page 1 element 4: Frogs live in ponds."$'\r'"
Name Size"$'\r'"
Toad 5 cm"$'\r'"
one"$'\r'"
two Big1 and small2
page 1 element 7: first changed
page 1 element 8: second"
expect_project "$report
no pages"
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "the wizard reported something"

# The text again: marker 2 cut with Ctrl+X and pasted at the start with
# Ctrl+V; marker 1 cut with the Cut button and pasted at the end with the
# Paste button; the first marker deleted and brought back with Ctrl+Z. Each
# footnote goes with its marker, numbered in text order on OK.
click_cell 2
click_at "$sheet" $IDD_TEXT_PAGE $IDC_TEXT
xdotool windowfocus --sync "$sheet" key --delay 50 ctrl+End shift+Left ctrl+x ctrl+Home ctrl+v
xdotool key ctrl+End
xdotool key --delay 20 --repeat 10 Left
xdotool key shift+Left
shot "$sheet" text_page_marker_selected
click_at "$sheet" $IDD_TEXT_PAGE $IDC_CUT
xdotool windowfocus --sync "$sheet" key ctrl+End
click_at "$sheet" $IDD_TEXT_PAGE $IDC_PASTE
xdotool windowfocus --sync "$sheet" key --delay 50 ctrl+Home Delete ctrl+z
shot "$sheet" text_page_markers_moved
click_page $IDD_TEXT_PAGE $IDC_ELEMENT_OK
report="type 0 style 0
page 1 element 4: 1Frogs live in ponds."$'\r'"
Name Size"$'\r'"
Toad 5 cm"$'\r'"
one"$'\r'"
two Big and small2
page 1 element 7: second
page 1 element 8: first changed"
expect_project "$report
no pages"
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "the wizard reported something after the moves"

# Web page 2 gets a title; no View Page. Page 3 stays empty, and the finish
# page shows: the pages it names are in the folder, as the program writes
# them for the record.
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_NEXT
answer $IDD_PAGE1_PARTIAL
click_cell 1
type_into "$sheet" $IDD_TITLE_PAGE $IDC_TITLE "Toads"
click_page $IDD_TITLE_PAGE $IDC_ELEMENT_OK
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_NEXT
answer $IDD_PAGE2_PARTIAL
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_NEXT
answer $IDD_PAGE3_EMPTY
poll 30 test -f "$folder/page2.htm" || fail "the finish page wrote no pages"
shot "$sheet" finish
expect_project "$report
page 2 element 3: Toads"
grep -qi "href=\"\?page2.htm" "$folder/index.htm" || fail "index.htm has no link to page2.htm"
grep -q 'Toads' "$folder/page2.htm" || fail "page2.htm is not the page filled"
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "the wizard reported something"
exit_wizard $IDD_FINISH
echo "keys passed; screenshots in $shots"
