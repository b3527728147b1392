#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then the sanitizer build of the
# engine's concurrency and parsing tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

cmake --preset default -DCV_BUILD_TESTS=ON -DCV_BUILD_BENCH=ON
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs" --timeout 300

# Tests that also run under AddressSanitizer and UndefinedBehaviorSanitizer.
asan_targets=()
for t in test_engine_async test_engine_tween test_engine_signals test_engine_serialization test_game_player; do
  dir="tests/$(echo "${t#test_}" | sed 's#_#/#')"
  if compgen -G "$dir/*.cpp" >/dev/null; then
    asan_targets+=("$t")
  fi
done
if ((${#asan_targets[@]})); then
  cmake --preset asan
  cmake --build --preset asan -j "$jobs" --target "${asan_targets[@]}"
  regex=$(IFS='|'; echo "${asan_targets[*]}")
  ctest --preset asan -j "$jobs" --timeout 300 -L "^(${regex})$"
fi
