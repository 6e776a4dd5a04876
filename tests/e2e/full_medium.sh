#!/usr/bin/env bash
# A pupil's project on a small medium that fills up and then turns
# read-only, driven through the real wizard by X input events: the project
# opened from the welcome page and its pages viewed; with the medium full,
# View Page reports that there is not enough space and with it read-only that
# access was denied, and every file of the project stays byte for byte as it
# was, with no temporary file beside it; once there is room again, View Page
# writes the pages. With the medium full again the finish page says that the
# pages could not be saved instead of congratulating, and Close asks whether
# to leave without saving: No to the exit question keeps the wizard, Yes and
# leaving without saving end it, and the files stay as they were. The wizard
# runs at the scale it picks for the screen. The medium is a small tmpfs
# mounted in a private mount namespace; where mounting is not allowed the
# script says so and is skipped.
# Usage (on a display): full_medium.sh <build folder> <e2e_probe>
set -euo pipefail
build="$(realpath "$1")"
probe="$(realpath "$2")"
skip=77
if [ -z "${FOLIVO_PRIVATE_MOUNTS:-}" ]; then
  # Mounts made below are seen by this script and its children only, and go
  # with them.
  if ! FOLIVO_PRIVATE_MOUNTS=1 unshare --mount --propagation private true 2>/dev/null; then
    echo "SKIP: no private mount namespace (unshare needs root or CAP_SYS_ADMIN)"
    exit $skip
  fi
  FOLIVO_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private "$0" "$@"
fi
shots="$build/screenshots/e2e-full-medium"
cleanup_more() {
  # A viewer the wizard left running (it is closed on a normal exit).
  for w in $(xdotool search --classname folivo-viewer 2>/dev/null || true); do
    kill "$(xdotool getwindowpid "$w" 2>/dev/null)" 2>/dev/null || true
  done
  mountpoint -q "${medium:-}" && { umount "$medium" 2>/dev/null || umount -l "$medium"; }
}
. "$(dirname "$0")/helpers.sh"
medium="$work/medium"
unset FOLIVO_SCALE

mkdir "$medium"
if ! mount -t tmpfs -o size=2m tmpfs "$medium" 2>/dev/null; then
  echo "SKIP: mount -t tmpfs is not allowed here"
  exit $skip
fi

# A newsletter in the third style whose first page has a headline and a text.
le32() { printf "\\\\x%02x\\\\x%02x\\\\x%02x\\\\x%02x" $(($1 & 255)) $((($1 >> 8) & 255)) $((($1 >> 16) & 255)) $((($1 >> 24) & 255)); }
element() {
  printf "$(le32 $((${#1} + 1)))"
  printf '%s\0' "$1"
}
folder="$medium/Volcanoes"
project_file="$folder/Volcanoes.fvw"
mkdir "$folder"
{
  printf "$(le32 1128)$(le32 1100)\\x01\\x00\\x02\\x00"
  head -c 64 /dev/zero
  for page in 1 2 3; do
    for id in $(seq 0 18); do
      case "$page:$id" in
      1:2) element "Volcanoes" ;;
      1:4) element "$(printf 'Lava %.0s' $(seq 1 2000))" ;;
      *) element "" ;;
      esac
    done
    head -c 40 /dev/zero
  done
} >"$project_file"
read_back="$("$probe" project "$build/folivo" "$project_file")"
grep -qx "page 1 element 2: Volcanoes" <<<"$read_back" || fail "the prepared project file reads back as: $read_back"

# Every file of the project with its checksum; no temporary file may show.
checksums() { (cd "$folder" && find . -type f | LC_ALL=C sort | xargs -d '\n' md5sum); }
no_temporaries() { [ -z "$(find "$folder" -name '.~fv*')" ]; }
# View Page on the page builder, answered by the message $1 (empty: none).
view_page() {
  : >"$FOLIVO_MESSAGE_LOG"
  click_at "$sheet" $IDD_PAGE_BUILDER $IDC_VIEW_PAGE
  if [ -n "$1" ]; then
    poll 30 test -s "$FOLIVO_MESSAGE_LOG" || fail "View Page reported nothing"
    grep -qxF "$1" "$FOLIVO_MESSAGE_LOG" || fail "View Page reported \"$(cat "$FOLIVO_MESSAGE_LOG")\", not \"$1\""
  fi
}

cd "$work"
start_wizard
click_at "$sheet" $IDD_WELCOME $IDC_MODIFY_PROJECT_PICTURE 30 30
dialog="$(new_window)" || fail "no project file dialog"
xdotool windowfocus --sync "$dialog" type --delay 10 "$project_file"
xdotool key Return
poll 30 gone_window "$dialog" || fail "the project file dialog stayed"
click_page $IDD_PROJECT_TYPE $IDC_NEXT
click_page $IDD_STYLE $IDC_NEXT
# The style's Next copies its support files: the page builder is next.
poll 30 bash -c "compgen -G '$folder/*.css' >/dev/null" || fail "the style page's Next copied no style file"
shot "$sheet" page_builder
view_page ""
poll 30 test -f "$folder/index.htm" || fail "View Page wrote no page"
expect_viewer "$folder/index.htm" viewer_before
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "the first View Page reported something"
before="$(checksums)"

