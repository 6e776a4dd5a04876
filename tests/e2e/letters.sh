#!/usr/bin/env bash
# Paths named with letters outside Windows-1252, on the real wizard at the
# scale it picks itself: a project made in the folder "Łukasz Dvořák"
# through Create Folder; its information printed into PDF names the folder
# with those letters; Save to Diskette lists a stand-in medium "Łódź
# pendrive" by its name and copies the whole project onto it under a name
# typed with such letters; the same name again is refused with a message
# that names the medium as it is. Screenshots go to
# <build>/screenshots/e2e-letters/.
# Usage (on a display): letters.sh <build folder> <e2e_probe>
set -euo pipefail
build="$1"
probe="$2"
shots="$build/screenshots/e2e-letters"
. "$(dirname "$0")/helpers.sh"

unset FOLIVO_SCALE QT_SCALE_FACTOR
medium="$work/Łódź pendrive"
long_medium="$work/Clé USB de Françoise Lefèvre-Dubois"
export FOLIVO_REMOVABLE_DRIVES="$medium:$long_medium"
export FOLIVO_PRINT_FOLDER="$work/prints"
mkdir -p "$FOLIVO_PRINT_FOLDER" "$medium" "$long_medium" "$work/Łukasz Dvořák"
cd "$work/Łukasz Dvořák"

start_wizard
echo "the wizard at scale $FOLIVO_SCALE"

click_page $IDD_WELCOME $IDC_NEW_PROJECT_PICTURE
click_at "$sheet" $IDD_NAME_PROJECT $IDC_FOLDER_PICTURE
poll 30 has_other_window "Create Folder" || fail "no folder dialog"
xdotool windowfocus --sync "$(other_window "Create Folder")" type --delay 20 "Projekt"
xdotool key Return
folder="$work/Łukasz Dvořák/Projekt"
project_file="$folder/Projekt.fvw"
poll 30 test -f "$project_file" || fail "no project file in $folder"
poll 30 gone "Create Folder" || fail "the folder dialog stayed"
click_page $IDD_NAME_PROJECT $IDC_NEXT
click_page $IDD_BEFORE_START $IDC_NEXT
click_control $IDD_PROJECT_TYPE $IDC_NEWSLETTER
click_page $IDD_PROJECT_TYPE $IDC_NEXT
click_page $IDD_STYLE $IDC_NEXT

# The header cell of web page 1's diagram, a headline, OK.
before="$(banner_hash)"
click_pixel $IDD_PAGE_BUILDER $IDC_DIAGRAM 117 42
poll 30 banner_changed_from "$before" || fail "the header cell opened no page"
poll 30 banner_settled || fail "the header page did not settle"
type_into "$sheet" $IDD_HEADER_PAGE $IDC_HEADLINE "Volcanoes"
click_page $IDD_HEADER_PAGE $IDC_ELEMENT_OK

# On to the finish page through the two questions.
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_NEXT
poll 30 has_other_window Folivo || fail "no question after page 1"
click_at "$(other_window Folivo)" $IDD_PAGE1_PARTIAL $IDOK
poll 30 gone Folivo || fail "the question stayed"
poll 30 banner_settled || fail "web page 2 did not settle"
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_NEXT
poll 30 has_other_window Folivo || fail "no question after page 2"
click_at "$(other_window Folivo)" $IDD_PAGE2_EMPTY $IDOK
poll 30 gone Folivo || fail "the question stayed"
poll 30 banner_settled || fail "the finish page did not settle"
poll 30 test -f "$folder/index.htm" || fail "the finish page wrote no pages"
shot "$sheet" finish

# Print this Information names the folder with its letters.
click_at "$sheet" $IDD_FINISH $IDC_PRINT_INFO
poll 60 test -s "$FOLIVO_PRINT_FOLDER/print-1.pdf" || fail "Print this Information printed nothing"
sleep 0.5
printed="$(pdftotext "$FOLIVO_PRINT_FOLDER/print-1.pdf" - | tr -d ' \n')"
grep -qF "Łukasz" <<<"$printed" && grep -qF "Dvořák/Projekt." <<<"$printed" ||
  fail "the printed information does not name the folder \"$folder\": $printed"

# Save to Diskette: the medium is listed by its name and selected first; a
# name typed with letters outside Windows-1252.
name="Zoë Łukasz"
save_to_medium() {
  click_at "$sheet" $IDD_FINISH $IDC_SAVE_TO_DISKETTE
  poll 30 has_other_window Folivo || fail "no drive dialog"
  dialog="$(other_window Folivo)"
  # Pasted: typed letters outside the keyboard's map may not arrive.
  printf '%s' "$name" | xclip -selection clipboard
  xdotool windowfocus --sync "$dialog" key ctrl+v
  sleep 0.3
}
save_to_medium
shot "$dialog" project_drive
# The open list (the template's height of the list includes it: the box is
# its first few pixels) shows the long name whole.
click_at "$dialog" $IDD_PROJECT_DRIVE $IDC_DRIVE_LIST "" 8
sleep 0.5
import -window root "$shots/project_drive_open.png"
xdotool key Escape
sleep 0.3
has_other_window Folivo || fail "Escape in the open list closed the drive dialog"
# The long name chosen from the keyboard ends in an ellipsis in the closed
# box and shows whole in a tooltip under the pointer; then back to the medium.
xdotool key --delay 100 Up
read -r x y _ < <("$probe" rect $IDD_PROJECT_DRIVE $IDC_DRIVE_LIST)
xdotool mousemove --window "$dialog" $((x + 20)) $((y + 8))
sleep 1.5
import -window root "$shots/project_drive_long_name.png"
xdotool key --delay 100 Down
sleep 0.3
click_at "$dialog" $IDD_PROJECT_DRIVE $IDOK
poll 30 gone Folivo || fail "the drive dialog stayed: $(cat "$FOLIVO_MESSAGE_LOG")"
copy="$medium/$name"
poll 30 same_copy "$folder" "$copy" "Projekt.fvw" "$name.fvw" ||
  fail "the copy differs: $(diff -r -x "Projekt.fvw" -x "$name.fvw" "$folder" "$copy" 2>&1 | head -5)"
cmp -s "$folder/Projekt.fvw" "$copy/$name.fvw" || fail "the copied project file differs from its own"
[ -z "$(ls -A "$long_medium")" ] || fail "the copy went to the other medium"
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "messages during the copy"

# The same name again: refused, with the medium named as it is.
save_to_medium
click_at "$dialog" $IDD_PROJECT_DRIVE $IDOK
expected="$("$probe" message 5203 "$copy")"
poll 30 grep -qxF "$expected" "$FOLIVO_MESSAGE_LOG" ||
  fail "no message \"$expected\": $(cat "$FOLIVO_MESSAGE_LOG")"
has_other_window Folivo || fail "the drive dialog closed after the refusal"
click_at "$dialog" $IDD_PROJECT_DRIVE 2
poll 30 gone Folivo || fail "Cancel left the drive dialog"

exit_wizard $IDD_FINISH
echo "paths with letters outside Windows-1252 listed, printed and copied at scale $FOLIVO_SCALE"
