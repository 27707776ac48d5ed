#!/usr/bin/env bash
# candelor.exe in a real Windows session (Wine in Xvfb), every key through SendInput:
# - a second start shows "candelor Already running " in a box of its own (read back by Windows'
#   Ctrl+C on the box) and ends, while the first keeps running;
# - the report, confirmed, is on Windows' clipboard byte for byte, CR LF and all;
# - the room plan, copied, is there as its figures' text and as a picture;
# - Alt+F4 ends the program.
#   real_windows_test.sh CANDELOR.EXE WIN_PROBE.EXE   (WINEPREFIX names the Wine session)
set -u
app=$1
probe_exe=$2
here=$(dirname "$0")
source "$here/../ui/x11_helpers.sh"
out=$(mktemp)
trap 'kill $first $second 2>/dev/null; rm -f "$out"' EXIT
probe() { "$here/wine.sh" "$probe_exe" "$@"; }
title="Candelor - Zonal Cavity Method"

"$here/wine.sh" "$app" & first=$!
pid1=$(probe window "$title") || fail "the main window did not appear"
"$here/wine.sh" "$app" & second=$!
pid2=$(probe window TavrinGroup) || fail "the second start showed no message"
[ "$pid2" != "$pid1" ] || fail "the message is the first instance's"
probe set-clipboard before
probe keys TavrinGroup ctrl+c || fail "the message could not be typed on"
for _ in $(seq $bound); do probe clipboard >"$out"; grep -q TavrinGroup "$out" && break; sleep 0.1; done
grep -q $'^candelor Already running \r$' "$out" ||
  fail "the message does not say 'candelor Already running ': $(tr '\r\n' '|' <"$out")"
probe keys TavrinGroup Return
wait_gone "$second" || fail "the second instance is still running"
wait "$second" || fail "the second instance did not end cleanly"
kill -0 "$first" 2>/dev/null || fail "the first instance ended with the second"
[ "$(probe count "$title")" = 1 ] || fail "there is not exactly one main window"
echo "Windows: single instance works"

# The room length has the focus with its text selected: 12, then Tab to the button and Enter.
probe set-clipboard before
probe keys "$title" 1 2 $(printf 'Tab %.0s' $(seq 13)) Return || fail "the window could not be typed on"
probe keys "Pasting Calculation to Clipboard" Return || fail "no confirmation was asked"
for _ in $(seq $bound); do
  probe clipboard >"$out"
  grep -q '^Lighting Calculations' "$out" && break
  sleep 0.1
done
check_report "$out"

# The room plan (Alt+V, R) copied by Ctrl+C: its figures as text, CR LF, and its picture.
probe keys "$title" alt+v r || fail "the room plan could not be opened"
probe keys "Room Plan" ctrl+c || fail "the room plan could not be typed on"
for _ in $(seq $bound); do probe clipboard >"$out"; grep -q '^3 luminaires' "$out" && break; sleep 0.1; done
grep -q $'^3 luminaires: 1 row of 3\r$' "$out" || fail "the plan's text: $(tr '\r\n' '|' <"$out")"
probe clipboard-picture | grep -qE '^[0-9]{3}x[0-9]{3}$' || fail "no picture of the plan: $(probe clipboard-picture)"
probe keys "Room Plan" Escape

probe keys "$title" alt+F4 || fail "the window could not be closed"
wait_gone "$first" || fail "Alt+F4 did not end the program"
wait "$first" || fail "the program did not end cleanly"
echo "Windows: the report on the clipboard, and Alt+F4"
