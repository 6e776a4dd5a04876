#!/usr/bin/env bash
# Installs the build into a fresh folder (DESTDIR) and checks the tree, that
# the installed program finds its WebData folder and shows its sheet, and
# that it says so when the folder is missing.
# Usage: install_test.sh <build folder>
set -euo pipefail
build="$1"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage/install.log"
root="$stage/usr"
app="$root/lib/folivo"

[ -L "$root/bin/folivo" ] || fail "bin/folivo is not a link"
[ "$(readlink -f "$root/bin/folivo")" = "$(readlink -f "$app/folivo")" ] || fail "bin/folivo points elsewhere"
for program in "$app/folivo" "$app/WebData/folivo-viewer"; do
  [ -x "$program" ] || fail "$program is not an executable"
done
# Printing loads this from beside the program.
nm -D --defined-only "$app/libfolivo_printer.so" | grep -qw folivo_printer_services ||
  fail "no print support module beside the program"
cmp "$build/folivo.html" "$app/folivo.html" || fail "help file differs"
diff -r "$build/folivo-help" "$app/folivo-help" || fail "help pictures differ"
# The WebData folder as the build tree has it, file by file.
diff -r -x folivo-viewer "$build/WebData" "$app/WebData" || fail "WebData differs from the build's"

desktop="$root/share/applications/folivo.desktop"
grep -qx 'Exec=folivo' "$desktop" || fail "desktop entry does not start folivo"
grep -qx 'Icon=folivo' "$desktop" || fail "desktop entry names no folivo icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop entry is not valid"
fi
for size in 16 24 32 48 64 128 256; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/folivo.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done

# Started through the link in bin/, the program finds WebData beside itself
# and shows its sheet; nothing is reported.
export FOLIVO_MESSAGE_LOG="$stage/messages.log"
: >"$FOLIVO_MESSAGE_LOG"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" & pid=$!
  found=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name "^Folivo$" | head -1) || true
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  [ -n "$found" ]' _ "$root/bin/folivo" || fail "the installed program showed no window"
[ ! -s "$FOLIVO_MESSAGE_LOG" ] || fail "the installed program reported: $(cat "$FOLIVO_MESSAGE_LOG")"

# Without its WebData folder it says so and ends.
mv "$app/WebData" "$app/WebData.away"
QT_QPA_PLATFORM=offscreen timeout 30 "$root/bin/folivo" || fail "the program did not end without WebData"
# (one message, the one that names the folder)
[ "$(wc -l <"$FOLIVO_MESSAGE_LOG")" -eq 1 ] && grep -q "WebData" "$FOLIVO_MESSAGE_LOG" ||
  fail "without WebData the program reported: $(cat "$FOLIVO_MESSAGE_LOG")"
echo "install tree and installed program checked"