# The medium full: nothing of the project changes.
cat /dev/zero >"$medium/filler" 2>/dev/null || true
[ "$(df --output=avail "$medium" | tail -1)" -eq 0 ] || fail "the medium did not fill up"
view_page "$("$probe" message 5212 "$project_file")"
sleep 1 # nothing else may follow the message
[ "$(checksums)" = "$before" ] || fail "a file changed on the full medium"
no_temporaries || fail "a temporary file stayed on the full medium: $(find "$folder" -name '.~fv*')"
shot "$sheet" page_builder_full

# The medium read-only: the same.
mount -o remount,ro "$medium" || fail "the medium could not be made read-only"
view_page "Access to $project_file was denied."
sleep 1
[ "$(checksums)" = "$before" ] || fail "a file changed on the read-only medium"

# Room again: the pages are written.
mount -o remount,rw "$medium" || fail "the medium could not be made writable again"
rm "$medium/filler"
touch -d '2000-01-01' "$folder/index.htm"
view_page ""
rewritten() { [ "$(stat -c %Y "$folder/index.htm")" -gt 946684800 ]; }
poll 30 rewritten || fail "View Page wrote no page once there was room"
expect_viewer "$folder/index.htm" viewer_after
no_temporaries || fail "a temporary file stayed after the writes"
grep -q "Volcanoes" "$folder/index.htm" || fail "index.htm lacks the headline"
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "View Page with room reported something"

# On to the finish page with the medium full again: it writes the project
# and its pages when it shows, reports that there is no room, and says that
# the pages could not be saved.
before="$(checksums)"
cat /dev/zero >"$medium/filler" 2>/dev/null || true
[ "$(df --output=avail "$medium" | tail -1)" -eq 0 ] || fail "the medium did not fill up"
disk_full="$("$probe" message 5212 "$project_file")"
: >"$FOLIVO_MESSAGE_LOG"
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_NEXT
answer $IDD_PAGE1_PARTIAL
click_at "$sheet" $IDD_PAGE_BUILDER $IDC_NEXT
answer $IDD_PAGE2_EMPTY
poll 30 test -s "$FOLIVO_MESSAGE_LOG" || fail "the finish page reported nothing on the full medium"
sleep 1 # nothing else may follow the message
[ "$(cat "$FOLIVO_MESSAGE_LOG")" = "$disk_full" ] || fail "the finish page reported \"$(cat "$FOLIVO_MESSAGE_LOG")\""
# The page's first text, as shown, for comparing.
IDC_TEXT3=1107 IDCANCEL=2
finish_text() {
  local x y w h
  read -r x y w h < <("$probe" rect $IDD_FINISH $IDC_TEXT3)
  xdotool windowraise "$sheet" && import -window "$sheet" -crop "${w}x${h}+${x}+${y}" rgb:- 2>/dev/null | md5sum
}
finish_text_changed_from() { [ "$(finish_text)" != "$1" ]; }
poll 30 banner_settled || fail "the finish page did not settle"
shot "$sheet" finish_full
not_saved_text="$(finish_text)"
[ "$(checksums)" = "$before" ] || fail "a file changed when the finish page showed on the full medium"
no_temporaries || fail "a temporary file stayed on the full medium"

# Close, and No to the exit question: the wizard stays, nothing is written.
: >"$FOLIVO_MESSAGE_LOG"
click_at "$sheet" $IDD_FINISH $IDC_EXIT
poll 30 has_other_window Folivo || fail "no exit question"
dialog="$(other_window Folivo)"
click_at "$dialog" $IDD_EXIT_CONFIRM $IDCANCEL
poll 30 gone Folivo || fail "the exit question stayed"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "No to the exit question ended the wizard"
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "No to the exit question reported \"$(cat "$FOLIVO_MESSAGE_LOG")\""

# Room for a moment: View Pages writes, and the page congratulates.
rm "$medium/filler"
click_at "$sheet" $IDD_FINISH $IDC_VIEW_PAGE
expect_viewer "$folder/index.htm" viewer_finish
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "View Pages with room reported \"$(cat "$FOLIVO_MESSAGE_LOG")\""
poll 30 finish_text_changed_from "$not_saved_text" || fail "the finish page's text did not change once written"
shot "$sheet" finish_written
written_text="$(finish_text)"

# Full again: Close, Yes, and the question whether to leave without saving,
# answered Yes (the message log answers a question with Yes): the wizard
# ends and every file is as it was.
before="$(checksums)"
cat /dev/zero >"$medium/filler" 2>/dev/null || true
: >"$FOLIVO_MESSAGE_LOG"
exit_wizard $IDD_FINISH
[ "$(cat "$FOLIVO_MESSAGE_LOG")" = "$("$probe" message 5241 "$disk_full")" ] ||
  fail "Close on the full medium asked \"$(cat "$FOLIVO_MESSAGE_LOG")\""
[ "$(checksums)" = "$before" ] || fail "a file changed when the wizard closed on the full medium"
no_temporaries || fail "a temporary file stayed after closing on the full medium"
[ "$not_saved_text" != "$written_text" ] || fail "the finish page showed the same text full and written"
echo "full and read-only medium: every file kept, the designed messages shown, the finish page and Close honest"
