#!/usr/bin/env bash
# A long run of the player bot under AddressSanitizer and UndefinedBehaviorSanitizer (not part of CI):
# new profiles played one after another over many seeds until a room count or a time budget is spent,
# each from a new folder. Reports the rooms played per hour and every run that ended on a fault; the
# runs' JSON reports are kept in the output folder.
#   scripts/soak.sh [--rooms N] [--minutes M] [--out DIR] [--start-level L]
set -euo pipefail
cd "$(dirname "$0")/.."
rooms_budget=10000
minutes=60
out=build-asan/soak
start_level=1
while (($#)); do
  case "$1" in
    --rooms) rooms_budget=$2; shift 2 ;;
    --minutes) minutes=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --start-level) start_level=$2; shift 2 ;;
    *) echo "soak.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

cmake --preset asan >/dev/null
cmake --build --preset asan -j "${CV_JOBS:-3}" --target autoplay
bot=build-asan/tools/autoplay/autoplay
mkdir -p "$out"
rm -f "$out"/seed-*.json "$out"/seed-*.log
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

start=$(date +%s)
deadline=$((start + minutes * 60))
rooms=0
runs=0
failed=0
seed=1
while ((rooms < rooms_budget && $(date +%s) < deadline)); do
  report="$out/seed-$seed.json"
  log="$out/seed-$seed.log"
  status=0
  # A run never outlasts what is left of the budget: stopped then by SIGTERM, it saves, writes its report
  # and exits (0 when nothing went wrong); one that does not within two minutes is killed and counts as failed.
  left=$((deadline - $(date +%s)))
  ((left > 0)) || break
  timeout --preserve-status --signal=TERM --kill-after=120 "$left" "$bot" --seed "$seed" \
    --start-level "$start_level" --until end --report "$report" >"$log" 2>&1 || status=$?
  runs=$((runs + 1))
  played=0
  if [[ -f "$report" ]]; then
    played=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["rooms"]))' "$report")
  fi
  rooms=$((rooms + played))
  if grep -q "ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer" "$log"; then
    echo "seed $seed: a sanitizer report (see $log)"
    failed=$((failed + 1))
  elif ((status != 0)); then
    echo "seed $seed: $(tail -n 1 "$log")"
    failed=$((failed + 1))
  fi
  seed=$((seed + 1))
done
elapsed=$(($(date +%s) - start))
# The runs' outcomes, for the note: how many reached the end, were stopped by the budget or stuck.
python3 - "$out" <<'PY'
import collections, glob, json, sys
outcomes = collections.Counter()
for name in glob.glob(sys.argv[1] + "/seed-*.json"):
    with open(name) as f:
        outcomes[json.load(f)["outcome"]] += 1
print("soak outcomes: " + ", ".join(f"{count} {outcome}" for outcome, count in sorted(outcomes.items())))
PY
per_hour=$((elapsed > 0 ? rooms * 3600 / elapsed : 0))
echo "soak: $runs runs, $rooms rooms in ${elapsed}s ($per_hour rooms per hour), $failed runs with a fault or a sanitizer report"
((failed == 0))
