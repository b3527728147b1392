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
  fuzz_log=build-fuzz/fuzz_nrbf_reader.log
  fuzz_status=0
  ./build-fuzz/fuzz/fuzz_nrbf_reader -max_len=16384 -max_total_time="${CV_FUZZ_SECONDS:-30}" \
    -print_final_stats=1 -artifact_prefix=build-fuzz/ "$corpus" >"$fuzz_log" 2>&1 || fuzz_status=$?
  rm -rf "$corpus"
  fuzz_runs=$(awk '/^stat::number_of_executed_units/ {print $2}' "$fuzz_log")
  echo "Fuzzing the save-file reader: ${fuzz_runs:-no} runs"
  if ((fuzz_status != 0)); then
    # The crash, its stack and the input that caused it (saved under build-fuzz/).
    echo "The save-file reader crashed under fuzzing (exit $fuzz_status); full log in $fuzz_log:"
    sed -n '/^==[0-9]*==\|deadly signal\|^SUMMARY\|Test unit written/,$p' "$fuzz_log" | head -n 120
    exit 1
  fi
fi

# Tests that also run under AddressSanitizer and UndefinedBehaviorSanitizer.
asan_targets=()
for t in test_engine_async test_engine_storage test_engine_tween test_engine_signals test_engine_serialization test_game_player test_game_saveload test_game_effects test_game_tutorial; do
  dir="tests/$(echo "${t#test_}" | sed 's#_#/#')"
  if compgen -G "$dir/*.cpp" >/dev/null; then
    asan_targets+=("$t")
  fi
done
if ((${#asan_targets[@]})); then
  cmake --preset asan
  cmake --build --preset asan -j "$jobs" --target "${asan_targets[@]}" autoplay
  regex=$(IFS='|'; echo "${asan_targets[*]}")
  ctest --preset asan -j "$jobs" --timeout 300 -L "^(${regex})$"

  # The player bot through a few rooms of level 1 under the sanitizers: the whole game's code (battles,
  # loot, windows, saves on the worker) in play. A sanitizer report, a fault or a stuck flow fails the run.
  bot_report=build-asan/autoplay-sanitized.json
  bot_status=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ./build-asan/tools/autoplay/autoplay --seed 3 --start-level 1 --rooms 3 --report "$bot_report" \
    >build-asan/autoplay-sanitized.log 2>&1 || bot_status=$?
  tail -n 1 build-asan/autoplay-sanitized.log
  if ((bot_status != 0)); then
    echo "The player bot's run under the sanitizers failed (exit $bot_status); its log:"
    grep -A 40 -m 1 "ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer" \
      build-asan/autoplay-sanitized.log || tail -n 40 build-asan/autoplay-sanitized.log
    exit 1
  fi
fi
