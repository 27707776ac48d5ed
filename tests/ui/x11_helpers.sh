# Shared by the real-window tests: waiting for windows of the X server the test runs under.
# shellcheck shell=bash

fail() { echo "FAIL: $*"; exit 1; }

# Waits end on what they wait for; the bound, a minute in tenths of a second, is only for a test
# that has already failed, so that a loaded machine never fails one that has not.
bound=600

# The EGL libraries (Mesa's renderer, its LLVM) mapped in process $1, which a window of widgets
# painted in software never needs.
egl_mapped() { grep -Eo 'libEGL_mesa|libLLVM[^/ ]*|[a-z]+_dri\.so' "/proc/$1/maps" | sort -u | xargs; }

# Waits until a window with the exact title exists and prints its id.
find_window() {
  local id
  for _ in $(seq $bound); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

# Counts the windows with the exact title; a window that goes away while being listed (a window
# manager's stacking makes that likelier) makes xdotool fail, and the list is taken again.
count_windows() {
  local err out
  err=$(mktemp)
  for _ in 1 2 3 4 5; do
    out=$(xdotool search --name "^$1\$" 2>"$err")
    grep -q 'X Error' "$err" || break
    sleep 0.05
  done
  rm -f "$err"
  if [ -n "$out" ]; then wc -l <<<"$out"; else echo 0; fi
}

# Waits until at least COUNT windows with the exact title exist.
wait_for_windows() {
  for _ in $(seq $bound); do
    [ "$(count_windows "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits until the process has ended.
wait_gone() {
  for _ in $(seq $bound); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

# On Wayland (under with_compositor.sh) a test cannot list the program's windows; it reads the
# program's own Wayland log (WAYLAND_DEBUG=client on its standard error) instead.
# Waits until the log has at least COUNT lines matching the pattern.
wait_for_log() {
  for _ in $(seq $bound); do
    [ "$(grep -c -- "$2" "$1" 2>/dev/null)" -ge "$3" ] && return 0
    sleep 0.1
  done
  return 1
}
# Waits until the compositor has given the keyboard to one of the program's windows the COUNTth
# time: a window shown and focused.
wait_for_keyboard() { wait_for_log "$1" 'wl_keyboard@[0-9]*\.enter(' "$2"; }


# The report the calculator puts on the clipboard after its start-up values, with the room
# length typed as 12, from its second line on: every line ended by CR LF.
expected_report() {
  printf '%s\r\n' \
    "Job Name/Room Name: Job and/or Room Name" \
    "=============================================================" \
    $'Room Length = 12 Ft\t|Width = 10 Ft\t|Area = 120 SqFt' \
    $'Room Cavity Height = 6 Ft\t|RCR = 5.5' \
    "Luminaire COU = 0.55" \
    $'Light Loss Factor = .76\t(LLD = 0.90)x(LDD = 0.85)' \
    $'Lamp Lumens = 2850\t   | No of lamps = 2' \
    "Number of Luminaires = 3.0" \
    "Lighting Level = 60 FC" \
    "=============================================================" \
    ""
}

# Compares a report read from a clipboard (file $1) with the expected one.
check_report() {
  local first actual expected
  head -c 30 "$1" | grep -q '^Lighting Calculations - Date: ' || fail "first line: $(head -n 1 "$1")"
  first=$(head -n 1 "$1")
  [[ "$first" == *$'\r' ]] || fail "the first line does not end with CR LF"
  expected=$(expected_report; printf x)
  expected=${expected%x}
  actual=$(tail -n +2 "$1"; printf x)
  actual=${actual%x}
  if [ "$actual" != "$expected" ]; then
    echo "expected:"; printf '%s' "$expected" | od -c | head -40
    echo "actual:"; printf '%s' "$actual" | od -c | head -40
    fail "the clipboard does not hold the report"
  fi
  [ "$(grep -c $'\r$' "$1")" = 12 ] || fail "not exactly 12 CR LF pairs"
  echo "the report arrived character for character; $first"
}
