#!/usr/bin/env bash
# A pupil's road through the real wizard and viewer, driven by X input
# events: the help opened with F1; a new project named in a fresh folder,
# its type and style chosen; web page 1 filled through the diagram (header,
# titles typed and pasted, texts typed and brought in from RTF, pictures
# from a file with a captioned copyright sign and from the clipboard)
# and viewed; on to web page 2 and the finish page, where its information is
# printed into PDF and the project is saved to a stand-in removable drive
# under a new name; the wizard closed; the
# project opened again from the welcome page and its page viewed; a report
# with footnotes added, renumbered and changed, and viewed; a personal
# project whose text comes from a .txt file, viewed. After each
# step the project file and the page files on disk are checked; every page
# and dialog met is written to <build>/screenshots/e2e/; the pages at the
# end go through the HTML checker where it can run.
# Usage (on a display): walk.sh <build folder> <e2e_probe> <source folder>
set -euo pipefail
build="$1"
probe="$2"
source="$3"
shots="$build/screenshots/e2e"
. "$(dirname "$0")/helpers.sh"

# What the project file holds once web page 1 is filled (Windows-1252: the
# copyright sign is the byte A9).
page1="type 1 style 2
page 1 element 0: Anna
page 1 element 1: May 2026
page 1 element 2: Our Trip to the Moon
page 1 element 3: Getting Ready
page 1 element 4: We packed food, water and a telescope for the long trip.
page 1 element 5: Photo "$'\xA9'" Anna
page 1 element 6: IMG_P1_1.jpg
page 1 element 11: Landing
page 1 element 12: The landing was soft and the dust rose slowly.
page 1 element 14: IMG_P1_2.jpg"

# The wizard runs at the scale it picks for the screen.
unset FOLIVO_SCALE QT_SCALE_FACTOR
# Two folders stand for mounted removable media.
export FOLIVO_REMOVABLE_DRIVES="$work/usb:$work/floppy"
export FOLIVO_PRINT_FOLDER="$work/prints"
mkdir -p "$FOLIVO_PRINT_FOLDER"
mkdir "$work/usb" "$work/floppy"
mkdir -p "$work/Documents"
cd "$work/Documents"

start_wizard
shot "$sheet" welcome

# F1 opens the help file in the viewer.
xdotool windowfocus --sync "$sheet" key F1
expect_viewer "$build/folivo.html" help

click_page $IDD_WELCOME $IDC_NEW_PROJECT_PICTURE 30 30
shot "$sheet" name_project

# The folder dialog: its name box has the focus.
click_at "$sheet" $IDD_NAME_PROJECT $IDC_FOLDER_PICTURE 30 30
poll 30 has_other_window "Create Folder" || fail "no folder dialog"
dialog="$(other_window "Create Folder")"
shot "$dialog" create_folder
xdotool windowfocus --sync "$dialog" type --delay 20 "Space Trip"
xdotool key Return
project_file="$work/Documents/Space Trip/Space Trip.fvw"
poll 30 test -f "$project_file" || fail "no project file after the folder dialog"
poll 30 gone "Create Folder" || fail "the folder dialog stayed"
expect_project "type 0 style 0
no pages"
shot "$sheet" name_project_named

click_page $IDD_NAME_PROJECT $IDC_NEXT
shot "$sheet" before_start
click_page $IDD_BEFORE_START $IDC_NEXT
shot "$sheet" project_type
click_control $IDD_PROJECT_TYPE $IDC_NEWSLETTER
shot "$sheet" project_type_newsletter
click_page $IDD_PROJECT_TYPE $IDC_NEXT
shot "$sheet" style
click_control $IDD_STYLE $IDC_THIRD_STYLE 40 40
shot "$sheet" style_third
click_page $IDD_STYLE $IDC_NEXT
shot "$sheet" page_builder

