#!/usr/bin/env bash
# The music loop sits under the effects: the check passes on the shipped sounds and fails on a planted loud loop.
set -uo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
command -v oggdec >/dev/null || { echo "SKIP: oggdec (vorbis-tools) is not installed"; exit 77; }
failures=0

if ! out=$(python3 "$repo/tools/art/mix_check.py" --assets "$repo/assets" 2>&1); then
  echo "FAIL: the shipped mix:"; echo "$out"; failures=$((failures + 1))
else
  grep -E '^(effects|music)' <<<"$out"
fi

# A loop as loud as a hit: the first effect's clip stands in for the music.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/catalog"
cp -r "$repo/assets/sounds" "$copy/"
python3 - "$repo/assets/catalog/audio.json" "$copy/catalog/audio.json" <<'PY'
import json, sys
audio = json.load(open(sys.argv[1]))
loud = sorted(audio["sounds"].values())[0]
audio["music"] = {key: loud for key in audio["music"]}
json.dump(audio, open(sys.argv[2], "w"))
PY
if python3 "$repo/tools/art/mix_check.py" --assets "$copy" >/dev/null 2>&1; then
  echo "FAIL: a loop as loud as an effect passed"; failures=$((failures + 1))
fi
exit $((failures > 0))
