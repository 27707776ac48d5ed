#!/usr/bin/env bash
# The report on the real clipboard (run under xvfb-run): a value changed with real key presses,
# "Paste to Clipboard" and OK pressed with real keys, and the clipboard read by another program
# (xclip; wl-paste when run as a Wayland client under with_compositor.sh).
set -u
app=$1
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'kill $pid 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR" "$out" "$log"' EXIT
out=$(mktemp)
log=$(mktemp)
source "$(dirname "$0")/x11_helpers.sh"

if [ -n "${WAYLAND_DISPLAY:-}" ]; then
  copy() { wl-copy; }
  paste() { wl-paste -n ${1:+-t "$1"}; }
else
  copy() { xclip -selection clipboard; }
  paste() { xclip -o -selection clipboard ${1:+-t "$1"}; }
fi
printf 'before' | copy
WAYLAND_DEBUG=client "$app" 2>"$log" & pid=$!
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
  wait_for_keyboard "$log" 1 || fail "the main window never had the keyboard"
else
  main=$(find_window "Candelor - Zonal Cavity Method") || fail "the main window did not appear"
  xdotool windowfocus --sync "$main"
fi
sleep 0.3
# Room length is focused with its text selected: type 12, wait for a tick, then Tab to the button.
xdotool type --delay 50 "12"
sleep 0.3
for _ in $(seq 13); do xdotool key Tab; done
xdotool key Return
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
  wait_for_log "$log" 'set_title("Pasting Calculation to Clipboard")' 1 ||
    fail "no confirmation was asked"
  wait_for_keyboard "$log" 2 || fail "the confirmation never had the keyboard"
else
  box=$(find_window "Pasting Calculation to Clipboard") || fail "no confirmation was asked"
  xdotool windowfocus --sync "$box" 2>/dev/null
fi
xdotool key Return
for _ in $(seq $bound); do
  paste > "$out" 2>/dev/null
  grep -q '^Lighting Calculations' "$out" && break
  sleep 0.1
done

check_report "$out"

# The room plan, copied by its button: the figures as text, CR LF, and the drawing as a PNG.
[ -n "${WAYLAND_DISPLAY:-}" ] || xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key alt+v sleep 0.5 key r
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
  wait_for_log "$log" 'set_title("Room Plan")' 1 || fail "the room plan did not open"
  wait_for_keyboard "$log" 4 || fail "the room plan never had the keyboard"
else
  plan=$(find_window "Room Plan") || fail "the room plan did not open"
  xdotool windowfocus --sync "$plan" 2>/dev/null
fi
xdotool key alt+c
for _ in $(seq $bound); do paste text/plain 2>/dev/null | grep -q '^3 luminaires' && break; sleep 0.1; done
[ "$(paste text/plain | head -n 1)" = $'3 luminaires: 1 row of 3\r' ] || fail "the plan's text: $(paste text/plain)"
[ "$(paste image/png | head -c 4 | tail -c 3)" = PNG ] || fail "the plan's picture is no PNG"
echo "the room plan is on the clipboard as text and as a picture"
