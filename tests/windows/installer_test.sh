#!/usr/bin/env bash
# The installer as an administrator runs it: silent install, the installed program started from
# its place with its window seen, the Start menu entry and the installed-apps entry present, silent
# uninstall, and nothing of its own left behind.
#   installer_test.sh SETUP.EXE WIN_PROBE.EXE   (WINEPREFIX names the Wine session)
set -u
setup=$1
probe_exe=$2
here=$(dirname "$0")
source "$here/../ui/x11_helpers.sh"
trap 'kill $app 2>/dev/null' EXIT
wine() { "$here/wine.sh" "$@"; }
probe() { wine "$probe_exe" "$@"; }
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Candelor'
dir="$WINEPREFIX/drive_c/Program Files/Candelor"
link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Candelor.lnk"
entry() { wine reg query "$key" /v "$1" /reg:64 2>/dev/null | tr -d '\r' | awk -v v="$1" '$1 == v { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }

wine "$setup" /S || fail "the silent install failed"
[ -f "$dir/candelor.exe" ] || fail "candelor.exe is not in Program Files"
[ -f "$link" ] || fail "no Start menu entry"
[ "$(entry DisplayName)" = Candelor ] || fail "the installed-apps entry is missing"
version=$(sed -n 's/^project(Candelor VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
[ "$(entry DisplayVersion)" = "$version" ] || fail "the entry's version is '$(entry DisplayVersion)'"
[ "$(entry Publisher)" = "Tavrin Group Inc." ] || fail "the entry's publisher is '$(entry Publisher)'"
[[ "$(entry DisplayIcon)" == *'\candelor.exe,0' ]] || fail "the entry has no icon"
[ $(( $(entry EstimatedSize) )) -gt 1000 ] || fail "the entry's size is '$(entry EstimatedSize)'"
echo "installed: $(entry DisplayName) $(entry DisplayVersion), $(( $(entry EstimatedSize) )) KB"

wine "$dir/candelor.exe" & app=$!
probe window "Candelor - Zonal Cavity Method" >/dev/null || fail "the installed program showed no window"
probe keys "Candelor - Zonal Cavity Method" alt+F4 || fail "the installed program could not be closed"
wait_gone "$app" || fail "the installed program did not end"

quiet=$(entry QuietUninstallString)
[ -n "$quiet" ] || fail "no silent uninstall command"
wine "$dir/uninstall.exe" /S || fail "the silent uninstall failed"
# The uninstaller runs on from a copy of itself, to be able to remove itself.
for _ in $(seq $bound); do [ -e "$dir" ] || [ -e "$link" ] || break; sleep 0.1; done
[ ! -e "$dir" ] || fail "left behind: $(ls "$dir")"
[ ! -e "$link" ] || fail "the Start menu entry was left behind"
[ -z "$(entry DisplayName)" ] || fail "the installed-apps entry was left behind"
echo "uninstalled: nothing left"