# The first web page filled through the diagram: header, title, text and a
# picture with its caption.
folder="$work/Documents/Space Trip"
click_cell 0
shot "$sheet" header_page
type_into "$sheet" $IDD_HEADER_PAGE $IDC_HEADLINE "Our Trip to the Moon"
type_into "$sheet" $IDD_HEADER_PAGE $IDC_NAME "Anna"
type_into "$sheet" $IDD_HEADER_PAGE $IDC_DATE "May 2026"
shot "$sheet" header_page_filled
click_page $IDD_HEADER_PAGE $IDC_ELEMENT_OK
click_cell 1
type_into "$sheet" $IDD_TITLE_PAGE $IDC_TITLE "Getting Ready"
shot "$sheet" title_page
click_page $IDD_TITLE_PAGE $IDC_ELEMENT_OK
click_cell 2
type_into "$sheet" $IDD_TEXT_PAGE $IDC_TEXT "We packed food, water and a telescope for the long trip."
shot "$sheet" text_page
click_page $IDD_TEXT_PAGE $IDC_ELEMENT_OK
click_cell 8
shot "$sheet" picture_page
# Photograph-like pictures: the screenshots become the user guide's.
"$source/tools/make_test_photos.sh" "$work/photos"
cp "$work/photos/moon.jpg" "$work/Documents/rocket.jpg"
click_at "$sheet" $IDD_PICTURE_PAGE $IDC_SELECT_PICTURE
dialog="$(new_window)" || fail "no picture file dialog"
shot "$dialog" picture_file_dialog
xdotool windowfocus --sync "$dialog" type --delay 10 "$work/Documents/rocket.jpg"
xdotool key Return
poll 30 gone_window "$dialog" || fail "the picture file dialog stayed"
click_at "$sheet" $IDD_PICTURE_PAGE $IDC_ENTER_CAPTION
poll 30 has_other_window "Enter a Caption" || fail "no caption dialog"
dialog="$(other_window "Enter a Caption")"
click_at "$dialog" $IDD_CAPTION $IDC_CAPTION_TEXT
xdotool windowfocus --sync "$dialog" type --delay 10 "Photo "
click_at "$dialog" $IDD_CAPTION $IDC_COPYRIGHT
xdotool windowfocus --sync "$dialog" type --delay 10 " Anna"
shot "$dialog" caption_dialog
click_at "$dialog" $IDD_CAPTION $IDOK
poll 30 gone "Enter a Caption" || fail "the caption dialog stayed"
shot "$sheet" picture_page_filled
click_page $IDD_PICTURE_PAGE $IDC_ELEMENT_OK
# Title 2 pasted from the clipboard, text 2 brought in from an RTF file,
# picture 2 pasted from the clipboard.
printf 'Landing' | xclip -selection clipboard
click_cell 11
click_control $IDD_TITLE_PAGE $IDC_PASTE
click_page $IDD_TITLE_PAGE $IDC_ELEMENT_OK
printf '%s' '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 The \b landing\b0  was soft and the dust rose slowly.\par}' \
  >"$work/Documents/landing.rtf"
click_cell 6
click_at "$sheet" $IDD_TEXT_PAGE $IDC_SELECT_TEXT
dialog="$(new_window)" || fail "no text file dialog"
xdotool windowfocus --sync "$dialog" type --delay 10 "$work/Documents/landing.rtf"
xdotool key Return
poll 30 gone_window "$dialog" || fail "the text file dialog stayed"
shot "$sheet" text_page_imported
click_page $IDD_TEXT_PAGE $IDC_ELEMENT_OK
cp "$work/photos/ground.png" "$work/crater.png"
xclip -selection clipboard -t image/png -i "$work/crater.png"
click_cell 4
click_control $IDD_PICTURE_PAGE $IDC_PASTE_PICTURE
shot "$sheet" picture_page_pasted
click_page $IDD_PICTURE_PAGE $IDC_ELEMENT_OK
shot "$sheet" page_builder_filled

# View Page writes the pages and shows the first one in the real viewer.
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_VIEW_PAGE
poll 30 test -f "$folder/index.htm" || fail "View Page wrote no page"
expect_project "$page1"
# The pictures as chosen and pasted (both small enough to keep their size).
[ "$(identify -format '%wx%h' "$folder/IMG_P1_1.jpg")" = 256x160 ] || fail "picture 1 is not the one chosen"
[ "$(identify -format '%wx%h' "$folder/IMG_P1_2.jpg")" = "$(identify -format '%wx%h' "$work/crater.png")" ] ||
  fail "picture 2 is not the one pasted"
expect_viewer "$folder/index.htm" viewer_page1
# The page is UTF-8 and says so: the copyright sign of the caption is the
# two bytes C2 A9 there.
grep -qF '<meta charset="utf-8">' "$folder/index.htm" || fail "index.htm does not declare utf-8"
grep -qF "Photo "$'\xC2\xA9'" Anna" "$folder/index.htm" || fail "index.htm lacks the caption in UTF-8"

