#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing
# (those named on the command line instead, when there are any).
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core ccache
          emscripten nodejs chromium)
missing=()
# Qt's own dialogs and menus in the user's language (Italian by default)
packages+=(qt6-translations-l10n)
# the windows read through the accessibility bus as a screen reader reads them
packages+=(at-spi2-core python3-pyatspi dbus-x11 xvfb xauth)
[ $# -gt 0 ] && packages=("$@")
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
