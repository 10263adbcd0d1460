#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed.
# As root it installs what is missing; otherwise it prints the exact
# apt-get line and stops, so nothing happens behind the player's back.
set -euo pipefail

# Packages the build and the tests need, one purpose a line.
packages=(
  cmake ninja-build g++ pkg-config          # the build
  libgtest-dev libgmock-dev libbenchmark-dev  # tests and benchmarks
  libsqlite3-dev                             # the save store
  libfmt-dev nlohmann-json3-dev              # formats and JSON records
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev  # window, text, sound, screenshots
  libpng-dev                                 # screenshots written fast
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core fonts-noto-color-emoji  # every language and the tile emoji
  xvfb xauth                                 # a window without a display: xvfb-run ./play
)
if [ -n "${TRITILE_EXTRA_PACKAGES:-}" ]; then
  read -r -a extra <<<"$TRITILE_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Tritile needs these Debian packages. Install them with:"
  echo "  sudo apt-get install ${missing[*]}"
  exit 1
fi