# Next on the part-filled page goes on to web page 2; Next there, on an empty
# page, offers to finish.
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_NEXT
poll 30 has_other_window Folivo || fail "no question after page 1"
dialog="$(other_window Folivo)"
shot "$dialog" page1_partial
click_at "$dialog" $IDD_PAGE1_PARTIAL $IDOK
poll 30 gone Folivo || fail "the question stayed"
shot "$sheet" page_builder_page2
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_NEXT
poll 30 has_other_window Folivo || fail "no question after page 2"
dialog="$(other_window Folivo)"
shot "$dialog" page2_empty
click_at "$dialog" $IDD_PAGE2_EMPTY $IDOK
poll 30 gone Folivo || fail "the question stayed"
shot "$sheet" finish

# Print this Information: the finish advice with its markers replaced by the
# project's pages and folder.
click_at "$sheet" $IDD_FINISH $IDC_PRINT_INFO
poll 60 test -s "$FOLIVO_PRINT_FOLDER/print-1.pdf" || fail "Print this Information printed nothing"
printed="$(pdftotext "$FOLIVO_PRINT_FOLDER/print-1.pdf" - 2>/dev/null | tr -s ' \n' '  ')"
grep -q 'index.htm' <<<"$printed" || fail "the printed information does not name the pages"
grep -q 'Space Trip' <<<"$printed" || fail "the printed information does not name the project folder"
! grep -q 'XXX[12]' <<<"$printed" || fail "the printed information kept a marker"

# Save to Diskette: a new folder name typed (its box has the focus), the
# other stand-in drive chosen.
click_at "$sheet" $IDD_FINISH $IDC_SAVE_TO_DISKETTE
poll 30 has_other_window Folivo || fail "no drive dialog"
dialog="$(other_window Folivo)"
xdotool windowfocus --sync "$dialog" type --delay 10 "Moon Copy"
# The drive list comes next; it is sorted, and the first stand-in, usb, is
# selected, below floppy.
xdotool key --delay 100 Tab Up
sleep 0.3
shot "$dialog" project_drive
click_at "$dialog" $IDD_PROJECT_DRIVE $IDOK
poll 30 gone Folivo || fail "the drive dialog stayed"
copy="$work/floppy/Moon Copy"
poll 30 same_copy "$folder" "$copy" "Space Trip.fvw" "Moon Copy.fvw" ||
  fail "the copy differs: $(diff -r -x "Space Trip.fvw" -x "Moon Copy.fvw" "$folder" "$copy" 2>&1 | head -5)"
[ -z "$(ls -A "$work/usb")" ] || fail "the copy went to the other drive"
for f in index.htm page2.htm page3.htm IMG_P1_1.jpg IMG_P1_2.jpg; do
  [ -f "$copy/$f" ] || fail "the copy has no $f"
done
for f in "$build/WebData/styles/news-zine/"*; do
  cmp -s "$f" "$copy/${f##*/}" || fail "the copy has not the style file ${f##*/}"
done
project_file="$copy/Moon Copy.fvw"
expect_project "$page1"
project_file="$folder/Space Trip.fvw"
# Later saves go to the project's own folder again.
cp -a "$copy" "$work/copy_before"
rm "$project_file"
exit_wizard $IDD_FINISH
expect_project "$page1"
diff -r -q "$work/copy_before" "$copy" >/dev/null || fail "the wizard wrote into the copy after it was made"
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "the wizard reported something"

# The project opened again from the welcome page, and its first page viewed.
start_wizard
welcome_banner="$(banner_hash)"
click_at "$sheet" $IDD_WELCOME $IDC_MODIFY_PROJECT_PICTURE 30 30
dialog="$(new_window)" || fail "no project file dialog"
shot "$dialog" open_project_dialog
xdotool windowfocus --sync "$dialog" type --delay 10 "$folder/Space Trip.fvw"
xdotool key Return
poll 30 gone_window "$dialog" || fail "the project file dialog stayed"
# The project and its pictures are read before the next page shows.
poll 30 banner_changed_from "$welcome_banner" || fail "no page after the project was opened"
shot "$sheet" project_type_reopened
click_page $IDD_PROJECT_TYPE $IDC_NEXT
click_page $IDD_STYLE $IDC_NEXT
shot "$sheet" page_builder_reopened
rm "$folder/index.htm"
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_VIEW_PAGE
poll 30 test -f "$folder/index.htm" || fail "View Page wrote no page"
expect_viewer "$folder/index.htm" viewer_page1_reopened
exit_wizard $IDD_PAGE_BUILDER
expect_project "$page1"
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "the wizard reported something"

