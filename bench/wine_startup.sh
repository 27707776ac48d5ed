#!/usr/bin/env bash
# Start-up under Wine (run in Xvfb): each program started N times, from Windows' creation of its
# process to its window shown (each says when, and ends there), the median; the calculator beside
# a bare static Qt window with one line of text built the same way; and the two .exe files' sizes.
#   wine_startup.sh BUILD_DIR [N]
set -euo pipefail
build=$(cd "$1" && pwd)
starts=${2:-11}
wine=("$(dirname "$0")/../tests/windows/wine.sh" --prefix "$build/wine")
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
run() {
  for _ in $(seq "$starts"); do
    QT_QPA_PLATFORM=windows "${wine[@]}" "$@" 2>/dev/null | awk '{ printf "%d\n", $1 / 1000000 }'
  done | median
}
"${wine[@]}" cmd /c exit 2>/dev/null || true  # the Wine session started once, before timing
calc=$(run "$build/bench/startup_probe.exe" --exposed)
bare=$(run "$build/bench/bare_window.exe" --text)
size() { stat -c %s "$1" | awk '{ printf "%.1f MB", $1 / 1048576 }'; }
printf '   start-up to the window shown: calculator %d ms, bare window with text %d ms (%s x)\n' \
  "$calc" "$bare" "$(awk -v a="$calc" -v b="$bare" 'BEGIN { printf "%.2f", a / b }')"
printf '   candelor.exe %s, bare window .exe %s (static, stripped)\n' \
  "$(size "$build/src/candelor.exe")" "$(size "$build/bench/bare_window.exe")"
