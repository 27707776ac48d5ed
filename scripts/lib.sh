# Shared by scripts/run and scripts/test: install missing Debian packages, configure and build.
# shellcheck shell=bash

CANDELOR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Packages to build, run and test the calculator on Debian 12 or Ubuntu.
CANDELOR_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev libgtest-dev
  libbenchmark-dev fonts-liberation2 libxtst-dev libwayland-dev pkgconf)
CANDELOR_TEST_PACKAGES=(xvfb xauth x11-utils xdotool xclip openbox libx11-dev locales clang
  desktop-file-utils appstream dpkg-dev lintian
  at-spi2-core python3-pyatspi dbus-daemon orca speech-dispatcher espeak-ng
  libclang-rt-14-dev weston qt6-wayland wl-clipboard sway)
# The Windows build: the MinGW-w64 cross compiler, Wine (with its 32-bit part, which the 32-bit
# installer needs) to run what it builds, NSIS for the installer, and the Qt source's unpacker.
CANDELOR_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64 wine32:i386 nsis dpkg-dev perl)

# Built once and kept outside the checkout: the static Qt for Windows.
CANDELOR_CACHE=${CANDELOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/candelor}

# Installs whichever of the given packages are not installed yet; quick when all are there.
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "These packages are needed but this system has no apt-get: ${missing[*]}" >&2
    echo "Install their equivalents with your package manager, then run this script again." >&2
    exit 1
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "Installing ${missing[*]} needs root or sudo." >&2; exit 1; }
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  # Wine's 32-bit part comes from the i386 architecture, which the system may not list yet.
  if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

# Configures (once) and builds one preset.
build_preset() {
  local preset=$1
  shift
  cd "$CANDELOR_ROOT" || exit 1
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" "$@" >/dev/null || exit 1
  fi
  cmake --build --preset "$preset" || exit 1
}

# The static Qt for Windows, built once (scripts/windows-qt), for the windows preset.
use_windows_qt() {
  CANDELOR_WINDOWS_QT=$("$CANDELOR_ROOT/scripts/windows-qt")
  export CANDELOR_WINDOWS_QT
}
