#!/usr/bin/env bash
# A pupil puts a phone photo on a page: taken upright, its pixels lie on
# their side with EXIF orientation 6 and its colours are in a wide-gamut
# profile. Chosen through the picture page's file dialog with X input events,
# it must be stored upright, fitted to its upright size, in sRGB and without
# the tag, as ImageMagick's -auto-orient and -profile make it, and the viewer
# must show the page. The windows met go to <build>/screenshots/e2e-photo/.
# Usage (on a display): photo_walk.sh <build folder> <e2e_probe> <source folder>
set -euo pipefail
build="$1"
probe="$2"
source="$3"
shots="$build/screenshots/e2e-photo"
. "$(dirname "$0")/helpers.sh"

unset FOLIVO_SCALE QT_SCALE_FACTOR
mkdir -p "$work/Documents"
cd "$work/Documents"

# The photo as the phone saw it (1050 x 1680: sky over grass, the sun at the
# top left), stored turned a quarter anticlockwise with the Adobe RGB
# profile of the fixtures and an EXIF block (big-endian) saying orientation 6.
photos="$source/tests/data/pictures/photo"
convert "$photos/photo-adobe-rgb.jpg" "$work/adobe-rgb.icc"
convert "$photos/photo-srgb.jpg" "$work/srgb.icc"
convert -size 1050x1680 gradient:'#4080ff-#20a040' -fill '#e03020' -draw 'circle 200,200 200,340' \
  -rotate -90 -profile "$work/adobe-rgb.icc" -quality 90 "$work/sideways.jpg"
photo="$work/Documents/phone.jpg"
{
  head -c 2 "$work/sideways.jpg"
  printf '\xff\xe1\x00\x22Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00\x00\x00\x00\x00'
  tail -c +3 "$work/sideways.jpg"
} >"$photo"
[ "$(identify -format '%[EXIF:Orientation]' "$photo")" = 6 ] || fail "the photo carries no orientation 6"
convert "$photo" -auto-orient -profile "$work/srgb.icc" -resize '160x256!' "$work/reference.png"

start_wizard
new_project "Holiday"
folder="$work/Documents/Holiday"
click_page $IDD_NAME_PROJECT $IDC_NEXT
click_page $IDD_BEFORE_START $IDC_NEXT
click_control $IDD_PROJECT_TYPE $IDC_NEWSLETTER
click_page $IDD_PROJECT_TYPE $IDC_NEXT
click_page $IDD_STYLE $IDC_NEXT

click_cell 8
click_at "$sheet" $IDD_PICTURE_PAGE $IDC_SELECT_PICTURE
dialog="$(new_window)" || fail "no picture file dialog"
xdotool windowfocus --sync "$dialog" type --delay 10 "$photo"
xdotool key Return
poll 30 gone_window "$dialog" || fail "the picture file dialog stayed"
sleep 0.5
shot "$sheet" picture_page_photo
click_page $IDD_PICTURE_PAGE $IDC_ELEMENT_OK

click_at "$sheet" $IDD_PAGE_BUILDER $IDC_VIEW_PAGE
poll 30 test -f "$folder/index.htm" || fail "View Page wrote no page"
stored="$folder/IMG_P1_1.jpg"
[ "$(identify -format '%wx%h' "$stored")" = 160x256 ] ||
  fail "the photo is stored as $(identify -format '%wx%h' "$stored"), not upright as 160x256"
[ -z "$(identify -format '%[EXIF:*]' "$stored" 2>/dev/null)" ] || fail "the stored photo keeps EXIF data"
psnr="$(compare -metric PSNR "$stored" "$work/reference.png" null: 2>&1 || true)"
awk -v p="$psnr" 'BEGIN { exit !(p >= 30) }' || fail "the stored photo is $psnr dB from the upright sRGB reference"
expect_viewer "$folder/index.htm" viewer_page_photo
exit_wizard $IDD_PAGE_BUILDER
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "messages shown: $(cat "$FOLIVO_MESSAGE_LOG")"
echo "photo walk passed (stored 160x256, $psnr dB from the reference)"
