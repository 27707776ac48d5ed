#!/usr/bin/env bash
# Runs a Windows program under Wine, in a prefix of the build's own: the emulator through which
# ctest runs the Windows build's tests, and what the Windows test scripts start programs with.
#   wine.sh [--prefix DIR] PROGRAM.exe [ARG...]
set -euo pipefail
if [ "${1:-}" = --prefix ]; then
  export WINEPREFIX=$2
  shift 2
fi
: "${WINEPREFIX:?wine.sh needs --prefix or WINEPREFIX}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}
# No prompt to download Wine's .NET or HTML engines, which nothing here uses.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# Made once, under a lock, as tests start side by side: with Arial, MS Sans Serif and MS Shell Dlg
# as Liberation Sans, their metric twin (Wine's own fallback is a serif that clips the captions),
# and no crash dialog waiting for a click that never comes.
mkdir -p "$WINEPREFIX"
exec 9>"$WINEPREFIX.lock"
flock 9
if [ ! -f "$WINEPREFIX/.candelor-ready" ]; then
  wineboot -i >/dev/null 2>&1
  fonts='HKCU\Software\Wine\Fonts\Replacements'
  for face in Arial "MS Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" Tahoma; do
    wine reg add "$fonts" /v "$face" /d "Liberation Sans" /f >/dev/null 2>&1
  done
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.candelor-ready"
fi
flock -u 9
exec 9>&-

# Wine keeps the Qt variables of the Linux side from Windows programs; under these names they
# reach the program as QT_...
while IFS='=' read -r name value; do
  export "WINE$name=$value"
done < <(env | grep -E '^QT_[A-Z_]+=' || true)
exec wine "$@"