# A report in the first style: a text with footnotes added, renumbered and
# changed.
add_footnote() {
  click_at "$sheet" $IDD_TEXT_PAGE $IDC_ADD_FOOTNOTE
  poll 30 has_other_window "Enter a Footnote" || fail "no footnote dialog"
  local dialog
  dialog="$(other_window "Enter a Footnote")"
  click_at "$dialog" $IDD_FOOTNOTE $IDC_FOOTNOTE_TEXT
  xdotool windowfocus --sync "$dialog" key ctrl+a type --delay 10 "$1"
  shot "$dialog" footnote_dialog
  click_at "$dialog" $IDD_FOOTNOTE $IDOK
  poll 30 gone "Enter a Footnote" || fail "the footnote dialog stayed"
}
start_wizard
new_project "Volcanoes"
report="$work/Documents/Volcanoes"
click_page $IDD_NAME_PROJECT $IDC_NEXT
click_page $IDD_BEFORE_START $IDC_NEXT
click_page $IDD_PROJECT_TYPE $IDC_NEXT # Report is the type chosen at first
click_control $IDD_STYLE $IDC_FIRST_STYLE 40 40
click_page $IDD_STYLE $IDC_NEXT
click_cell 2
type_into "$sheet" $IDD_TEXT_PAGE $IDC_TEXT "Volcanoes erupt when hot magma rises from deep below."
add_footnote "From the atlas."
xdotool windowfocus --sync "$sheet" key ctrl+Home
add_footnote "Magma is molten rock."
# The footnote added in front took number 1; the one at the end is now 2.
xdotool windowfocus --sync "$sheet" key ctrl+End shift+Left
add_footnote "From the school atlas, page 12."
shot "$sheet" text_page_footnotes
click_page $IDD_TEXT_PAGE $IDC_ELEMENT_OK
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_VIEW_PAGE
poll 30 test -f "$report/index.htm" || fail "View Page wrote no page for the report"
expect_viewer "$report/index.htm" viewer_report
exit_wizard $IDD_PAGE_BUILDER
expect_project "type 0 style 0
page 1 element 4: 1Volcanoes erupt when hot magma rises from deep below.2
page 1 element 7: Magma is molten rock.
page 1 element 8: From the school atlas, page 12."
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "the wizard reported something"

# A personal project in the second style, its text brought in from a .txt
# file.
start_wizard
new_project "My Hobbies"
personal="$work/Documents/My Hobbies"
click_page $IDD_NAME_PROJECT $IDC_NEXT
click_page $IDD_BEFORE_START $IDC_NEXT
click_control $IDD_PROJECT_TYPE $IDC_PERSONAL
click_page $IDD_PROJECT_TYPE $IDC_NEXT
click_control $IDD_STYLE $IDC_SECOND_STYLE 40 40
click_page $IDD_STYLE $IDC_NEXT
printf 'I collect stones from every beach we visit and sort them by colour.\n' >"$work/Documents/stones.txt"
click_cell 2
click_at "$sheet" $IDD_TEXT_PAGE $IDC_SELECT_TEXT
dialog="$(new_window)" || fail "no text file dialog"
xdotool windowfocus --sync "$dialog" type --delay 10 "$work/Documents/stones.txt"
xdotool key Return
poll 30 gone_window "$dialog" || fail "the text file dialog stayed"
click_page $IDD_TEXT_PAGE $IDC_ELEMENT_OK
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_VIEW_PAGE
poll 30 test -f "$personal/index.htm" || fail "View Page wrote no page for the personal project"
expect_viewer "$personal/index.htm" viewer_personal
exit_wizard $IDD_PAGE_BUILDER
# The file's last line break starts no empty line.
expect_project "type 2 style 1
page 1 element 4: I collect stones from every beach we visit and sort them by colour."
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "the wizard reported something"

for pages in "$folder" "$report" "$personal"; do
  "$source/scripts/check-html" "$pages" || fail "the pages in $pages did not pass the HTML checker"
done
echo "walk passed; screenshots in $shots"
