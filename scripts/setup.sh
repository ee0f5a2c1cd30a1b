#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Idempotent: asks the package index only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6printsupport6 libqt6test6
  libgl-dev libvulkan-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth
  ccache
  libsqlite3-dev sqlite3
  poppler-utils
  desktop-file-utils
  libqt6svg6
  qt6-tools-dev libqt6opengl6-dev designer-qt6 xdotool
  libmuparser-dev
  clang libclang-rt-14-dev
  qt6-charts-dev qt6-translations-l10n
  libxlsxwriter-dev python3-openpyxl
  lintian appstream groff bash-completion dpkg-dev file fakeroot
  doxygen graphviz qt6-documentation-tools
  abigail-tools
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
