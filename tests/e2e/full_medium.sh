#!/usr/bin/env bash
# A pupil's project on a small medium that fills up and then turns
# read-only, driven through the real wizard by X input events: the project
# opened from the welcome page and its pages viewed; with the medium full,
# View Page reports that there is not enough space and with it read-only that
# access was denied, and every file of the project stays byte for byte as it
# was, with no temporary file beside it; once there is room again, View Page
# writes the pages. The medium is a small tmpfs mounted in a private mount
# namespace; where mounting is not allowed the script says so and is skipped.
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
export FOLIVO_SCALE=1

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
exit_wizard $IDD_PAGE_BUILDER
echo "full and read-only medium: every file kept, the designed messages shown"
