#!/usr/bin/env bash
# Builds the game and starts it: in a window when a display exists, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset default -DCV_BUILD_TESTS=OFF -DCV_BUILD_BENCH=OFF >/dev/null
cmake --build --preset default --target cindervault
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: running headless for 600 frames."
  exec ./build/app/cindervault --headless --frames 600 "$@"
fi
exec ./build/app/cindervault "$@"
