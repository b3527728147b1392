#!/usr/bin/env bash
# Builds the game and starts it: in a window when a display exists, headless otherwise. Options after the
# command go to the game and win over the ones this script would add.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# A build folder of its own: sharing the test build's would switch its tests off and on at every run.
cmake --preset run >/dev/null
cmake --build --preset run --target cindervault
game=./build-run/app/cindervault
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  has() {
    local wanted=$1 arg
    shift
    for arg in "$@"; do
      [[ $arg == "$wanted" || $arg == "$wanted="* ]] && return 0
    done
    return 1
  }
  extra=()
  has --headless "$@" || extra+=(--headless)
  if has --frames "$@"; then
    echo "No display found: running headless."
  else
    extra+=(--frames 600)
    echo "No display found: running headless for 600 frames."
  fi
  exec "$game" "${extra[@]}" "$@"
fi
exec "$game" "$@"
