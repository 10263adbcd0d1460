#!/usr/bin/env bash
# The driver compiled to WebAssembly plays exactly as the machine's build:
# its bot answers, byte for byte, against the goldens the native build
# recorded and, when a native driver is at hand, against that driver too.
# Usage: drive_identity.sh NODE DRIVE_JS GOLDEN_DIR MODE [NATIVE_DRIVE]
#   MODE levels: `bot sweep 1 200 seed 7 levels` (every level's own answer),
#                against the native driver
#   MODE sweep:  `bot sweep 1 200 seed 7`, against the native driver
#   MODE whole:  `bot sweep 1 1599 seed 7`, against the goldens
set -euo pipefail
node=$1 drive=$2 goldens=$3 mode=$4 native=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case $mode in
  levels | sweep)
    if [ -z "$native" ] || [ ! -x "$native" ]; then
      echo "no native driver at '${native}': build the release preset first"
      exit 77
    fi
    if [ "$mode" = levels ]; then
      echo "bot sweep 1 200 seed 7 levels" >"$work/commands"
    else
      echo "bot sweep 1 200 seed 7" >"$work/commands"
    fi
    "$node" "$drive" <"$work/commands" >"$work/web"
    "$native" <"$work/commands" >"$work/expected"
    ;;
  whole)
    echo "bot sweep 1 1599 seed 7" >"$work/commands"
    "$node" "$drive" <"$work/commands" >"$work/web"
    cp "$goldens/sweep_plain.json" "$work/expected"
    ;;
  *) echo "unknown mode $mode"; exit 2 ;;
esac

if cmp -s "$work/expected" "$work/web"; then
  echo "identical: $(wc -l <"$work/web") lines, $(wc -c <"$work/web") bytes"
else
  echo "the WebAssembly driver answers differently:"
  diff "$work/expected" "$work/web" | head -n 20
  exit 1
fi
