#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then the sanitizer build of the
# engine's concurrency and parsing tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
bash scripts/check_format.sh
bash scripts/check_includes.sh

cmake --preset default -DCV_BUILD_TESTS=ON -DCV_BUILD_BENCH=ON
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs" --timeout 300

# A short fuzzing run of the save-file reader (libFuzzer needs clang).
if command -v clang++ >/dev/null; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCV_BUILD_FUZZ=ON -DCV_SANITIZE=ON -DCV_BUILD_TESTS=OFF -DCV_BUILD_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_nrbf_reader
  corpus=$(mktemp -d)
  cp tests/fixtures/nrbf/*.save "$corpus"/
  ./build-fuzz/fuzz/fuzz_nrbf_reader -max_len=16384 -max_total_time="${CV_FUZZ_SECONDS:-30}" \
    -print_final_stats=1 "$corpus" 2>&1 | tail -n 4
  rm -rf "$corpus"
fi

# Tests that also run under AddressSanitizer and UndefinedBehaviorSanitizer.
asan_targets=()
for t in test_engine_async test_engine_tween test_engine_signals test_engine_serialization test_game_player test_game_saveload; do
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
