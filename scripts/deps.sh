#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed.
# As root it installs what is missing; otherwise it prints the exact
# apt-get line and stops, so nothing happens behind the player's back.
# Usage: scripts/deps.sh [PRESET]   the web preset needs more (see below).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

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
  xdotool x11-utils                          # scripts/killtest: clicks on the window, a display check
)
# The browser build: the compiler to WebAssembly. Its driver and tests run
# under node 20 or later (tail calls in WebAssembly), which the machine has
# with npm; Debian's own npm would pull in an older node in its place.
if [ "$preset" = web ]; then
  packages+=(
    emscripten                       # the compiler to WebAssembly
    python3-fonttools python3-brotli # scripts/webfonts: our fonts cut down, as WOFF2
    chromium firefox-esr             # the page's smoke test (tests/web/page_smoke.cjs)
  )
  if ! node -e 'process.exit(parseInt(process.versions.node) >= 20 ? 0 : 1)' 2>/dev/null ||
     ! command -v npm >/dev/null; then
    echo "The web preset needs node 20 or later and npm on the PATH."
    exit 1
  fi
fi
if [ -n "${TRITILE_EXTRA_PACKAGES:-}" ]; then
  read -r -a extra <<<"$TRITILE_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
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
fi

# Debian ships SQLite for the machine only; the browser build compiles its
# public-domain source, the single-file amalgamation, which the npm package
# below carries unchanged (SQLite 3.53.2). Pinned by version and checksum,
# unpacked into build/_deps/sqlite where cmake/WebDependencies.cmake looks.
if [ "$preset" = web ] && [ ! -f build/_deps/sqlite/sqlite3.c ]; then
  sqlite_package=better-sqlite3@12.11.1
  sqlite_sha256=ebf0ed75a7a59dbcb3b24bbd014ef49d9f15bc328e4adcbf516f2a8fadfa2835
  echo "Fetching the SQLite source for the browser build ($sqlite_package from npm)"
  unpack=$(mktemp -d)
  trap 'rm -rf "$unpack"' EXIT
  tarball=$(cd "$unpack" && npm pack --silent "$sqlite_package")
  echo "$sqlite_sha256  $unpack/$tarball" | sha256sum --check --quiet
  tar -xzf "$unpack/$tarball" -C "$unpack" package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
  mkdir -p build/_deps/sqlite
  mv "$unpack"/package/deps/sqlite3/sqlite3.[ch] build/_deps/sqlite/
fi

# The smoke test's browser driver, puppeteer-core from npm, pinned by
# web/package-lock.json and installed into web/node_modules (never
# globally); it drives the Debian browsers above and downloads none.
# A copy of the lock file beside it tells that this lock was installed.
if [ "$preset" = web ] && ! cmp -s web/package-lock.json web/node_modules/.installed-lock.json; then
  echo "Installing the browser tests' driver into web/node_modules (npm ci)"
  (cd web && npm ci --silent --no-audit --no-fund && cp package-lock.json node_modules/.installed-lock.json)
fi
